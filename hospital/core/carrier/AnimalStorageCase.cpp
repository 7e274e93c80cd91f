/*
 * Takes a carried animal's holder off the carrier; a holder that no longer exists is skipped.
 */
#include "hospital/core/carrier/AnimalStorageCase.h"

#include "platform/scene/GameObject.h"

namespace Tarvel {

void AnimalStorageCase::Reset() {
    if (engine::GameObject* holder = storageObject.Get()) {
        holder->transform()->SetParent(nullptr);
        holder->SetActive(false);
    }
}

}  // namespace Tarvel
