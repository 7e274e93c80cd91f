#include "content/city/story/HomeStory.h"

#include "city/story/GirlSaveSystem.h"
#include "city/story/StoryCounter.h"
#include "city/story/TextScript.h"
#include "content/city/flow/FlowKit.h"
#include "content/city/story/StoryHud.h"
#include "content/city/story/StoryPeople.h"
#include "content/city/story/StorySounds.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/render/Primitives.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"

namespace content::story {

using namespace engine;
using flow::Box;
using flow::Part;
using flow::RoundButton;
using PT = PrimitiveType;

void BuildHomeStory(Transform* room, GameObject* canvas, GameObject* girl) {
    // Diana's places are kept in the seats' own frame: turned round and set so both stools stand
    // on the floor, one before the bed and one by the television.
    GameObject* seats = GameObject::Create("Girl Seats", room);
    seats->transform()->SetLocalPosition({3.0f, 1.057f, -3.0f});
    seats->transform()->SetLocalEulerAngles({0, 180, 0});
    for (const Vector3& at : {GirlSaveSystem::kStoolPosition, GirlSaveSystem::kSecondStoolPosition}) {
        GameObject* stool = GameObject::Create("Stool", seats->transform());
        stool->transform()->SetLocalPosition({at.x, -1.057f, at.z});
        Part(stool->transform(), PT::Cylinder, {0, 0.22f, 0}, {0.5f, 0.22f, 0.5f}, 0xB08454);
    }
    // The home's own girl is Diana: she keeps her poses and events, takes the story's too and sits
    // on her stool in the seats' frame (the home then places her there from 2 on).
    GameObject* diana = girl;
    if (diana) {
        diana->transform()->SetParent(seats->transform(), true);
        if (auto* anim = diana->GetComponent<Animator>())
            if (const AnimatorController* c = anim->Controller()) anim->SetController(WithStoryPoses(*c));
    } else {
        engine::Log::Warning("[Home]: the flat has no girl; Diana comes in on her own once the counter says she has come");
        diana = BuildDiana(seats->transform(), seats->transform()->Position(), 0.0f);
        diana->SetActive(::StoryCounter::Get() >= 2);
    }

    StoryHud hud = BuildStoryHud();
    GameObject* phone = GameObject::Create("Zang", room);
    phone->transform()->SetLocalPosition({-3.0f, 0.42f, 4.6f});
    Box(phone->transform(), "Phone", {0, 0.02f, 0}, {0.22f, 0.04f, 0.42f}, 0x263238);
    Box(phone->transform(), "Phone Screen", {0, 0.045f, 0}, {0.18f, 0.01f, 0.36f}, 0x3DDC84);
    auto* ring = phone->AddComponent<AudioSource>();
    ring->clip = PhoneRing();
    ring->loop = true;
    ring->playOnAwake = true;
    phone->SetActive(false);

    auto* home = room->gameObject()->AddComponent<GirlSaveSystem>();
    home->Girl = diana;
    home->Zang = phone;
    Ref<GirlSaveSystem> ref(home);
    // Sleeping ends the day: the counter goes on and the home wakes to the next morning.
    ui::Button* sleep = RoundButton(canvas, "Sleep", "SLEEP", {0, 0}, {160, 60}, {240, 80}, 0x5E87C9, [ref] {
        if (GirlSaveSystem* h = ref.Get()) h->save();
        SceneManager::LoadScene(SceneManager::ActiveSceneName());
    });
    home->But = sleep->gameObject();
    // Diana calls: answering it, she says she is on her way; the home starts again with her in it.
    Ref<TextScript> console(hud.phone);
    Ref<GameObject> phoneRef(phone);
    ui::Button* answer = RoundButton(canvas, "AnswerPhone", "ANSWER THE PHONE", {0.5f, 0}, {0, 200}, {360, 90}, 0x2EB872,
                                     [ref, console, phoneRef] {
                                         if (GameObject* p = phoneRef.Get()) p->SetActive(false);
                                         if (TextScript* t = console.Get()) t->func1(1);
                                         if (GirlSaveSystem* h = ref.Get()) h->save();
                                         SceneManager::LoadScene(SceneManager::ActiveSceneName());
                                     });
    answer->gameObject()->SetActive(false);
    home->miacnelTrig = answer->gameObject();
    // With Diana home: a word from her, the rest of the day is in the town.
    GameObject* word = GameObject::Create("Diana Says", canvas->transform());
    flow::Label(word, "Word", "Diana: see you in town!", 30, {0.5f, 1.0f}, {0, -150}, {640, 50}, 0xFF6F91, true);
    word->SetActive(false);
    home->anjatelTrig = word;
}

}  // namespace content::story
