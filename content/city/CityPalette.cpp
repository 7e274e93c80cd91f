/*
 * Holds the city's colours as two small images with one pixel per Cell, and registers the
 * materials that use them. The night table is a copy of the day table with some cells replaced, so
 * a shape keeps its cell when the material is swapped. MakeImage turns a table into pixels, and
 * the palette functions keep each image for the life of the program because the materials point to
 * it.
 */
#include "content/city/CityPalette.h"

#include <array>
#include <cmath>

#include "platform/resources/Resources.h"

namespace content::city {
namespace {

using engine::Color;

// Day colours: bright, soft facades of a seaside town; roads and pavements light.
std::array<Color, kCellCount> DayColors() {
    // Each cell up to kCellCount is assigned below; a cell added to the enum needs a line here, or
    // it keeps the default Color.
    std::array<Color, kCellCount> c{};
    const unsigned facades[12] = {0xFFF1D6, 0xFFD7B5, 0xFFB8B0, 0xC8F0D8, 0xBFE3FF, 0xFFF3A6,
                                  0xE2D3FF, 0xFAFAF5, 0xF2A98A, 0xF5DEB3, 0x9EDCCB, 0xFFC48C};
    for (int i = 0; i < 12; ++i) c[static_cast<std::size_t>(kFacade0 + i)] = Hex(facades[i]);
    const unsigned accents[6] = {0xE8505B, 0x3C8DDE, 0x3DBB73, 0xFF9A2E, 0xFF6FA8, 0x1FB5B5};
    for (int i = 0; i < 6; ++i) c[static_cast<std::size_t>(kAccent0 + i)] = Hex(accents[i]);
    c[kRoofFlat] = Hex(0xC9C6C0);
    c[kRoofTile] = Hex(0xD9673F);
    c[kRoofSlate] = Hex(0x6E7F96);
    c[kRoofTeal] = Hex(0x4E9C9A);
    c[kWindowLit] = Hex(0x8EC9EE);
    c[kWindowDark] = Hex(0x7AB7E0);
    c[kShopGlass] = Hex(0xA9DDF7);
    c[kDoor] = Hex(0x8A5A3C);
    c[kTrim] = Hex(0xFFFFFF);
    c[kAsphalt] = Hex(0x60656E);
    c[kAsphaltJunction] = Hex(0x5B6069);
    c[kMarkingWhite] = Hex(0xF7F7F2);
    c[kMarkingYellow] = Hex(0xF6C945);
    c[kPavement] = Hex(0xB9B2A4);
    c[kKerb] = Hex(0x9E988D);
    c[kPaving] = Hex(0xC6B79C);
    c[kGrass] = Hex(0x77B85C);
    c[kGrassDark] = Hex(0x6CB45C);
    c[kField] = Hex(0xAFCB6E);
    c[kSand] = Hex(0xDDC27C);
    c[kWater] = Hex(0x2A9CCF);
    c[kRock] = Hex(0xA99F93);
    c[kHill] = Hex(0x8CC46E);
    c[kHillDark] = Hex(0x6FAA5C);
    c[kTrunk] = Hex(0x9A6B45);
    c[kLeaves0] = Hex(0x5DBB5A);
    c[kLeaves1] = Hex(0x72C95C);
    c[kLeaves2] = Hex(0x4AA85A);
    c[kPalmLeaves] = Hex(0x45B36B);
    c[kLampPole] = Hex(0x4D5A6B);
    c[kLampHead] = Hex(0xF2F0E6);
    // Copied from the pavement, which must already be set, so the pool cannot be seen by day.
    c[kLightPool] = c[kPavement];
    c[kBench] = Hex(0xB07A4A);
    c[kFence] = Hex(0xFFFFFF);
    c[kMetal] = Hex(0x9AA3AE);
    c[kHospitalWhite] = Hex(0xFFF8F3);
    c[kHospitalPink] = Hex(0xFF8FB1);
    c[kCrossRed] = Hex(0xFF4D5E);
    c[kMetroBlue] = Hex(0x2F6FDE);
    c[kSignWhite] = Hex(0xFFFFFF);
    c[kRunway] = Hex(0x5F646D);
    c[kRunwayMarking] = Hex(0xF5F5F0);
    c[kRunwayLight] = Hex(0xE8F0FF);
    c[kApron] = Hex(0xA9ABA8);
    c[kTerminalGlass] = Hex(0x7FC8F0);
    c[kHangar] = Hex(0xD8DEE4);
    c[kBoards] = Hex(0xC79A64);
    c[kUmbrella0] = Hex(0xFF5A5F);
    c[kUmbrella1] = Hex(0xFFD23F);
    c[kUmbrella2] = Hex(0x3FA7FF);
    c[kUmbrella3] = Hex(0x4CD584);
    c[kFlowers] = Hex(0xFF7FB4);
    c[kFairPaving] = Hex(0xD9AE8C);
    c[kSheepWool] = Hex(0xFAFAF5);
    c[kSheepFace] = Hex(0x3A3A40);
    c[kWaterDeep] = Hex(0x2C97C8);
    return c;
}

// Night: the same town under a dark sky (the light does the darkening), with windows, lamps,
// signs and the runway's lights glowing.
std::array<Color, kCellCount> NightColors() {
    // Cells not named below keep their day colour and alpha.
    std::array<Color, kCellCount> c = DayColors();
    c[kWindowLit] = Hex(0xFFD27A, 0.0f);
    c[kWindowDark] = Hex(0x2B3550);
    c[kShopGlass] = Hex(0xFFE6A8, 0.0f);
    c[kLampHead] = Hex(0xFFE9A8, 0.0f);
    // An alpha between the two extremes, stored as 89 of 255: the pool glows in part and still
    // takes some light.
    c[kLightPool] = Hex(0xC9A86A, 0.35f);
    c[kSignWhite] = Hex(0xFFFFFF, 0.0f);
    c[kRunwayLight] = Hex(0x9FC4FF, 0.0f);
    c[kCrossRed] = Hex(0xFF4D5E, 0.0f);
    c[kTerminalGlass] = Hex(0xFFE0A0, 0.0f);
    c[kWater] = Hex(0x1D4E7A);
    c[kWaterDeep] = Hex(0x163E66);
    return c;
}

engine::Image MakeImage(const std::array<Color, kCellCount>& colors, const char* name) {
    engine::Image img;
    img.width = 16;
    // Rounds up to whole rows: 74 cells need 5 rows of 16, and the 6 spare pixels stay opaque
    // white. Cell 38, kWater, lands in column 6 of row 2.
    img.height = (kCellCount + 15) / 16;
    img.rgba.assign(static_cast<std::size_t>(img.width * img.height * 4), 255);
    // Rounding to the nearest value brings back the byte that Hex divided by 255; cutting off the
    // fraction could lose one step.
    for (std::size_t i = 0; i < colors.size(); ++i)
        for (int k = 0; k < 4; ++k)
            img.rgba[i * 4 + static_cast<std::size_t>(k)] =
                static_cast<std::uint8_t>(std::lround(engine::Mathf::Clamp01(colors[i][k]) * 255.0f));
    img.id = engine::Image::NextId();
    img.name = name;
    return img;
}

// Unlit, so the three colours appear as given, whatever the sun does.
engine::MaterialPtr Sky(const char* name, unsigned top, unsigned horizon, unsigned ground) {
    auto m = engine::Material::Create(name);
    m->SetColor("_SkyTint", Hex(top));
    m->SetColor("_HorizonColor", Hex(horizon));
    m->SetColor("_GroundColor", Hex(ground));
    m->lit = false;
    return m;
}

}  // namespace

// Bits above the lowest 24 are ignored. 0xFF9A2E gives 255, 154 and 46, or about 1, 0.604 and
// 0.180.
Color Hex(unsigned rgb, float a) {
    return {static_cast<float>((rgb >> 16) & 255) / 255.0f, static_cast<float>((rgb >> 8) & 255) / 255.0f,
            static_cast<float>(rgb & 255) / 255.0f, a};
}

const engine::Image& DayPalette() {
    static const engine::Image img = MakeImage(DayColors(), "City Palette Day");
    return img;
}

const engine::Image& NightPalette() {
    static const engine::Image img = MakeImage(NightColors(), "City Palette Night");
    return img;
}

engine::Color CellColor(Cell cell) {
    // A table of its own, always in day colours. A cell past the end is clamped to the last one,
    // so kCellCount gives kWaterDeep.
    static const std::array<Color, kCellCount> colors = DayColors();
    return colors[std::min<std::size_t>(cell, colors.size() - 1)];
}

void RegisterCityMaterials() {
    using engine::Resources;
    // The first name stands for the whole set: if kBuildingDay is registered, none of the others
    // is looked at.
    if (Resources::MaterialExists(kBuildingDay)) return;
    Resources::RegisterMaterial(kBuildingDay, [] {
        auto m = engine::Material::Create(kBuildingDay);
        // The material gets a pointer, which stays valid because the palette is a static.
        m->SetMainTexture(&DayPalette());
        return m;
    });
    Resources::RegisterMaterial(kBuildingNight, [] {
        auto m = engine::Material::Create(kBuildingNight);
        m->SetMainTexture(&NightPalette());
        return m;
    });
    Resources::RegisterMaterial(kSkyDay, [] { return Sky(kSkyDay, 0x4FAFEF, 0xD3F0FF, 0xC4E6F2); });
    Resources::RegisterMaterial(kSkyDusk, [] { return Sky(kSkyDusk, 0x46519E, 0xFFB07A, 0xE79877); });
    Resources::RegisterMaterial(kSkyNight, [] { return Sky(kSkyNight, 0x0A1030, 0x27345F, 0x141A32); });
    Resources::RegisterMaterial(kPalmDay, [] { return engine::Material::Create(kPalmDay, Hex(0x45B36B)); });
    Resources::RegisterMaterial(kPalmNight, [] { return engine::Material::Create(kPalmNight, Hex(0x1F5A48)); });
    Resources::RegisterMaterial(kWaterMaterial, [] { return engine::Material::Create(kWaterMaterial, Hex(0x3FB3D9)); });
}

}  // namespace content::city
