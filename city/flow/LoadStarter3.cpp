/*
 * Requests the metro and, with `active`, a second scene right behind it, whatever the first
 * request returned.
 */
#include "city/flow/LoadStarter3.h"

void LoadStarter3::Start() {
    Request("Metro");
    if (active) Request("Init");
}
