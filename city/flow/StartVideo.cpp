/*
 * Raises the start event when its object is enabled and the end event when it is disabled.
 */
#include "city/flow/StartVideo.h"

#include "city/core/GlobalEvent.h"

void StartVideo::OnEnable() {
    GlobalEvent::startVideo.Invoke();
}

void StartVideo::OnDisable() {
    GlobalEvent::endVideo.Invoke();
}
