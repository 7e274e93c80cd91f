/*
 * Switches a prompt object on when a collider tagged "dambul" enters and off when one leaves, and
 * opens a store page on request.
 */
#include "services/Cat_AD.h"

#include "platform/app/AppSettings.h"
#include "platform/physics/Collider.h"
#include "services/OpenPage.h"

void Cat_AD::OnTriggerEnter(engine::Collider* other) {
    // Other tags are ignored, so unrelated colliders leave the prompt as it is.
    if (other && other->CompareTag("dambul")) {
        if (engine::GameObject* go = ad.Get()) {
            go->SetActive(true);
        }
    }
}

void Cat_AD::OnTriggerExit(engine::Collider* other) {
    if (other && other->CompareTag("dambul")) {
        if (engine::GameObject* go = ad.Get()) {
            go->SetActive(false);
        }
    }
}

void Cat_AD::CatHospital() {
    OpenPage(engine::AppSettings::Current().promotedStorePageUrl, "the promoted app's store page");
}
