#include "city/vehicles/ArrestScene.h"

#include "city/vehicles/CarKyanq.h"
#include "city/vehicles/CarSpawner.h"
#include "city/vehicles/CopVsCar.h"
#include "platform/anim/Animator.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/app/Trace.h"
#include "platform/kits/vehicles/VehicleEntry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"

using namespace engine;

void ArrestScene::Awake() {
    director = GetComponent<PlayableDirector>();
    animator = GetComponent<Animator>();
    if (panel) panel->SetActive(false);
}

void ArrestScene::Update() {
    const bool wrecked = director.Get() && director.Get()->Enabled();
    const bool caught = animator.Get() && animator.Get()->Enabled();
    if (!showing) {
        if (wrecked || caught) Show(wrecked);
        // The scale in force before the arrest slowed the city down; the arrest itself runs
        // after the frames' updates, so the last one seen here is the one to go back to.
        else resumeTimeScale = Time::timeScale;
    }
}

void ArrestScene::Show(bool wrecked) {
    showing = true;
    // The moment plays in slow motion, whoever made the arrest (a wreck has slowed it already).
    if (Time::timeScale > kSlowMotion) Time::timeScale = kSlowMotion;
    if (panel) panel->SetActive(true);
    if (message)
        message->text = wrecked ? "Your car is a wreck, and the police took you in." : "The police caught you.";
}

void ArrestScene::GoOn() {
    if (!showing) return;
    showing = false;
    if (panel) panel->SetActive(false);
    if (PlayableDirector* d = director.Get()) {
        d->Stop();
        d->SetEnabled(false);
    }
    if (Animator* a = animator.Get()) a->SetEnabled(false);
    Time::timeScale = resumeTimeScale;

    // The police let the player go.
    std::vector<CopVsCar*> police;
    for (const auto& go : World::Current().Objects())
        if (auto* cop = go->GetComponent<CopVsCar>(); cop && cop->GetState() == CopVsCar::State::Chasing) police.push_back(cop);
    for (CopVsCar* cop : police) cop->stopscript();

    // On foot at the safe point, the car left where it stands.
    if (GameObject* player = GameObject::FindWithTag("dambul")) {
        if (auto* entry = player->GetComponent<VehicleEntry>(); entry && entry->IsDriving()) entry->ExitVehicle(true);
        if (safePoint) player->transform()->SetPositionAndRotation(safePoint->Position(), safePoint->Rotation());
    }
    if (spawner) {
        spawner->ReleaseCar();  // the old car stays (a wreck burns out), a fresh one waits
        spawner->SpawnCar();
    }
    if (damageBar) damageBar->SetFill(1.0f);
    Trace::Event("goOn", {});
}
