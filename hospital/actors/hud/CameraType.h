#pragma once
// The hospital's named points of view.
namespace Tarvel {

enum class CameraType : int { Start = 0, Main = 1, Tutorial = 2 };

}  // namespace Tarvel
