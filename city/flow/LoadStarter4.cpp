/*
 * Requests one of two destinations, chosen by `active`, as the hub starts.
 */
#include "city/flow/LoadStarter4.h"

void LoadStarter4::Start() {
    Request(active ? "Pub" : "Club2");
}
