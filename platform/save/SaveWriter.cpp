/*
 * Takes finished save bytes from the game and replaces files on a background thread, so that a
 * failed or interrupted write leaves the old file whole. Submit fills a one-job slot and wakes
 * Loop, which empties the slot, calls WriteAtomically with the lock released and reports through
 * the job's callback. The mutex guards the slot, both flags and the starting of the thread; `wake`
 * announces work or shutdown, `idle` a finished job. The two functions that keep a file aside run
 * on the caller's thread and share none of this state.
 */
#include "platform/save/SaveWriter.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

#include "platform/core/Log.h"

namespace engine {

// A job still in the slot is written before the thread ends, because Loop returns only when the
// slot is empty; join waits for that write and its callback.
SaveWriter::~SaveWriter() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    if (thread.joinable()) thread.join();
}

void SaveWriter::Submit(std::string path, std::vector<std::uint8_t> bytes, Done done) {
    {
        std::lock_guard lock(mutex);
        // A write that has not started is superseded: the newer bytes and callback take its place.
        queued = Job{std::move(path), std::move(bytes), std::move(done)};
        if (!thread.joinable()) thread = std::thread([this] { Loop(); });
    }
    wake.notify_all();
}

// Both tests are needed: the slot is already empty while its job is being written. `running` falls
// only after the callback returns, so a callback that called Wait would block forever.
void SaveWriter::Wait() {
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return !queued && !running; });
}

void SaveWriter::Loop() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return stopping || queued; });
        if (!queued) return;  // stopping with nothing left to write
        Job job = std::move(*queued);
        queued.reset();
        running = true;
        // Released for the write and the callback, so that Submit does not wait for the disk and a
        // callback may itself call Submit.
        lock.unlock();
        std::string error;
        const bool ok = WriteAtomically(job.path, job.bytes, error);
        if (job.done) job.done(ok, error);
        lock.lock();
        running = false;
        idle.notify_all();
    }
}

namespace {

std::string Reason(std::string_view step, const std::string& path) {
    // Copied first, because building the string may change errno.
    const int code = errno;
    std::string r;
    r.reserve(step.size() + path.size() + 64);
    r.append(step).append(" ").append(path).append(": ").append(std::strerror(code));
    return r;
}

int SysOpen(const char* path, int flags, unsigned mode) { return ::open(path, flags, static_cast<mode_t>(mode)); }
long SysWrite(int fd, const void* data, std::size_t size) { return ::write(fd, data, size); }
int SysFsync(int fd) { return ::fsync(fd); }
int SysClose(int fd) { return ::close(fd); }
int SysRename(const char* from, const char* to) { return ::rename(from, to); }
int SysUnlink(const char* path) { return ::unlink(path); }

}  // namespace

const FileCalls& FileCalls::System() {
    static const FileCalls calls{SysOpen, SysWrite, SysFsync, SysClose, SysRename, SysUnlink};
    return calls;
}

// Until the rename, a failure leaves the old file as it was and removes the temporary one. A false
// result after the rename means that the new bytes are in place but may not survive a power loss.
bool SaveWriter::WriteAtomically(const std::string& path, std::span<const std::uint8_t> bytes, std::string& error,
                                 const FileCalls& calls) {
    const std::string temp = path + ".tmp";
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    const std::string folder = parent.empty() ? std::string(".") : parent.string();
    int fd = calls.open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 && errno == ENOENT && !parent.empty()) {
        // The folder went away under the running game (deleted by hand, a cleaner): make it again.
        std::error_code ec;
        // The result only decides whether to warn; if the folder could not be made, the second
        // open fails and supplies the error.
        if (std::filesystem::create_directories(parent, ec)) {
            Log::Warning("The folder " + folder + " was missing; it has been made again for " + path);
        }
        fd = calls.open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    }
    if (fd < 0) {
        error = Reason("cannot create", temp);
        return false;
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A write may take fewer bytes than asked: if 4 of 10 are taken, the next call offers the
        // remaining 6 from offset 4.
        const long n = calls.write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = Reason("cannot write", temp);
            calls.close(fd);
            calls.unlink(temp.c_str());
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    // The data must reach the disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    if (calls.fsync(fd) != 0) {
        error = Reason("cannot sync", temp);
        calls.close(fd);
        calls.unlink(temp.c_str());
        return false;
    }
    // After a failed close the descriptor is not closed again, since its number may already belong
    // to another file.
    if (calls.close(fd) != 0) {
        error = Reason("cannot close", temp);
        calls.unlink(temp.c_str());
        return false;
    }
    if (calls.rename(temp.c_str(), path.c_str()) != 0) {
        error = Reason("cannot rename over", path);
        calls.unlink(temp.c_str());
        return false;
    }
    // The rename is durable only once the folder's entry is on disk.
    const int dir = calls.open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (dir < 0) {
        error = Reason("cannot open folder", folder);
        return false;
    }
    const bool synced = calls.fsync(dir) == 0;
    if (!synced) error = Reason("cannot sync folder", folder);
    calls.close(dir);
    return synced;
}

namespace {

// PATH.unreadable-<local time>, numbered when that name is taken.
std::string AsideName(const std::string& path) {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    std::string target = path + ".unreadable-" + stamp;
    // A second file set aside within the same second gets the ending -2, the next one -3.
    for (int i = 2; std::filesystem::exists(target); ++i) target = path + ".unreadable-" + stamp + "-" + std::to_string(i);
    return target;
}

}  // namespace

std::string SaveWriter::KeepAside(const std::string& path) {
    const std::string target = AsideName(path);
    std::error_code ec;
    std::filesystem::rename(path, target, ec);
    return ec ? std::string() : target;
}

std::string SaveWriter::KeepCopyAside(const std::string& path) {
    const std::string target = AsideName(path);
    std::error_code ec;
    // With `none`, a target that already exists is an error and is not overwritten.
    std::filesystem::copy_file(path, target, std::filesystem::copy_options::none, ec);
    return ec ? std::string() : target;
}

}  // namespace engine
