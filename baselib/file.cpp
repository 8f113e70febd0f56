#include "baselib/file.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <string>

namespace {

// The longest name a data file may have after its drive prefix.
constexpr size_t kMaxDataFileName = 259;

// Looks in the folder of 'path' for an entry whose name equals the last part
// of 'path' but for the case of its letters. True with the full path of that
// entry in 'found'.
bool FindNameIgnoringCase(const char* path, std::string& found) {
    const char* slash = std::strrchr(path, '/');
    const std::string folder = slash ? std::string(path, slash == path ? 1 : slash - path) : std::string(".");
    const char* wanted = slash ? slash + 1 : path;
    if (*wanted == '\0') return false;
    DIR* dir = opendir(folder.c_str());
    if (!dir) return false;
    bool matched = false;
    while (const dirent* entry = readdir(dir)) {
        if (strcasecmp(entry->d_name, wanted) == 0) {
            found = slash ? std::string(path, slash + 1 - path) + entry->d_name : std::string(entry->d_name);
            matched = true;
            break;
        }
    }
    closedir(dir);
    return matched;
}

int OpenWithFlags(const char* name, int flags) {
    int handle;
    do {
        handle = open(name, flags | O_CLOEXEC, 0644);
    } while (handle < 0 && errno == EINTR);
    return handle;
}

// The name after its drive prefix; null when it is too short or too long.
const char* DataFileRest(const char* name) {
    if (name == nullptr || name[0] == '\0' || name[1] == '\0') return nullptr;
    const char* rest = name + 2;
    return std::strlen(rest) > kMaxDataFileName ? nullptr : rest;
}

}  // namespace

int FileObject::GetSize() const {
    if (handle < 0) return -1;
    const off_t here = lseek(handle, 0, SEEK_CUR);
    if (here < 0) return -1;
    const off_t end = lseek(handle, 0, SEEK_END);
    lseek(handle, here, SEEK_SET);
    if (end < 0 || end > INT_MAX) return -1;
    return static_cast<int>(end);
}

int OpenDataFile(FileObject& file, const char* name, int mode) {
    file.handle = -1;
    const char* rest = DataFileRest(name);  // after "A:", "C:" or whatever stands there
    if (rest == nullptr) return 0;
    switch (mode & ~FileOpenIgnoredBit) {
        case FileOpenRead:
        case FileOpenWrite:
        case FileOpenReadWrite:
            file.handle = OpenExistingFile(rest, mode & ~FileOpenIgnoredBit);
            break;
        case FileOpenCreate:
            file.handle = CreateOrTruncateFile(rest);
            break;
        default:
            break;
    }
    return file.handle == -1 ? 0 : 1;
}

std::string DataFilePath(const char* name) {
    const char* rest = DataFileRest(name);
    if (rest == nullptr) return {};
    std::string other;
    if (access(rest, F_OK) != 0 && FindNameIgnoringCase(rest, other)) return other;
    return rest;
}

bool IsDataFileMissing(const char* name) {
    const char* rest = DataFileRest(name);
    if (rest == nullptr) return false;
    struct stat status{};
    if (stat(rest, &status) == 0 || errno != ENOENT) return false;
    std::string other;
    return !FindNameIgnoringCase(rest, other);
}

int OpenExistingFile(const char* name, int access) {
    int flags;
    switch (access) {
        case 0: flags = O_RDONLY; break;
        case 1: flags = O_WRONLY; break;
        case 2: flags = O_RDWR; break;
        default: return -1;
    }
    int handle = OpenWithFlags(name, flags);
    std::string other;
    if (handle < 0 && errno == ENOENT && FindNameIgnoringCase(name, other)) handle = OpenWithFlags(other.c_str(), flags);
    return handle < 0 ? -1 : handle;
}

int CreateOrTruncateFile(const char* name) {
    // An existing file whose name differs only in case is emptied rather
    // than joined by a second file of nearly the same name.
    std::string existing;
    const char* target = name;
    if (access(name, F_OK) != 0 && FindNameIgnoringCase(name, existing)) target = existing.c_str();
    const int handle = OpenWithFlags(target, O_RDWR | O_CREAT | O_TRUNC);
    return handle < 0 ? -1 : handle;
}

void CloseFile(int handle) {
    if (handle >= 0) close(handle);
}

namespace {

// Repeats a read or a write until n bytes are through, the end of the file
// is reached or the call fails; a signal does not cut it short.
template <typename Byte, typename Transfer>
int TransferAll(int handle, Byte* bytes, int n, Transfer transfer) {
    int done = 0;
    while (done < n) {
        const ssize_t moved = transfer(handle, bytes + done, static_cast<size_t>(n - done));
        if (moved < 0 && errno == EINTR) continue;
        if (moved <= 0) break;
        done += static_cast<int>(moved);
    }
    return done;
}

}  // namespace

int ReadFileBytes(int handle, void* buffer, int n) {
    return TransferAll(handle, static_cast<char*>(buffer), n, read);
}

int WriteFileBytes(int handle, const void* buffer, int n) {
    return TransferAll(handle, static_cast<const char*>(buffer), n, write);
}

int SeekFile(int handle, int distance, int method) {
    int whence;
    switch (method) {
        case SeekFromStart: whence = SEEK_SET; break;
        case SeekFromCurrent: whence = SEEK_CUR; break;
        case SeekFromEnd: whence = SEEK_END; break;
        default: return -1;
    }
    const off_t position = lseek(handle, distance, whence);
    if (position < 0 || position > INT_MAX) return -1;
    return static_cast<int>(position);
}
