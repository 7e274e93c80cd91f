/*
 * Schedules func1 20 seconds after start as long as kKey is missing from the preferences. Calling
 * ad stores and saves that key, so later starts schedule nothing.
 */
#include "services/MyAd.h"

#include "platform/anim/Animator.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"

void MyAd::Start() {
    // The empty default covers a missing key; HasKey decides, not the value read here.
    StartAd = engine::PlayerPrefs::GetString(kKey, "");
    if (!engine::PlayerPrefs::HasKey(kKey)) {
        Invoke("func1", 20.0f);
    }
}

void MyAd::func1() {
    engine::GameObject* promo = MyAdsTrue.Get();
    if (engine::Animator* a = promo ? promo->GetComponent<engine::Animator>() : nullptr) {
        a->SetEnabled(true);
    }
}

void MyAd::ad() {
    engine::PlayerPrefs::SetString(kKey, StartAd);
    engine::PlayerPrefs::Save();
}
