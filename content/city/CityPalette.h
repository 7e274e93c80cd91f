#pragma once
// The city's colours: one palette of cells that every static shape of the city takes its colour
// from, in a day version and a night version with the same layout (at night windows, lamps and
// signs glow). Swapping the palette material recolours the whole city without a rebuild.
#include <cstdint>
#include <string>

#include "platform/core/Image.h"
#include "platform/render/Material.h"

namespace content::city {

enum Cell : std::uint16_t {
    kFacade0 = 0,  // twelve facade colours, 0 to 11
    kAccent0 = 12,  // six awning, door and sign colours, 12 to 17
    kRoofFlat = 18,
    kRoofTile,
    kRoofSlate,
    kRoofTeal,
    kWindowLit,   // glass by day; a lit window at night
    kWindowDark,  // glass by day; an unlit window at night
    kShopGlass,   // a shop window, lit at night
    kDoor,
    kTrim,
    kAsphalt,
    kAsphaltJunction,
    kMarkingWhite,
    kMarkingYellow,
    kPavement,
    kKerb,
    kPaving,
    kGrass,
    kGrassDark,
    kField,
    kSand,
    kWater,
    kRock,
    kHill,
    kHillDark,
    kTrunk,
    kLeaves0,  // three greens
    kLeaves1,
    kLeaves2,
    kPalmLeaves,
    kLampPole,
    kLampHead,   // glows at night
    kLightPool,  // the pavement's colour by day, a warm pool under a lamp at night
    kBench,
    kFence,
    kMetal,
    kHospitalWhite,
    kHospitalPink,
    kCrossRed,
    kMetroBlue,
    kSignWhite,  // letters and symbols on signs, glowing at night
    kRunway,
    kRunwayMarking,
    kRunwayLight,  // glows at night
    kApron,
    kTerminalGlass,
    kHangar,
    kBoards,
    kUmbrella0,  // four umbrella colours
    kUmbrella1,
    kUmbrella2,
    kUmbrella3,
    kFlowers,
    kFairPaving,
    kSheepWool,
    kSheepFace,
    kWaterDeep,
    kCellCount
};

inline std::uint16_t FacadeCell(int i) { return static_cast<std::uint16_t>(kFacade0 + (i % 12)); }
inline std::uint16_t AccentCell(int i) { return static_cast<std::uint16_t>(kAccent0 + (i % 6)); }

// The palette images, 16 cells wide: alpha 255 is lit by the sun, 0 glows.
const engine::Image& DayPalette();
const engine::Image& NightPalette();
// A cell's colour in the day palette (the map draws with it).
engine::Color CellColor(Cell cell);
// A colour from 0xRRGGBB.
engine::Color Hex(unsigned rgb, float alpha = 1.0f);

// Material names, the contract with the code that loads them by name.
inline constexpr const char* kBuildingDay = "building Day";
inline constexpr const char* kBuildingNight = "building Night";
inline constexpr const char* kSkyDay = "Sky Day";
inline constexpr const char* kSkyDusk = "Sky Dusk";
inline constexpr const char* kSkyNight = "_materialOne";
inline constexpr const char* kPalmDay = "Tree 1";
inline constexpr const char* kPalmNight = "Tree 2";
inline constexpr const char* kWaterMaterial = "Sea Water";

// Registers the city's materials with Resources (once; later calls do nothing).
void RegisterCityMaterials();

}  // namespace content::city
