/*
 * Loads the game scene when the object tagged "dambul" enters the trigger or the button is
 * pressed, and shows that button only while the object is near.
 */
#include "content/city/HospitalDoor.h"

#include "platform/loading/GameLoading.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace content::city {
using namespace engine;

void HospitalDoor::Enter() { GameLoading::LoadGameScene(); }

void HospitalDoor::Start() {
    if (GameObject* b = button.Get())
        if (auto* press = b->GetComponent<ui::Button>()) press->onClick.AddListener([] { Enter(); }, this);
}

void HospitalDoor::Update() {
    GameObject* b = button.Get();
    // Searched for whenever the reference is empty, so the player may appear after the door does.
    if (!player) player = GameObject::FindWithTag("dambul");
    if (!b || !player) return;
    const Vector3 d = player->transform()->Position() - transform()->Position();
    // Height is ignored and squares are compared, which saves a root: 110 becomes 12100.
    const bool near = Vec3::SqrMagnitude(Vector3(d.x, 0, d.z)) < showDistance * showDistance;
    if (b->ActiveSelf() != near) b->SetActive(near);
}

void HospitalDoor::OnTriggerEnter(Collider* other) {
    const GameObject* who = other ? other->gameObject() : nullptr;
    if (who && who->CompareTag("dambul")) Enter();
}

}  // namespace content::city
