#pragma once
// The game's one HTTP and SMTP client. Transfers run on a worker thread with connect and total
// timeouts, so nothing of the network ever holds up a frame; each result comes back on the main
// thread, as a callback run from the frame's OnFrameBegin. TLS peers are always verified
// (certificate and host name); a request may name an extra CA certificate file to trust.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/net/MailMessage.h"
#include "platform/scene/System.h"

namespace engine {

struct NetOptions {
    float connectTimeout = 5.0f;  // seconds until the connection (and TLS handshake) must stand
    float totalTimeout = 15.0f;   // seconds for the whole transfer
    std::string caFile;           // an extra CA certificate (PEM) trusted besides the system's
};

struct NetResult {
    bool ok = false;
    long status = 0;    // the last HTTP status or SMTP reply code, 0 when none came
    std::string error;  // why it failed, fit for a log line; empty when ok
};

// Where mail goes. Port 465 speaks TLS from the start; any other port must upgrade with STARTTLS.
struct SmtpServer {
    std::string host;
    int port = 587;
    std::string user;
    std::string password;
};

// A transfer that a routine waits on. With g++ 12 keep the wait a named local holding a plain
// pointer: auto done = WaitUntil([r = request.get()] { return r->isDone; }); co_await done;
struct NetRequest {
    bool isDone = false;
    NetResult result;
};

class NetClient final : public System {
public:
    using Callback = std::function<void(const NetResult&)>;
    using RequestId = std::uint64_t;

    NetClient();
    ~NetClient() override;
    NetClient(const NetClient&) = delete;
    NetClient& operator=(const NetClient&) = delete;

    // A GET of an http or https address; any answer below 400 counts as ok. The body is dropped.
    RequestId Get(const std::string& url, const NetOptions& options, Callback done, const void* owner = nullptr);
    // A POST of `body` to an http or https address.
    RequestId Post(const std::string& url, std::string body, const std::string& contentType,
                   const NetOptions& options, Callback done, const void* owner = nullptr);
    // Sends `mail` from its sender to its recipient. It is composed on the network thread too.
    RequestId SendMail(const SmtpServer& server, MailMessage mail, const NetOptions& options, Callback done,
                       const void* owner = nullptr);

    // The same transfers as requests to wait on; `owner` as above.
    std::shared_ptr<NetRequest> GetRequest(const std::string& url, const NetOptions& options, const void* owner);
    std::shared_ptr<NetRequest> SendMailRequest(const SmtpServer& server, MailMessage mail,
                                                const NetOptions& options, const void* owner);

    // Drops the callbacks of `owner`; its transfers are aborted. Components call it when destroyed.
    void Forget(const void* owner);
    // Transfers started and not yet delivered.
    std::size_t Pending() const { return callbacks.size(); }

    void OnFrameBegin() override;
    void OnApplicationQuit() override;

private:
    struct Job;
    struct Done {
        RequestId id;
        NetResult result;
    };
    struct Waiting {
        Callback done;
        const void* owner;
    };
    RequestId Queue(std::unique_ptr<Job> job, Callback done, const void* owner);
    void Run();
    void Stop();

    // Main thread only.
    std::unordered_map<RequestId, Waiting> callbacks;
    RequestId nextId = 1;

    // Shared with the worker.
    std::mutex mutex;
    std::vector<std::unique_ptr<Job>> incoming;
    std::vector<RequestId> cancelled;
    std::vector<Done> finished;
    std::atomic<bool> quit{false};
    void* multi = nullptr;  // the worker's transfer set; woken through it
    std::thread worker;
};

}  // namespace engine
