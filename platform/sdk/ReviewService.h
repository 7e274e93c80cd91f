#pragma once
// Our stand-in for a platform's in-app review service. A client asks for a review flow (which
// may fail with an error code), then launches it with the review info it got; the service
// decides whether its review dialog appears, and the launch completes when the dialog is gone.
// The game learns nothing about what the player chose. Players and tests steer it with
// SORVIK_REVIEW="requestError=NetworkError,launchError=InternalError,requestDelay=0.2,show=0".
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/System.h"

namespace engine {

enum class ReviewErrorCode { NoError = 0, NetworkError, ServiceUnavailable, InvalidRequest, InternalError };
std::string_view ToString(ReviewErrorCode code);
bool ParseReviewErrorCode(std::string_view name, ReviewErrorCode& out);

// What a successful request yields; a launch takes it, once.
struct ReviewInfo {
    int id = 0;
};

// An asynchronous step of the flow; completes on the main thread.
struct ReviewOperation {
    bool isDone = false;
    ReviewErrorCode error = ReviewErrorCode::NoError;
    std::optional<ReviewInfo> result;  // the request's review info, when it succeeded
};

struct ReviewServiceSettings {
    ReviewErrorCode requestError = ReviewErrorCode::NoError;
    ReviewErrorCode launchError = ReviewErrorCode::NoError;
    float requestDelay = 0.3f;  // real seconds a request takes
    bool show = true;           // false: the service declines to show its dialog (as a spent quota)

    // Applies "key=value" pairs separated by commas; false with a reason on the first bad pair.
    bool Apply(std::string_view text, std::string& error);
};

class ReviewDialogView;

class ReviewService final : public System {
public:
    ReviewService();
    ~ReviewService() override;

    ReviewServiceSettings settings;

    std::shared_ptr<ReviewOperation> RequestReviewFlow();
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info);

    // The dialog, for its view and for tests.
    bool DialogOpen() const { return dialogOpen; }
    int ChosenStars() const { return chosen; }
    void ChooseStars(int stars);  // 1..5
    void Submit();                // with stars chosen: records them and thanks the player
    void Dismiss();               // the close button
    bool Thanked() const { return thanked; }
    // Ratings submitted through the dialog, in order.
    const std::vector<int>& Submitted() const { return submitted; }

    void OnUpdate() override;

private:
    struct Pending {
        std::shared_ptr<ReviewOperation> op;
        float due = 0.0f;  // unscaled time
        ReviewErrorCode error = ReviewErrorCode::NoError;
        bool request = false;
    };
    void CloseDialog();

    std::vector<Pending> pending;
    std::vector<int> issued;  // review infos handed out and not yet launched
    int nextInfo = 1;
    bool dialogOpen = false;
    bool thanked = false;
    float thanksUntil = 0.0f;
    int chosen = 0;
    std::shared_ptr<ReviewOperation> launch;  // completes when the dialog closes
    std::vector<int> submitted;
    std::unique_ptr<ReviewDialogView> view;
};

// The client a component creates and keeps.
class ReviewManager {
public:
    std::shared_ptr<ReviewOperation> RequestReviewFlow();
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo& info);
};

}  // namespace engine
