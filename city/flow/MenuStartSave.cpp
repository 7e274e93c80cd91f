/*
 * Dresses the menu by two saved keys: the day flag picks the look, and the presence of the start
 * key tells a later visit from a first one. Awake reads the day flag into `isDay` before Start
 * flips the saved value, so this visit keeps its look. Start then either brings in the narration,
 * with music delayed by day, or jumps ahead in the timeline and plays the music at once.
 */
#include "city/flow/MenuStartSave.h"

#include "city/core/CityPrefs.h"
#include "platform/anim/Animator.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/audio/AudioSource.h"
#include "platform/kits/CameraBrain.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Template.h"

using engine::PlayerPrefs;

void MenuStartSave::Awake() {
    // Anything but "false" reads as day, so a damaged value never leaves the menu dark for good.
    isDay = PlayerPrefs::GetString(CityPrefs::Day.name, CityPrefs::Day.absent) != "false";
}

void MenuStartSave::Start() {
    _materialOne = engine::Resources::LoadMaterial("_materialOne");
    NightTextures = engine::Resources::LoadMaterial("building Night");
    PalmMaterial = engine::Resources::LoadMaterial("Tree 2");
    if (isDay) {
        // What is stored is the look of the next visit: day writes "false", which the next Awake
        // reads as night, and night writes "true".
        PlayerPrefs::SetString(CityPrefs::Day.name, "false");
    } else {
        PlayerPrefs::SetString(CityPrefs::Day.name, "true");
        TurnToNight();
    }
    // Read here and written back by func1; the key's existence, not its text, marks the menu as
    // visited.
    keyName = PlayerPrefs::GetString(CityPrefs::Start.name);
    // The delay matters: writing the key here would hide a first visit from the HasKey test below,
    // and StartNewGame tests the same key in its own Start.
    Invoke("func1", 1.0f);
    if (engine::Animator* anim = Anim.Get()) anim->Play("MtecucichStartMenu");
    r = engine::GameObject::FindWithTag("Stop");
    if (!PlayerPrefs::HasKey(CityPrefs::Start.name)) {
        if (engine::Template narration = engine::Resources::Load("Audio Source Naxaban")) engine::Instantiate(narration);
        if (isDay) Invoke("BG_MusicPlay", 16.0f);
    } else {
        if (engine::PlayableDirector* director = timeline.Get()) {
            director->SetTime(kTimelineSkip);
            director->Play();
        }
        BG_MusicPlay();
        if (auto* brain = GetComponent<engine::CameraBrain>()) brain->SetEnabled(false);
    }
}

void MenuStartSave::TurnToNight() {
    // Each part of the night look has its own guard, so a missing material or object costs that
    // part alone.
    if (_materialOne) engine::RenderSettings::skybox = _materialOne;
    engine::RenderSettings::ambientLight = kNightAmbient;
    for (const char* name : {"NIghtTheme", "Point Light"})
        if (engine::Template t = engine::Resources::Load(name)) engine::Instantiate(t);
    if (NightTextures)
        for (auto& building : Shenqer)
            if (auto* mr = building.Get()) mr->SetSharedMaterial(NightTextures);
    if (PalmMaterial)
        for (auto& palm : Palmeq)
            if (auto* mr = palm.Get()) mr->SetSharedMaterial(PalmMaterial);
    if (engine::Light* sun = DirectionLight.Get()) sun->SetEnabled(false);
    if (engine::GameObject* effect = SunEffect.Get()) effect->SetActive(false);
}

void MenuStartSave::func1() {
    PlayerPrefs::SetString(CityPrefs::Start.name, keyName);
}

void MenuStartSave::BG_MusicPlay() {
    if (engine::AudioSource* music = BG_Music.Get()) music->Play();
}
