/*
 * Runs review requests and launches as operations that the caller polls through isDone. A request
 * waits in the pending list until its due time and then yields a numbered review info, which a
 * launch spends. A launch either goes through the same list, when it fails or the dialog is
 * switched off, or opens the dialog and completes when that closes. OnUpdate settles what is due,
 * closes a dialog whose thanks have run out, and last lets the view catch up.
 */
#include "platform/sdk/ReviewService.h"

#include <algorithm>
#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/scene/World.h"
#include "platform/sdk/ReviewDialogView.h"
#include "platform/sdk/SettingPairs.h"
#include "platform/time/Time.h"

namespace engine {

namespace {

struct CodeName {
    ReviewErrorCode code;
    std::string_view name;
};
constexpr CodeName kCodes[] = {
    {ReviewErrorCode::NoError, "NoError"},
    {ReviewErrorCode::NetworkError, "NetworkError"},
    {ReviewErrorCode::ServiceUnavailable, "ServiceUnavailable"},
    {ReviewErrorCode::InvalidRequest, "InvalidRequest"},
    {ReviewErrorCode::InternalError, "InternalError"},
};

// The thanks line stays up this long (real seconds) before the dialog goes.
constexpr float kThanksSeconds = 1.2f;

}  // namespace

std::string_view ToString(ReviewErrorCode code) {
    for (const auto& c : kCodes) {
        if (c.code == code) return c.name;
    }
    // Reached only by a value outside the table.
    return "InternalError";
}

// On an unknown name the output keeps its old value, which the settings parser relies on when it
// passes its own fields.
bool ParseReviewErrorCode(std::string_view name, ReviewErrorCode& out) {
    for (const auto& c : kCodes) {
        if (c.name == name) {
            out = c.code;
            return true;
        }
    }
    return false;
}

bool ReviewServiceSettings::Apply(std::string_view text, std::string& error) {
    return SettingPairs::ForEach(text, error, [this](std::string_view key, std::string_view value,
                                                     std::string& why) {
        if (key == "requestError" || key == "launchError") {
            if (!ParseReviewErrorCode(value, key == "requestError" ? requestError : launchError)) {
                why = std::string(key) + " wants an error name (NoError, NetworkError, ServiceUnavailable, " +
                      "InvalidRequest, InternalError), not '" + std::string(value) + "'";
                return false;
            }
            return true;
        }
        if (key == "requestDelay") {
            float v = 0;
            if (!SettingPairs::ParseFloat(value, v) || v < 0.0f || v > 600.0f) {
                why = "requestDelay wants seconds from 0 to 600, not '" + std::string(value) + "'";
                return false;
            }
            requestDelay = v;
            return true;
        }
        if (key == "show") {
            if (!SettingPairs::ParseBool(value, show)) {
                why = "show wants true or false, not '" + std::string(value) + "'";
                return false;
            }
            return true;
        }
        why = "unknown review setting '" + std::string(key) + "'";
        return false;
    });
}

// The view may take the reference this early because its constructor only stores it.
ReviewService::ReviewService() : view(std::make_unique<ReviewDialogView>(*this)) {
    if (const char* env = std::getenv("SORVIK_REVIEW"); env && *env) {
        std::string error;
        if (!settings.Apply(env, error)) {
            Log::Warning("[Review]: SORVIK_REVIEW ignored from the bad part on: " + error);
        }
    }
}

// Defined here because the header only declares ReviewDialogView, and deleting the view needs the
// complete type.
ReviewService::~ReviewService() = default;

std::shared_ptr<ReviewOperation> ReviewService::RequestReviewFlow() {
    auto op = std::make_shared<ReviewOperation>();
    // Delay and outcome are both fixed at the call; changing the settings later does not affect a
    // request already waiting.
    pending.push_back({op, Time::unscaledTime + settings.requestDelay, settings.requestError, true});
    return op;
}

std::shared_ptr<ReviewOperation> ReviewService::LaunchReviewFlow(const ReviewInfo& info) {
    auto op = std::make_shared<ReviewOperation>();
    ReviewErrorCode error = settings.launchError;
    const auto it = std::find(issued.begin(), issued.end(), info.id);
    if (error == ReviewErrorCode::NoError && (it == issued.end() || dialogOpen)) {
        error = ReviewErrorCode::InvalidRequest;  // an unknown or spent review info, or one flow at a time
    }
    // The info is spent even when the launch fails. If info 1 meets a configured error, launching
    // it again gives InvalidRequest once that error is cleared.
    if (it != issued.end()) issued.erase(it);
    // With the dialog switched off the error stays NoError, so the caller cannot tell this from a
    // dialog that was shown.
    if (error != ReviewErrorCode::NoError || !settings.show) {
        // Completes in the next update, never inside the call, as a real service would.
        pending.push_back({op, Time::unscaledTime, error, false});
        return op;
    }
    dialogOpen = true;
    thanked = false;
    chosen = 0;
    launch = op;
    return op;
}

void ReviewService::ChooseStars(int stars) {
    if (!dialogOpen || thanked) return;
    // Out-of-range counts are pulled in: 0 becomes 1 and 7 becomes 5.
    chosen = std::clamp(stars, 1, 5);
}

void ReviewService::Submit() {
    if (!dialogOpen || thanked || chosen == 0) return;
    submitted.push_back(chosen);
    // Blocks further choices and a second submit while the dialog stays up for the thanks.
    thanked = true;
    thanksUntil = Time::unscaledTime + kThanksSeconds;
}

void ReviewService::Dismiss() {
    // Also works during the thanks, cutting them short; the rating is already recorded by then.
    if (dialogOpen) CloseDialog();
}

void ReviewService::CloseDialog() {
    dialogOpen = false;
    thanked = false;
    chosen = 0;
    if (launch) {
        launch->isDone = true;
        // The same result whether the player rated or dismissed, so the choice does not reach the
        // caller.
        launch->error = ReviewErrorCode::NoError;
        launch.reset();
    }
}

void ReviewService::OnUpdate() {
    for (std::size_t i = 0; i < pending.size();) {
        if (Time::unscaledTime < pending[i].due) {
            ++i;
            continue;
        }
        // Moved out before the erase, which shifts later entries into this index; that is why i
        // does not advance here.
        Pending p = std::move(pending[i]);
        pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
        p.op->error = p.error;
        if (p.request && p.error == ReviewErrorCode::NoError) {
            // Only a successful request uses up a number: the first gets 1, and if the next fails,
            // the one after it gets 2.
            issued.push_back(nextInfo);
            p.op->result = ReviewInfo{nextInfo++};
        }
        p.op->isDone = true;
    }
    // Closing comes before the sync, so the view removes the dialog in this same update.
    if (dialogOpen && thanked && Time::unscaledTime >= thanksUntil) CloseDialog();
    view->Sync();
}

std::shared_ptr<ReviewOperation> ReviewManager::RequestReviewFlow() {
    // The manager keeps no state of its own, so all managers in a world share one service, its
    // issued infos and its single dialog.
    return World::Current().Get<ReviewService>().RequestReviewFlow();
}

std::shared_ptr<ReviewOperation> ReviewManager::LaunchReviewFlow(const ReviewInfo& info) {
    return World::Current().Get<ReviewService>().LaunchReviewFlow(info);
}

}  // namespace engine
