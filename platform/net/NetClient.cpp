/*
 * Runs HTTP requests and mail transfers on one worker thread, so that the frame does not wait for
 * the network. Get, Post and SendMail fill a Job and pass it to Queue, which keeps the callback on
 * the calling side and puts the job in incoming. Run builds a libcurl handle from it, drives the
 * transfers together and puts results in finished, which OnFrameBegin empties into the callbacks.
 * The mutex guards incoming, cancelled and finished; callbacks is used without it, so Queue,
 * Forget, OnFrameBegin and Stop belong on one thread.
 */
#include "platform/net/NetClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <ctime>

#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Redact.h"

namespace engine {

namespace {

void GlobalInit() {
    // Must happen once, before any handle, and not while another thread uses libcurl.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

long Milliseconds(float seconds) {
    // libcurl takes a timeout of 0 as its default or as no limit, so 0 is raised to 1 ms; 2.5
    // becomes 2500, and anything above an hour 3600000.
    const float ms = std::clamp(seconds, 0.001f, 3600.0f) * 1000.0f;
    return static_cast<long>(ms);
}

// Claims the whole block, since a smaller count would make libcurl abort the transfer.
std::size_t Discard(char*, std::size_t size, std::size_t count, void*) {
    return size * count;
}

// Credentials must not outlive the transfer in freed memory.
void Wipe(std::string& s) {
    volatile char* p = s.data();
    for (std::size_t i = 0; i < s.size(); ++i) {
        p[i] = 0;
    }
    s.clear();
}

}  // namespace

// One transfer with the data its handle points to. libcurl keeps raw pointers to errorText, a POST
// body, the lists and, for mail, the Job itself, so a Job stays at one heap address, held by
// unique_ptr, until its handle is gone.
struct NetClient::Job {
    enum class Kind { Get, Post, Mail } kind = Kind::Get;
    RequestId id = 0;
    std::string url;
    std::string body;  // POST body or the mail's bytes
    MailMessage mail;  // composed into `body` on the network thread
    std::size_t sent = 0;
    std::string contentType;
    std::string from, to;
    std::string user, password;
    NetOptions options;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    curl_slist* recipients = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};

    // The handle goes first, as it still refers to the lists. By then it must be out of the multi
    // handle, which Run sees to before it erases a job.
    ~Job() {
        if (easy) {
            curl_easy_cleanup(easy);
        }
        curl_slist_free_all(headers);
        curl_slist_free_all(recipients);
        Wipe(password);
    }

    static std::size_t Read(char* buffer, std::size_t size, std::size_t count, void* self) {
        Job& job = *static_cast<Job*>(self);
        const std::size_t n = std::min(size * count, job.body.size() - job.sent);
        std::memcpy(buffer, job.body.data() + job.sent, n);
        job.sent += n;
        return n;
    }

    // False with `error` set when the handle cannot be made as asked.
    bool Build(std::string& error) {
        easy = curl_easy_init();
        if (!easy) {
            error = "no transfer handle";
            return false;
        }
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(options.connectTimeout));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(options.totalTimeout));
        // Verification is always on; an extra CA adds to the system's trust store rather than
        // replacing it.
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!options.caFile.empty()) {
            curl_easy_setopt(easy, CURLOPT_CAINFO, options.caFile.c_str());
            if (const curl_version_info_data* v = curl_version_info(CURLVERSION_NOW); v && v->capath) {
                curl_easy_setopt(easy, CURLOPT_CAPATH, v->capath);
            }
        }
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        if (kind == Kind::Mail) {
            body = mail.Compose(std::time(nullptr));
            curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
            curl_easy_setopt(easy, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
            curl_easy_setopt(easy, CURLOPT_USERNAME, user.c_str());
            curl_easy_setopt(easy, CURLOPT_PASSWORD, password.c_str());
            const std::string mailFrom = "<" + from + ">";
            curl_easy_setopt(easy, CURLOPT_MAIL_FROM, mailFrom.c_str());  // copied by libcurl
            recipients = curl_slist_append(nullptr, ("<" + to + ">").c_str());
            curl_easy_setopt(easy, CURLOPT_MAIL_RCPT, recipients);
            curl_easy_setopt(easy, CURLOPT_READFUNCTION, &Job::Read);
            curl_easy_setopt(easy, CURLOPT_READDATA, this);
            curl_easy_setopt(easy, CURLOPT_UPLOAD, 1L);
            curl_easy_setopt(easy, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(body.size()));
        } else {
            curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
            curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
            curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
            curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Discard);
            const std::string agent = "Sorvik/" + Application::version();
            curl_easy_setopt(easy, CURLOPT_USERAGENT, agent.c_str());
            if (kind == Kind::Post) {
                curl_easy_setopt(easy, CURLOPT_POST, 1L);
                // Not copied by libcurl, so body must stay unchanged during the transfer. The
                // explicit size lets it contain zero bytes.
                curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.data());
                curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
                headers = curl_slist_append(nullptr, ("Content-Type: " + contentType).c_str());
                curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
            }
        }
        return true;
    }

    NetResult Outcome(CURLcode code) const {
        NetResult r;
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        r.status = status;
        if (code != CURLE_OK) {
            std::string why = curl_easy_strerror(code);
            if (errorText[0] && why != errorText) {
                why += ": ";
                why += errorText;
            }
            r.error = Redacted(why, password);
        } else if (kind != Kind::Mail && status >= 400) {
            // libcurl counts a 404 as a completed transfer, so HTTP failures are recognised here
            // by their status. A refused mail already arrives as an error code.
            r.error = "HTTP status " + std::to_string(status);
        } else {
            r.ok = true;
        }
        return r;
    }
};

