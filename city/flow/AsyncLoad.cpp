/*
 * Loads two named groups strictly in turn, checking once a frame until each request is done.
 */
#include "city/flow/AsyncLoad.h"

#include "platform/resources/Resources.h"
#include "platform/scene/Template.h"

void AsyncLoad::Start() {
    StartCoroutine(LoadGroups());
}

namespace {
constexpr const char* kGroups[] = {"TreeGroup", "RockGroup"};
}

engine::Routine AsyncLoad::LoadGroups() {
    for (const char* name : kGroups) {
        auto request = engine::Resources::LoadAsync(name);
        while (!request->isDone) {
            co_await engine::NextFrame();
        }
        // A name that yields no asset is skipped, and the next group still loads.
        if (request->asset) engine::Instantiate(request->asset);
    }
    co_await engine::WaitForSeconds(2.0f);
}
