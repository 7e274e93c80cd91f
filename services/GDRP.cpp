/*
 * Holds the player at a consent panel until an accept is saved. Start and AcceptGDRP both tell Ads
 * about the consent before StartGame loads the next scene.
 */
#include "services/GDRP.h"

#include "platform/app/AppSettings.h"
#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "services/Ads.h"
#include "services/OpenPage.h"

namespace {
void SetShown(const engine::Ref<engine::GameObject>& panel, bool shown) {
    if (engine::GameObject* go = panel.Get()) {
        go->SetActive(shown);
    }
}
}  // namespace

void GDRP::Start() {
    // Only the value an accept writes counts: anything else asks again.
    if (Ads::ConsentAccepted()) {
        Ads::ApplyConsent(true);
        StartGame();
        return;
    }
    SetShown(closeGamePanel, false);
    SetShown(gdrpPanel, true);
}

void GDRP::AcceptGDRP() {
    // Ads::ConsentAccepted looks for exactly this key and the value 1, so the two must change
    // together.
    engine::PlayerPrefs::SetInt(kKey, 1);
    engine::PlayerPrefs::Save();
    Ads::ApplyConsent(true);
    SetShown(gdrpPanel, false);
    StartGame();
}

void GDRP::StartGame() {
    engine::SceneManager::LoadScene("DepiStart");
}

void GDRP::Private() {
    OpenPage(engine::AppSettings::Current().privacyPageUrl, "the privacy policy");
}

// Only raises the exit panel; Return lowers it again, and ExitGame is the call that quits.
void GDRP::Close() {
    SetShown(closeGamePanel, true);
}

void GDRP::Return() {
    SetShown(closeGamePanel, false);
}

void GDRP::ExitGame() {
    engine::Application::Quit();
}
