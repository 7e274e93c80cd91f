#include "services/OpenPage.h"

#include "platform/app/Application.h"
#include "platform/core/Log.h"

void OpenPage(const std::string& url, std::string_view what) {
    if (url.empty()) {
        engine::Log::Warning("[Ads]: no address is set for " + std::string(what));
        return;
    }
    engine::Application::OpenURL(url);  // refuses anything but http(s), with a log line
}
