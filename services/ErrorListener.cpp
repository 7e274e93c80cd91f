/*
 * Turns a log message into a mailed report, one at a time. HandleLog drops what the compiled
 * patterns match, otherwise raises stop and launches SendRoutine, which probes the network, sends
 * the mail and waits out quietPeriod before lowering stop. While stop is up every message is
 * dropped, including the warnings the routine logs about its own failure. sending tells OnEnable
 * whether a routine is still alive to lower stop.
 */
#include "services/ErrorListener.h"

#include <algorithm>

#include "platform/app/AppSettings.h"
#include "platform/app/Application.h"
#include "platform/app/SystemInfo.h"
#include "platform/app/Trace.h"
#include "platform/core/Redact.h"
#include "platform/net/NetClient.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace {

constexpr const char* kTag = "[ErrorListener] ";

bool CanMail(const engine::AppSettings& s) {
    return !s.reportAddress.empty() && !s.smtpHost.empty();
}

}  // namespace

// Escaped because entries are regular expressions: left as it is, "[EGL]" would be a character
// class matching a single E, G or L and would silence nearly everything.
std::vector<std::string> ErrorListener::DefaultIgnore() {
    return {engine::Regex::Escape("Screen position out of view frustum"), engine::Regex::Escape("[EGL]"),
            engine::Regex::Escape("analytics API Initialized"), engine::Regex::Escape("analytics API Initializing")};
}

// Rebuilds the patterns from the component's own list followed by the one in the settings, so
// changes to either take effect at the next enable.
void ErrorListener::Compile() {
    std::vector<std::string> entries = ignore;
    const engine::AppSettings& s = engine::AppSettings::Current();
    entries.insert(entries.end(), s.reportIgnore.begin(), s.reportIgnore.end());
    patterns.clear();
    for (const std::string& entry : entries) {
        engine::Regex regex(entry);
        if (!regex.Valid()) {
            // complained outlives a recompile, so a bad entry is warned about once and not at
            // every enable.
            if (std::find(complained.begin(), complained.end(), entry) == complained.end()) {
                complained.push_back(entry);
                engine::Log::Warning(std::string(kTag) + "ignore entry \"" + entry +
                                     "\" is not a valid regular expression (" + regex.Error() + "); it is skipped");
            }
            continue;
        }
        patterns.push_back(std::move(regex));
    }
}

ErrorListener::Device ErrorListener::Device::Current() {
    return {engine::SystemInfo::deviceModel(), engine::SystemInfo::operatingSystem(),
            std::string(engine::LanguageName(engine::Application::systemLanguage()))};
}

void ErrorListener::OnEnable() {
    // Compiled before listening, so complaints about the list are not reports of their own.
    Compile();
    device = Device::Current();
    if (!CanMail(engine::AppSettings::Current())) {
        engine::Log::Debug(std::string(kTag) + "no report address or mail server is set: nothing is mailed");
    }
    // With no routine alive, a raised stop is left over and would block reports for good. If only
    // the component was switched off, the routine still runs and lowers stop itself.
    if (!sending) {
        stop = false;  // a report cut off by switching the object off ends here
    }
    logToken = engine::Log::MessageReceived().Add(
        [this](const std::string& text, const std::string& trace, engine::LogType type) {
            HandleLog(text, trace, type);
        },
        this);
}

void ErrorListener::OnDisable() {
    engine::Log::MessageReceived().RemoveOwner(this);
    logToken = 0;
    if (!gameObject()->ActiveInHierarchy()) {
        sending = false;  // the object going off ended the routine
    }
}

void ErrorListener::OnDestroy() {
    if (auto* net = engine::World::Current().Find<engine::NetClient>()) {
        net->Forget(this);
    }
}

// The log type is not looked at: whatever the log delivers can become a report. Patterns are tried
// on the message alone, not on the stack trace.
void ErrorListener::HandleLog(const std::string& logString, const std::string& stackTrace, engine::LogType) {
    if (stop) {
        return;
    }
    for (const engine::Regex& pattern : patterns) {
        if (pattern.IsMatch(logString)) {
            return;
        }
    }
    if (!CanMail(engine::AppSettings::Current())) {
        return;
    }
    // Raised before the routine starts, so nothing logged while sending can launch another. It
    // also keeps error_text from being overwritten before the mail is built from it.
    stop = true;
    error_text = logString + "\n\n" + stackTrace;
    StartCoroutine("SendRoutine", SendRoutine());
}

// The report goes from the configured address to itself. The mail password is redacted from the
// error text, since a logged message could contain it.
engine::MailMessage ErrorListener::Report(const std::string& errorText, const Device& device,
                                          const engine::AppSettings& s) {
    engine::MailMessage mail;
    mail.from = s.reportAddress;
    mail.to = s.reportAddress;
    mail.subject = kSubject;
    mail.body = "Version: " + engine::Application::version() + "\nError: " + engine::Redacted(errorText, s.smtpPassword) +
                "\n\nDeviceModel: " + device.model + "\nOperatingSystem: " + device.operatingSystem +
                "\nSystemLanguage: " + device.language;
    return mail;
}

engine::Routine ErrorListener::SendRoutine() {
    sending = true;
    // A copy, not a reference: it is used again after the waits below, and the probe and the mail
    // should work from the same settings.
    const engine::AppSettings settings = engine::AppSettings::Current();
    engine::NetOptions options;
    options.connectTimeout = connectTimeout;
    options.totalTimeout = transferTimeout;
    options.caFile = settings.caFile;
    engine::NetClient& net = engine::World::Current().Get<engine::NetClient>();

    // Without a first probe address the connection is taken as present and the mail is simply
    // tried.
    bool online = true;
    if (!settings.firstProbeUrl.empty()) {
        const std::shared_ptr<engine::NetRequest> probe = net.GetRequest(settings.firstProbeUrl, options, this);
        // Named, and holding a plain pointer: g++ 12 may destroy a temporary of a co_await twice.
        auto probeDone = engine::WaitUntil([r = probe.get()] { return r->isDone; });
        co_await probeDone;
        online = probe->result.ok;
        if (!online) {
            engine::Log::Debug(std::string(kTag) + "offline (" + probe->result.error + "): the report is dropped");
            engine::Trace::Event("errorReport", {{"outcome", "offline"}});
        }
    }
    if (online) {
        engine::SmtpServer server;
        server.host = settings.smtpHost;
        server.port = settings.smtpPort;
        server.user = settings.SmtpUser();
        server.password = settings.smtpPassword;
        // Held by the coroutine for the whole wait, because the condition below keeps only a plain
        // pointer to the request.
        const std::shared_ptr<engine::NetRequest> mail =
            net.SendMailRequest(server, Report(error_text, device, settings), options, this);
        auto mailDone = engine::WaitUntil([r = mail.get()] { return r->isDone; });
        co_await mailDone;
        if (!mail->result.ok) {
            engine::Log::Warning(std::string(kTag) + "the error report could not be mailed via " + settings.smtpHost +
                                 ":" + std::to_string(settings.smtpPort) + ": " +
                                 engine::Redacted(mail->result.error, settings.smtpPassword));
        }
        engine::Trace::Event("errorReport", {{"outcome", mail->result.ok ? "mailed" : "failed"}});
    }
    // Reached after every outcome, so a report dropped offline or failed in sending also brings
    // the quiet period, and errors logged during it are not queued for later.
    co_await engine::WaitForSeconds(quietPeriod);
    stop = false;
    sending = false;
}
