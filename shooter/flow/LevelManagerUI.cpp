/*
 * Renames the child objects by position in Awake, before MainMenu_Level::Start reads those names
 * as numbers.
 */
#include "shooter/flow/LevelManagerUI.h"

#include <string>

#include "platform/scene/GameObject.h"

void LevelManagerUI::Awake() {
    for (int i = 0; i < transform()->ChildCount(); ++i) {
        transform()->GetChild(i)->gameObject()->SetName(std::to_string(i + 1));
    }
}
