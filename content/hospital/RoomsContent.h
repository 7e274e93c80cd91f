#pragma once
// The rooms' closed and opened looks and their doors in the hospital's first level: covers, fences,
// furnishings and the opening animation of every room that is bought, a swinging door in each
// doorway (its sensor running only once the room behind it is open), the entrance door, and the
// surgery's physics door.
#include <vector>

namespace Tarvel {
class Zone;
}

namespace content {

// zones: the level's zones in level order (reception, ward A, ward B, pharmacy, surgery), each with
// its floor (the child named "<zone> Floor") already built.
void BuildRooms(const std::vector<Tarvel::Zone*>& zones);

}  // namespace content
