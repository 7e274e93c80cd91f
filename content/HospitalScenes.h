#pragma once
// The cat hospital's scenes: the hospital's main scene (controllers, camera, light) and its first
// level, a building of five zones. It is entered from "City" (content/city), which stands right
// before it in the build order.
namespace content {

// Scene names, the contract with the build order and the levels settings.
inline constexpr const char* kCityScene = "City";
inline constexpr const char* kHospitalScene = "Hospital";
inline constexpr const char* kHospitalLevelScene = "Hospital Level 1";

void RegisterHospitalScenes();

}  // namespace content