NetClient::NetClient() {
    order = -150;  // results arrive early in the frame, before the components' hooks
}

NetClient::~NetClient() {
    Stop();
}

void NetClient::OnApplicationQuit() {
    Stop();
}

void NetClient::Stop() {
    if (worker.joinable()) {
        // Set before the wakeup, so the worker sees it on leaving its poll. The multi handle is
        // freed only after the join, because Run uses it to the end. A second call finds neither
        // worker nor handle.
        quit = true;
        curl_multi_wakeup(static_cast<CURLM*>(multi));
        worker.join();
    }
    if (multi) {
        curl_multi_cleanup(static_cast<CURLM*>(multi));
        multi = nullptr;
    }
    callbacks.clear();
}

NetClient::RequestId NetClient::Queue(std::unique_ptr<Job> job, Callback done, const void* owner) {
    const RequestId id = nextId++;
    job->id = id;
    // Registered before anything can fail: the early returns below also answer through finished,
    // so the callback comes from OnFrameBegin and not from inside this call.
    callbacks.emplace(id, Waiting{std::move(done), owner});
    if (quit) {
        std::lock_guard lock(mutex);
        finished.push_back({id, NetResult{false, 0, "the game is closing"}});
        return id;
    }
    // The thread starts with the first request. The multi handle has to exist before it, as Run
    // reads the pointer once at its start; if creating it fails, the next request tries again.
    if (!worker.joinable()) {
        GlobalInit();
        multi = curl_multi_init();
        if (!multi) {
            std::lock_guard lock(mutex);
            finished.push_back({id, NetResult{false, 0, "the network client could not start"}});
            return id;
        }
        worker = std::thread([this] { Run(); });
    }
    {
        std::lock_guard lock(mutex);
        incoming.push_back(std::move(job));
    }
    // A wakeup sent while the worker is not in its poll makes the next poll return at once, so a
    // job queued at that moment does not wait.
    curl_multi_wakeup(static_cast<CURLM*>(multi));
    return id;
}

NetClient::RequestId NetClient::Get(const std::string& url, const NetOptions& options, Callback done,
                                    const void* owner) {
    auto job = std::make_unique<Job>();
    job->kind = Job::Kind::Get;
    job->url = url;
    job->options = options;
    return Queue(std::move(job), std::move(done), owner);
}

NetClient::RequestId NetClient::Post(const std::string& url, std::string body, const std::string& contentType,
                                     const NetOptions& options, Callback done, const void* owner) {
    auto job = std::make_unique<Job>();
    job->kind = Job::Kind::Post;
    job->url = url;
    job->body = std::move(body);
    job->contentType = contentType;
    job->options = options;
    return Queue(std::move(job), std::move(done), owner);
}

NetClient::RequestId NetClient::SendMail(const SmtpServer& server, MailMessage mail, const NetOptions& options,
                                         Callback done, const void* owner) {
    auto job = std::make_unique<Job>();
    job->kind = Job::Kind::Mail;
    // A bare IPv6 address needs brackets in the address.
    const std::string host =
        server.host.find(':') != std::string::npos ? "[" + server.host + "]" : server.host;
    // Port 465 speaks TLS from the first byte; on other ports the connection begins in plain text
    // and is upgraded, as Build demands.
    job->url = (server.port == 465 ? "smtps://" : "smtp://") + host + ":" + std::to_string(server.port);
    job->from = mail.from;
    job->to = mail.to;
    job->user = server.user;
    job->password = server.password;
    job->mail = std::move(mail);
    job->options = options;
    return Queue(std::move(job), std::move(done), owner);
}

