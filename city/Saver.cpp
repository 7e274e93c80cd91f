/*
 * Restores one saved choice per toggle group, stores new choices, and swings the camera between
 * two views. Start has to find the camera's animator before Swing can move it. Saved numbers run
 * from 1 to 16, one above the toggle's index in shlv. All four display buttons share newvalue.
 */
#include "city/Saver.h"

#include "platform/anim/Animator.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Toggle.h"

const char* Saver::KeyOf(int group) {
    static const char* const keys[] = {"Mard", "Mard1", "Mard2", "Mard3"};
    return keys[group];
}

void Saver::Start() {
    if (engine::GameObject* cam = engine::GameObject::FindWithTag("MainCamera")) {
        maincamera = cam->GetComponent<engine::Animator>();
    }
    _player = engine::GameObject::FindWithTag("dambul");
    for (int group = 0; group < 4; ++group) {
        // Group g holds the numbers 4g+1 ... 4g+4; any other saved value turns nothing on.
        const int v = engine::PlayerPrefs::GetInt(KeyOf(group), 0);
        if (v < group * 4 + 1 || v > group * 4 + 4) {
            continue;
        }
        if (engine::ui::Toggle* t = shlv[static_cast<std::size_t>(v - 1)].Get()) {
            t->SetIsOn(true);
        }
    }
}

void Saver::SaveGroup(int group, int& value) {
    // In order, so the last toggle that is on wins.
    for (int i = 0; i < 4; ++i) {
        const int number = group * 4 + i + 1;
        engine::ui::Toggle* t = shlv[static_cast<std::size_t>(number - 1)].Get();
        if (!t || !t->isOn()) {
            // With no toggle on, the earlier choice stays saved.
            continue;
        }
        value = number;
        engine::PlayerPrefs::SetInt(KeyOf(group), number);
    }
}

// With newvalue false it plays whenFalse and sets "True" to true; the next press, on whichever
// display button, then plays whenTrue.
void Saver::Swing(const char* whenTrue, const char* whenFalse, const engine::Ref<engine::Animator>& display) {
    if (engine::Animator* cam = maincamera.Get()) {
        cam->Play(newvalue ? whenTrue : whenFalse);
    }
    if (engine::Animator* d = display.Get()) {
        d->SetBool("True", !newvalue);
    }
    newvalue = !newvalue;
}
