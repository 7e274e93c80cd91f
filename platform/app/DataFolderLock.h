#pragma once
// One copy of the game per data folder: an advisory lock on the file "sorvik.lock" in the folder,
// held for the whole run and released by the system when the process ends, however it ends. Two
// copies writing one folder would tear each other's saves. The holder writes its process id into
// the file, so that a second copy can say who holds it.
#include <string>
#include <string_view>

namespace engine {

class DataFolderLock {
public:
    static constexpr std::string_view kFileName = "sorvik.lock";
    enum class Result {
        Held,         // this process holds the lock
        Busy,         // another process holds it (its id in `holder`, 0 when it could not be read)
        Unavailable,  // no lock could be had (the folder is read-only): the run goes on without one
    };

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    Result Acquire(const std::string& folder, long& holder, std::string& why);
    void Release();

private:
    int fd = -1;
};

}  // namespace engine
