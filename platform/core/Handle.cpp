/*
 * Keeps the slot table behind object ids. Registering fills a slot; unregistering empties it,
 * moves its generation on and frees the index for reuse, which is how old ids stop matching.
 */
#include "platform/core/Handle.h"

namespace engine {

std::vector<ObjectTable::Slot>& ObjectTable::Slots() {
    static std::vector<Slot> slots(1);  // slot 0 stays empty
    return slots;
}
std::vector<std::uint32_t>& ObjectTable::FreeList() {
    static std::vector<std::uint32_t> list;
    return list;
}

ObjectId ObjectTable::Register(Object* object) {
    auto& slots = Slots();
    auto& free = FreeList();
    std::uint32_t index;
    if (!free.empty()) {
        // The last index freed is reused first: free 3, then 7, and the next object gets 7.
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    }
    slots[index].object = object;
    return ObjectId{index, slots[index].generation};
}

void ObjectTable::Unregister(ObjectId id) {
    auto& slots = Slots();
    // A repeated call stops here on the changed generation, which keeps an index from entering the
    // free list twice.
    if (id.index == 0 || id.index >= slots.size() || slots[id.index].generation != id.generation) return;
    slots[id.index].object = nullptr;
    // Generation 0 is never handed out, so a stale id can never match after a wrap.
    if (++slots[id.index].generation == 0) slots[id.index].generation = 1;
    FreeList().push_back(id.index);
}

std::size_t ObjectTable::LiveCount() {
    std::size_t n = 0;
    for (const auto& s : Slots()) n += s.object != nullptr;
    return n;
}

}  // namespace engine
