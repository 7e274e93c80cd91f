#pragma once
// "Look Book": every primitive, material kind, light, particle effect, world icon and UI
// element on one bright stage, for eyes and for screenshot tests.
namespace content {

void RegisterLookBook();

}  // namespace content
