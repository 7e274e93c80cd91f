#pragma once
// Writes finished save bytes on one background thread, one write at a time, crash-safe:
// a temporary file, synced, renamed over the old one, the folder synced.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace engine {

// The system calls a crash-safe write makes, in the order they must come: open the temporary file,
// write, fsync it, close, rename it over the old file, then open, fsync and close the folder.
// Tests put their own in to see that order; the game always uses System().
struct FileCalls {
    int (*open)(const char* path, int flags, unsigned mode);
    long (*write)(int fd, const void* data, std::size_t size);
    int (*fsync)(int fd);
    int (*close)(int fd);
    int (*rename)(const char* from, const char* to);
    int (*unlink)(const char* path);

    static const FileCalls& System();
};

class SaveWriter {
public:
    using Done = std::function<void(bool ok, const std::string& error)>;

    SaveWriter() = default;
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // Queues a write; a queued write that has not started yet is replaced by the newer bytes and
    // its callback dropped, so one "saved" report stands for both. `done` runs on the writer thread.
    void Submit(std::string path, std::vector<std::uint8_t> bytes, Done done);
    // Blocks until nothing is queued or running.
    void Wait();

    // Moves an unreadable file to PATH.unreadable-<local time> so that the next write cannot
    // destroy it; the new name, or empty when it could not be moved.
    static std::string KeepAside(const std::string& path);
    // Copies a file to such a name and leaves it in place (its other contents are still in use);
    // the copy's name, or empty when it could not be made.
    static std::string KeepCopyAside(const std::string& path);
    // The crash-safe write itself, usable from any thread. A missing folder (deleted while the
    // game runs) is made again, with a warning, at every write that finds it gone.
    static bool WriteAtomically(const std::string& path, std::span<const std::uint8_t> bytes, std::string& error,
                                const FileCalls& calls = FileCalls::System());

private:
    struct Job {
        std::string path;
        std::vector<std::uint8_t> bytes;
        Done done;
    };
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::optional<Job> queued;
    bool running = false;
    bool stopping = false;
    std::thread thread;

    void Loop();
};

}  // namespace engine
