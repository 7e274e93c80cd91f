/*
 * Picks one of two destinations by `active` as the hub starts.
 */
#include "city/flow/LoadStarter.h"

void LoadStarter::Start() {
    Request(active ? "Gymn" : "Home");
}
