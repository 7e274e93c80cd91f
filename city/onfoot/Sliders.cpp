/*
 * Looks up the tagged camera's depth-of-field effect once at start and writes slider values into
 * it; without that effect, Focus does nothing.
 */
#include "city/onfoot/Sliders.h"

#include "platform/render/ImageEffects.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Slider.h"

using namespace engine;

void Sliders::Start() {
    if (GameObject* cam = GameObject::FindWithTag("MainCamera"))
        if (auto* dof = cam->GetComponent<DepthOfField>()) fmDof = dof;
}

void Sliders::Focus(const ui::Slider& slider) {
    if (DepthOfField* dof = fmDof.Get()) dof->focusDistance = slider.value();
}
