// Replacing a kept file so that a crash or a full disk at any point leaves
// either the old file or the whole new one.

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "host/host.h"

namespace host {

namespace {

ReplaceFaultHook faultHook = nullptr;

bool Fails(ReplaceStep step) { return faultHook && faultHook(step); }

std::string FolderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool WriteAll(int fd, const uint8_t* bytes, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, bytes, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool SyncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

}  // namespace

void SetReplaceFaultHook(ReplaceFaultHook hook) { faultHook = hook; }

bool ReplaceFileSafely(std::string_view pathView, const void* data, size_t size) {
    const std::string path(pathView);
    if (path.empty() || path.back() == '/') return false;
    const std::string folder = FolderOf(path);

    // A unique name beside the file, so the rename stays within one folder.
    std::string temporary = path + ".XXXXXX";
    if (Fails(ReplaceStep::Create)) return false;
    int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return false;

    // Keep the old file's permissions; a new file gets the usual ones.
    struct stat old{};
    mode_t mode = ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    ::fchmod(fd, mode);

    bool written = !Fails(ReplaceStep::Write) && WriteAll(fd, static_cast<const uint8_t*>(data), size);
    bool synced = written && !Fails(ReplaceStep::SyncFile) && ::fsync(fd) == 0;
    bool closed = ::close(fd) == 0 && !Fails(ReplaceStep::Close);
    if (!written || !synced || !closed || Fails(ReplaceStep::Rename) ||
        ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    // The new file is in place and whole: a folder that cannot be flushed
    // only leaves the rename less sure to outlive a power cut, which is said
    // but is no failure of the replacement.
    if (Fails(ReplaceStep::SyncFolder) || !SyncFolder(folder))
        std::fprintf(stderr, "oskavel: %s was replaced, but its folder could not be flushed to disk\n", path.c_str());
    return true;
}

void RemoveStaleReplacements(std::string_view pathView) {
    const std::string path(pathView);
    const std::string folder = FolderOf(path);
    const size_t slash = path.find_last_of('/');
    const std::string prefix = (slash == std::string::npos ? path : path.substr(slash + 1)) + ".";
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    // The names mkostemp gives: the file's name, a dot and six letters or
    // digits.
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) continue;
        bool ours = true;
        for (size_t i = prefix.size(); i < name.size(); ++i) ours = ours && std::isalnum(static_cast<unsigned char>(name[i]));
        if (ours) ::unlink((folder + "/" + name).c_str());
    }
    ::closedir(dir);
}

}  // namespace host