namespace {
NetClient::Callback Completes(const std::shared_ptr<NetRequest>& request) {
    // The closure shares ownership, so the request outlives a caller that lets go of it. The
    // result is written before isDone, and a callback dropped by Forget leaves isDone as it was.
    return [request](const NetResult& r) {
        request->result = r;
        request->isDone = true;
    };
}
}  // namespace

std::shared_ptr<NetRequest> NetClient::GetRequest(const std::string& url, const NetOptions& options,
                                                  const void* owner) {
    auto request = std::make_shared<NetRequest>();
    Get(url, options, Completes(request), owner);
    return request;
}

std::shared_ptr<NetRequest> NetClient::SendMailRequest(const SmtpServer& server, MailMessage mail,
                                                       const NetOptions& options, const void* owner) {
    auto request = std::make_shared<NetRequest>();
    SendMail(server, std::move(mail), options, Completes(request), owner);
    return request;
}

void NetClient::Forget(const void* owner) {
    // Requests without an owner are stored with null, and a null here would match them all.
    if (!owner) {
        return;
    }
    std::vector<RequestId> dropped;
    for (auto it = callbacks.begin(); it != callbacks.end();) {
        if (it->second.owner == owner) {
            dropped.push_back(it->first);
            it = callbacks.erase(it);
        } else {
            ++it;
        }
    }
    if (dropped.empty() || !multi) {
        return;
    }
    {
        std::lock_guard lock(mutex);
        cancelled.insert(cancelled.end(), dropped.begin(), dropped.end());
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi));
}

void NetClient::OnFrameBegin() {
    std::vector<Done> batch;
    {
        std::lock_guard lock(mutex);
        if (finished.empty()) {
            return;
        }
        batch.swap(finished);
    }
    // The lock is released by now, so a callback may queue or forget requests. Looking up each id
    // in turn lets a callback that forgets an owner also stop that owner's later results in this
    // batch.
    for (Done& d : batch) {
        auto it = callbacks.find(d.id);
        if (it == callbacks.end()) {
            continue;  // forgotten meanwhile
        }
        // Moved out and erased before the call, because the callback may change callbacks and make
        // the iterator invalid.
        Callback done = std::move(it->second.done);
        callbacks.erase(it);
        if (done) {
            done(d.result);
        }
    }
}

void NetClient::Run() {
    CURLM* set = static_cast<CURLM*>(multi);
    std::unordered_map<CURL*, std::unique_ptr<Job>> running;
    // Takes a finished transfer out of the set before its job, and with it the handle, is
    // destroyed. The id is copied first, as the erase frees the job.
    auto finish = [&](CURL* easy, NetResult result) {
        auto it = running.find(easy);
        if (it == running.end()) {
            return;
        }
        curl_multi_remove_handle(set, easy);
        const RequestId id = it->second->id;
        running.erase(it);
        std::lock_guard lock(mutex);
        finished.push_back({id, std::move(result)});
    };
    while (!quit) {
        std::vector<std::unique_ptr<Job>> fresh;
        std::vector<RequestId> drop;
        {
            // Both lists are taken under one lock. Forget can name a job only after Queue has
            // stored it, so a cancelled id arrives no earlier than its job.
            std::lock_guard lock(mutex);
            fresh.swap(incoming);
            drop.swap(cancelled);
        }
        for (auto& job : fresh) {
            std::string error;
            if (!job->Build(error)) {
                std::lock_guard lock(mutex);
                finished.push_back({job->id, NetResult{false, 0, error}});
                continue;
            }
            // Queued and forgotten within one pass: the job stays out of the set and is freed with
            // fresh.
            if (std::find(drop.begin(), drop.end(), job->id) != drop.end()) {
                continue;
            }
            curl_multi_add_handle(set, job->easy);
            CURL* easy = job->easy;
            running.emplace(easy, std::move(job));
        }
        for (const RequestId id : drop) {
            for (auto it = running.begin(); it != running.end(); ++it) {
                if (it->second->id == id) {
                    curl_multi_remove_handle(set, it->first);
                    running.erase(it);
                    break;
                }
            }
        }
        int active = 0;
        curl_multi_perform(set, &active);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(set, &left)) {
            if (msg->msg != CURLMSG_DONE) {
                continue;
            }
            auto it = running.find(msg->easy_handle);
            if (it != running.end()) {
                // Outcome reads the handle before finish destroys it. The message is not valid
                // after the removal and is not used again.
                finish(msg->easy_handle, it->second->Outcome(msg->data.result));
            }
        }
        curl_multi_poll(set, nullptr, 0, 1000, nullptr);
    }
    // Transfers still running at shutdown are dropped without a result; their handles leave the
    // set before the jobs free them.
    for (auto& [easy, job] : running) {
        curl_multi_remove_handle(set, easy);
    }
    running.clear();
}

}  // namespace engine
