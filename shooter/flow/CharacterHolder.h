#pragma once
// The playable characters, kept across scene loads by the first holder made: each a template of a
// player with its id. The one to spawn is chosen by the saved "ChooseCharacterID".
#include <vector>

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

struct CharacterEntry {
    engine::Template character;
    int playerID = 1;  // the PlayerController's id in that template
};

class CharacterHolder : public engine::Component {
public:
    static inline engine::Ref<CharacterHolder> Instance;

    std::vector<CharacterEntry> Characters;

    // ID 0 (never chosen) gives the first character; otherwise the first with that id, or the
    // first character, logged, when none has it. Empty when there are no characters.
    engine::Template GetPickedCharacter() const;

    void Awake() override;
    void OnDestroy() override;
};
