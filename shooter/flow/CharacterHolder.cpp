/*
 * Keeps one shared list of playable characters and picks from it by the saved id. Awake settles
 * which holder becomes Instance and removes later ones; GameManager then asks GetPickedCharacter
 * whenever it has a player to spawn.
 */
#include "shooter/flow/CharacterHolder.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "shooter/flow/GlobalValue.h"

void CharacterHolder::Awake() {
    if (CharacterHolder* first = Instance.Get(); first && first != this) {
        engine::Destroy(gameObject());
        return;
    }
    Instance = this;
    // Only a holder without a parent is marked to survive scene loads; a child shares the fate of
    // its parent.
    if (!transform()->Parent()) {
        engine::DontDestroyOnLoad(gameObject());
    }
}

void CharacterHolder::OnDestroy() {
    // A duplicate destroyed in Awake may come through here too, and must not clear the first
    // holder's reference.
    if (Instance.Get() == this) {
        Instance.Reset();
    }
}

engine::Template CharacterHolder::GetPickedCharacter() const {
    const int id = GlobalValue::ChooseCharacterID();
    engine::Log::Info("[Characters]: chosen ID " + std::to_string(id));
    if (Characters.empty()) {
        engine::Log::Warning("[Characters]: the holder has no characters");
        return {};
    }
    if (id == 0) {
        return Characters.front().character;
    }
    for (const CharacterEntry& c : Characters) {
        engine::Log::Debug("[Characters]: ID " + std::to_string(c.playerID));
        if (c.playerID == id) {
            return c.character;
        }
    }
    engine::Log::Warning("[Characters]: no character has ID " + std::to_string(id) + "; the first one plays");
    return Characters.front().character;
}
