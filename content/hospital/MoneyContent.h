#pragma once
// Where cured cats' money piles up: a note model, and a money stack (a pad with a grid of note
// slots and a trigger volume the player walks onto) in every zone that has tables.
#include <vector>

namespace Tarvel {
class Zone;
}

namespace content {

inline constexpr const char* kMoneyNoteTemplate = "Money Note";

// Registers the note template; called once with the hospital's scenes.
void RegisterMoneyTemplates();
// The level's part, after the tables: one money stack per zone with table areas.
void BuildMoneyStacks(const std::vector<Tarvel::Zone*>& zones);

}  // namespace content
