// Feeds arbitrary text to the settings reader as the text of settings.json: it never throws or
// crashes, every field it keeps passes the field's own check, and every log line it writes is one
// short line without control characters (outside text cannot forge log lines).
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/AppSettings.h"
#include "platform/app/Application.h"
#include "platform/core/Log.h"

namespace {

std::vector<std::string> gLines;

bool OneCleanLine(const std::string& line) {
    if (line.size() > 400) return false;
    for (const char c : line) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) return false;
    }
    return true;
}

bool Openable(const std::string& url, bool optional) {
    return (optional && url.empty()) || engine::Application::IsOpenableUrl(url);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetLevel(engine::LogLevel::Off);  // the lines still reach the listener below
    engine::Log::MessageReceived().Add([](const std::string& text, const std::string&, engine::LogType) { gLines.push_back(text); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gLines.clear();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::AppSettings s = engine::AppSettings::Parse(text, "settings.json");
    if (s.smtpPort < 1 || s.smtpPort > 65535) std::abort();
    if (!Openable(s.storePageUrl, false) || !Openable(s.promotedStorePageUrl, false) || !Openable(s.privacyPageUrl, false) ||
        !Openable(s.firstProbeUrl, true) || !Openable(s.secondProbeUrl, true) || !Openable(s.analyticsUrl, true))
        std::abort();
    for (const char c : s.smtpHost)
        if (static_cast<unsigned char>(c) <= 0x20 || c == '/') std::abort();
    for (const std::string& entry : s.reportIgnore)
        if (entry.empty()) std::abort();
    for (const std::string& line : gLines)
        if (!OneCleanLine(line)) std::abort();
    return 0;
}
