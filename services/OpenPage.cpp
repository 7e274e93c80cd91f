#include "services/OpenPage.h"

#include "platform/core/Log.h"

void OpenPage(const std::string& url, std::string_view what) {
    if (url.empty()) {
        engine::Log::Warning("[Ads]: no address is set for " + std::string(what));
        return;
    }
    // The desktop build has no browser hand-off yet: the address is logged for the player.
    engine::Log::Info("[Ads]: open " + std::string(what) + " at " + url);
}
