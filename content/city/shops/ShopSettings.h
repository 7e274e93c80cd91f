#pragma once
// The city's settings assets of the garage and the wardrobe: cars.json (id, name and price of every
// car) and clothes.json (the item templates of the four slots), read and checked when the game
// starts. A bad file is logged as "[Settings]: file: field: reason" and leaves its list empty.
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "city/clothes/ClothesDataBase.h"
#include "city/garage/CarInfo.h"
#include "content/SettingsError.h"

namespace content::city {

class ShopSettings {
public:
    static constexpr std::string_view kCarsFile = "cars.json";
    static constexpr std::string_view kClothesFile = "clothes.json";

    std::vector<CarInfo> cars;
    std::array<std::vector<std::string>, ClothesDataBase::kSlots> clothes;  // item templates per slot

    // Reads both files of the folder; every problem is logged and returned.
    std::vector<SettingsError> Load(const std::filesystem::path& folder);
    // The names the lists give that no template has (a car's model, an item): logged, and the
    // list that names them emptied. Run once the templates are registered.
    std::vector<SettingsError> CheckTemplates(const std::function<std::string(int carId)>& carTemplate);

    // One file's text into its list; the list is only replaced when the text is valid.
    static std::optional<SettingsError> ParseCars(std::string_view file, std::string_view text, std::vector<CarInfo>& out);
    static std::optional<SettingsError> ParseClothes(std::string_view file, std::string_view text,
                                                     std::array<std::vector<std::string>, ClothesDataBase::kSlots>& out);

    // What the game runs with, read once at start.
    static const ShopSettings& Shared();
    static std::vector<SettingsError> LoadShared(const std::filesystem::path& folder);
    static std::vector<SettingsError> CheckSharedTemplates(const std::function<std::string(int carId)>& carTemplate);
};

}  // namespace content::city
