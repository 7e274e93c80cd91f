#include "services/MyAd.h"

#include "platform/prefs/PlayerPrefs.h"

void MyAd::Start() {
    StartAd = engine::PlayerPrefs::GetString(kKey, "");
    if (!engine::PlayerPrefs::HasKey(kKey)) Invoke("func1", 20.0f);
}

void MyAd::func1() {
    if (engine::Component* a = animator.Get()) a->SetEnabled(true);
}

void MyAd::ad() {
    engine::PlayerPrefs::SetString(kKey, StartAd);
    engine::PlayerPrefs::Save();
}
