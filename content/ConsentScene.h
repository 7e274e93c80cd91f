#pragma once
// The first scene: the ad service (kept for the whole run) and the consent screen.
namespace content {

void RegisterConsentScene();

}  // namespace content
