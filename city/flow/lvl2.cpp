#include "city/flow/lvl2.h"

#include <cmath>

#include "city/core/CityPrefs.h"
#include "city/core/SaveSystem.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/loading/GameLoading.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "services/Ads.h"

namespace {
float Wrap360(float degrees) {
    const float d = std::fmod(degrees, 360.0f);
    return d < 0.0f ? d + 360.0f : d;
}
}  // namespace

void lvl2::Awake() {
    if (engine::GameObject* player = engine::GameObject::FindWithTag("dambul")) tuft = player;
    if (engine::GameObject* fade = engine::GameObject::FindWithTag("Mtecucich")) mtecum = fade->GetComponent<engine::Animator>();
}

void lvl2::OnTriggerEnter(engine::Collider* other) {
    if (!other || leaving) return;
    const engine::GameObject* player = tuft.Get();
    const engine::Rigidbody* body = other->attachedRigidbody();
    if (!player || (other->gameObject() != player && (!body || body->gameObject() != player))) return;
    // One way out per entrance: a collider that flickers at the edge must not start a second.
    leaving = true;
    engine::Ref<lvl2> self(this);
    auto next = [self] {
        if (lvl2* entrance = self.Get()) entrance->Continue();
    };
    if (Ads* ads = Ads::instance.Get()) {
        // When another ad is already on screen the request is dropped and this goes on at once;
        // its fade and load wait on game time, which stands still until that ad has closed.
        ads->ShowAdsInterstitial(next);
    } else {
        next();
    }
}

void lvl2::Continue() {
    leaving = true;
    const std::string scene = engine::SceneManager::ActiveSceneName();
    if (scene == "City" || scene == "City Night") {
        SaveSystem* save = SaveSystem::instance.Get();
        const engine::GameObject* player = tuft.Get();
        if (save && player) {
            save->setLevel(level);
            save->setCity(city);
            save->setPos(player->transform()->Position());
            const engine::Vector3 e = player->transform()->EulerAngles();
            save->setRot({Wrap360(e.x), Wrap360(e.y), Wrap360(e.z)});
            // Kept in the file too, so that a restart of the game comes back to the same door.
            save->Save();
        } else {
            engine::Log::Warning("[Entrance]: no return point is kept: " +
                                 std::string(save ? "no player" : "no SaveSystem") + " in the city");
        }
    }
    Fade();
    Invoke("func1", 2.0f);
}

void lvl2::Fade() {
    if (engine::Animator* fade = mtecum.Get()) fade->Play(kFadeState);
}

void lvl2::func1() {
    engine::SceneManager::LoadScene(level);
}

void lvl2::City() {
    engine::SceneManager::LoadScene("Depi City");
}

void lvl2::CityBut() {
    Invoke("City", 1.0f);
}

void lvl2::Reload() {
    Fade();
    Invoke("mtecum1", 2.0f);
}

void lvl2::mtecum1() {
    if (SaveSystem* save = SaveSystem::instance.Get()) {
        save->setPos(kHospitalReturnPoint);
        save->Save();
    } else {
        engine::Log::Warning("[Entrance]: no SaveSystem: the city starts at its spawn");
    }
    engine::PlayerPrefs::SetString(CityPrefs::ShowHospitalAnimation.name, "true");
    engine::SceneManager::LoadScene("Depi City");
}

void lvl2::test() {
    engine::GameLoading::LoadGameScene();
}
