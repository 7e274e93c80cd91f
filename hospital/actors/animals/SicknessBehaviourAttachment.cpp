/*
 * Lends one piece of a look to the animal and takes it back, using the attached flag and a
 * remembered local pose to restore it exactly.
 */
#include "hospital/actors/animals/SicknessBehaviourAttachment.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Tarvel {

void SicknessBehaviourAttachment::Attach(engine::GameObject* piece, engine::Transform* animal) {
    if (!piece || !animal) {
        return;
    }
    engine::Transform* t = piece->transform();
    // A pose is remembered only while the piece sits in its look object, so a second attach keeps it.
    if (!attached) {
        localPosition = t->LocalPosition();
        localRotation = t->LocalRotation();
        localScale = t->LocalScale();
    }
    piece->SetActive(true);
    t->SetParent(animal, false);
    // The same local numbers are applied under the new parent, so a piece at height 1 in the look
    // object sits at height 1 in the animal's own space.
    t->SetLocalPosition(localPosition);
    t->SetLocalRotation(localRotation);
    t->SetLocalScale(localScale);
    attached = true;
}

// Without an earlier Attach there is no remembered pose, so the piece is left untouched instead of
// being moved to the default one.
void SicknessBehaviourAttachment::Detach(engine::GameObject* piece, engine::Transform* lookObject) {
    if (!piece || !attached) {
        return;
    }
    engine::Transform* t = piece->transform();
    piece->SetActive(false);
    t->SetParent(lookObject, false);
    t->SetLocalPosition(localPosition);
    t->SetLocalRotation(localRotation);
    t->SetLocalScale(localScale);
    attached = false;
}

}  // namespace Tarvel
