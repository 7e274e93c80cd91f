#include "platform/app/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>

namespace engine {

DataFolderLock::~DataFolderLock() { Release(); }

void DataFolderLock::Release() {
    if (fd >= 0) {
        ::close(fd);  // closing the only descriptor releases the lock
        fd = -1;
    }
}

DataFolderLock::Result DataFolderLock::Acquire(const std::string& folder, long& holder, std::string& why) {
    Release();
    holder = 0;
    const std::string path = (std::filesystem::path(folder) / std::string(kFileName)).string();
    bool writable = true;
    int f = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (f < 0) {
        // A read-only folder may still hold the lock file of an earlier run; the lock works on it.
        writable = false;
        f = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (f < 0) {
        why = "cannot open " + path + ": " + std::strerror(errno);
        return Result::Unavailable;
    }
    if (::flock(f, LOCK_EX | LOCK_NB) != 0) {
        const int code = errno;
        if (code == EWOULDBLOCK) {
            char text[32] = {};
            const ssize_t n = ::pread(f, text, sizeof text - 1, 0);
            long pid = 0;
            if (n > 0) {
                std::from_chars(text, text + n, pid);
            }
            holder = pid > 0 ? pid : 0;
            why = path + " is locked";
            ::close(f);
            return Result::Busy;
        }
        why = "cannot lock " + path + ": " + std::strerror(code);
        ::close(f);
        return Result::Unavailable;
    }
    if (writable) {
        const std::string pid = std::to_string(::getpid()) + "\n";
        if (::ftruncate(f, 0) != 0 || ::pwrite(f, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size())) {
            // The lock holds all the same; a second copy just cannot say whose it is.
        }
    }
    fd = f;
    return Result::Held;
}

}  // namespace engine
