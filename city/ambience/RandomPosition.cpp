/*
 * One endless coroutine makes both draws, independently of each other, and then waits. An empty
 * list leaves its part of the transform as it was.
 */
#include "city/ambience/RandomPosition.h"

#include "platform/core/Random.h"
#include "platform/scene/Transform.h"

void RandomPosition::Start() { StartCoroutine(Wander()); }

engine::Routine RandomPosition::Wander() {
    for (;;) {
        if (!positions.empty()) {
            const int i = engine::Random::Range(0, static_cast<int>(positions.size()));
            // Added to the current place: drawing (1, 0, 0) twice ends 2 units away. The rotation
            // below is replaced instead.
            transform()->SetLocalPosition(transform()->LocalPosition() + positions[static_cast<std::size_t>(i)]);
        }
        if (!rotate.empty()) {
            const int i = engine::Random::Range(0, static_cast<int>(rotate.size()));
            transform()->SetRotation(rotate[static_cast<std::size_t>(i)]);
        }
        co_await engine::WaitForSeconds(kPeriod);
    }
}
