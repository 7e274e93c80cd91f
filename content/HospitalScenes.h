#pragma once
// The cat hospital's scenes: the placeholder city street with the hospital's entrance, the
// hospital's main scene (controllers, camera, light) and its first level, a building of five zones.
namespace content {

// Scene names, the contract with the build order and the levels settings.
inline constexpr const char* kCityScene = "City";
inline constexpr const char* kHospitalScene = "Hospital";
inline constexpr const char* kHospitalLevelScene = "Hospital Level 1";

void RegisterHospitalScenes();

}  // namespace content
