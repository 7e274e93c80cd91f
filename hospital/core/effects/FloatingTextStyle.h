#pragma once
// The looks of the hospital's floating pop-ups.
namespace Tarvel {

enum class FloatingTextStyle : int { Default = 0, Max = 1, Money = 2 };

}  // namespace Tarvel
