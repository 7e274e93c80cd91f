#pragma once
// The services that run beside the city, as scene content.
//
// - PlacePersistentServices(): the error reporter, the connectivity check with its
//   no-connection panel, and the analytics start event, on one object kept across scene loads.
//   Built once per run (the first scene, "Consent", calls it); later calls do nothing.
// - PlaceServices(camera): what a city scene carries: the review panel (`Rate`, opened by any
//   prompt with a `RateEvent`), the colour effects on `camera` switched by `GraphicSettings`,
//   and the settings button with its window (`GraphicSettingsPanel`).
// - "Services": a small seaside scene that shows all of them.
namespace engine {
class GameObject;
}

namespace content {

inline constexpr const char* kServicesScene = "Services";

void PlacePersistentServices();
void PlaceServices(engine::GameObject* camera);
void RegisterServicesScene();

}  // namespace content
