/*
 * Keeps the chosen animation number in i and passes it to the animator on each Update, so the two
 * step methods change only i and the position.
 */
#include "city/utilities/Demo_Animator_CatShort.h"

#include "platform/anim/Animator.h"
#include "platform/time/Time.h"

using namespace engine;

namespace {
// Hashed once here, so that Update does not hash the name each frame.
const int kNumber = Animator::StringToHash("number");
}

void Demo_Animator_CatShort::Start() {
    if (!anim) anim = GetComponent<Animator>();
    startpose = transform()->Position();
}

void Demo_Animator_CatShort::Update() {
    if (rot) transform()->Rotate(Vector3(0.0f, 50.0f * Time::deltaTime, 0.0f));
    if (Animator* a = anim.Get()) a->SetInteger(kNumber, i);
}

void Demo_Animator_CatShort::NextAnimation() {
    if (i > size) i = 0;
    i += 1;
    // Only the position is put back; a turn made by rot stays.
    transform()->SetPosition(startpose);
}

void Demo_Animator_CatShort::BackAnimation() {
    i -= 1;
    if (i < 0) i = size;
    transform()->SetPosition(startpose);
}
