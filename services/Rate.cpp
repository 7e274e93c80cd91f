/*
 * Shows the panel when the rate event arrives, and on review closes it and starts a coroutine with
 * two steps: request a review, then launch it with what the request returned. Both steps wait by
 * checking isDone.
 */
#include "services/Rate.h"

#include <memory>
#include <string>

#include "city/core/GlobalEvent.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

void Rate::OnEnable() {
    GlobalEvent::rate.Add([this] { Open(); }, this);
}

void Rate::OnDisable() {
    GlobalEvent::rate.RemoveOwner(this);
}

void Rate::Open() {
    if (engine::GameObject* go = panel.Get()) {
        go->SetActive(true);
    }
}

void Rate::Close() {
    if (engine::GameObject* go = panel.Get()) {
        go->SetActive(false);
    }
}

void Rate::Review() {
    Close();
    StartCoroutine("ReviewRoutine", ReviewRoutine());
}

engine::Routine Rate::ReviewRoutine() {
    // This shared pointer lives in the coroutine's frame, which keeps the operation alive while
    // the wait below checks it through a raw pointer.
    const std::shared_ptr<engine::ReviewOperation> request = reviewManager.RequestReviewFlow();
    // Named, and holding a plain pointer: g++ 12 may destroy a temporary of a co_await twice.
    auto requestDone = engine::WaitUntil([r = request.get()] { return r->isDone; });
    co_await requestDone;
    // The launch dereferences the result, so an error or a missing result has to end the routine
    // here.
    if (request->error != engine::ReviewErrorCode::NoError || !request->result) {
        engine::Log::Info("Error Review " + std::string(engine::ToString(request->error)));
        co_return;
    }
    const std::shared_ptr<engine::ReviewOperation> launch = reviewManager.LaunchReviewFlow(*request->result);
    auto launchDone = engine::WaitUntil([r = launch.get()] { return r->isDone; });
    co_await launchDone;
    if (launch->error != engine::ReviewErrorCode::NoError) {
        engine::Log::Info("Error Review2 " + std::string(engine::ToString(launch->error)));
    }
}
