// Replacing a kept file so that a crash or a full disk at any point leaves
// either the old file or the whole new one.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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
    // The new file is in place; a folder that cannot be flushed is reported,
    // although the file itself is whole either way.
    return !Fails(ReplaceStep::SyncFolder) && SyncFolder(folder);
}

}  // namespace host
