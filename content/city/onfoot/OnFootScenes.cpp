/*
 * Registers the on-foot scenes by passing the call to RegisterIntroScene.
 */
#include "content/city/onfoot/OnFootScenes.h"

#include "content/city/onfoot/IntroScene.h"

namespace content::onfoot {

void RegisterOnFootScenes() { RegisterIntroScene(); }

}  // namespace content::onfoot
