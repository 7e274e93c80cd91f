/*
 * Start launches a coroutine that waits, then switches the object off or destroys it, as
 * onlyDisactive says.
 */
#include "shooter/enemies/AutoDestroy.h"

#include "platform/scene/GameObject.h"

void AutoDestroy::Start() {
    StartCoroutine(Run());
}

engine::Routine AutoDestroy::Run() {
    co_await engine::WaitForSeconds(destroyAfterTime);
    if (onlyDisactive) {
        gameObject()->SetActive(false);
    } else {
        engine::Destroy(gameObject());
    }
}
