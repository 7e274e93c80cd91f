#pragma once
// The hospital's settings assets (levels, items, sicknesses, animals, upgrades), read from the JSON files of
// content/settings/ and checked when the game starts. A bad file is reported with its name, the field
// and the reason, and leaves its database empty instead of half-filled.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hospital/actors/upgrades/UpgradesDatabase.h"
#include "hospital/core/records/AnimalsDatabase.h"
#include "hospital/core/records/ItemsDatabase.h"
#include "hospital/core/records/LevelsDatabase.h"
#include "hospital/core/sickness/SicknessDatabase.h"

namespace content {

struct SettingsError {
    std::string file;
    std::string field;  // a path such as "animals[2].rewardAmount"; empty for the file as a whole
    std::string reason;
    std::string Message() const;
};

class HospitalSettings {
public:
    static constexpr std::string_view kLevelsFile = "levels.json";
    static constexpr std::string_view kItemsFile = "items.json";
    static constexpr std::string_view kSicknessesFile = "sicknesses.json";
    static constexpr std::string_view kAnimalsFile = "animals.json";
    static constexpr std::string_view kUpgradesFile = "upgrades.json";

    Tarvel::LevelSystem::LevelsDatabase levelsDatabase;
    Tarvel::ItemsDatabase itemsDatabase;
    Tarvel::SicknessDatabase sicknessDatabase;
    Tarvel::AnimalsDatabase animalsDatabase;
    Tarvel::Upgrades::UpgradesDatabase upgradesDatabase;

    // Reads every file of the folder; each problem is logged with the "[Settings]: " tag and returned.
    // An empty result means every database loaded.
    std::vector<SettingsError> Load(const std::filesystem::path& folder);

    // The folder of the settings shipped with the game.
    static std::filesystem::path DefaultFolder();
    // The settings the game runs with, read once at start (RegisterAll). Scenes copy the databases they
    // hand to their controllers, so pools built on the copies die with the scene.
    static const HospitalSettings& Shared();
    static std::vector<SettingsError> LoadShared(const std::filesystem::path& folder = DefaultFolder());

    // One file's text into its database; the database is only replaced when the text is valid.
    static std::optional<SettingsError> ParseLevels(std::string_view file, std::string_view text,
                                                    Tarvel::LevelSystem::LevelsDatabase& out);
    static std::optional<SettingsError> ParseItems(std::string_view file, std::string_view text,
                                                   Tarvel::ItemsDatabase& out);
    static std::optional<SettingsError> ParseSicknesses(std::string_view file, std::string_view text,
                                                        Tarvel::SicknessDatabase& out);
    static std::optional<SettingsError> ParseAnimals(std::string_view file, std::string_view text,
                                                     Tarvel::AnimalsDatabase& out);
    static std::optional<SettingsError> ParseUpgrades(std::string_view file, std::string_view text,
                                                      Tarvel::Upgrades::UpgradesDatabase& out);
};

}  // namespace content
