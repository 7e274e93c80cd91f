#pragma once
// The hospital's settings assets (levels, items, sicknesses, animals, upgrades, the zones' prices, the
// currencies), read from the JSON files of content/settings/ and checked when the game starts: every
// balance number of the hospital lives there. A bad file is reported with its name, the field and the
// reason, and leaves its database empty instead of half-filled. A file read again while the game runs
// (Reload) is refused whole when it is bad, and the values in use stay.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/SettingsError.h"
#include "content/ZonesDatabase.h"
#include "hospital/actors/upgrades/UpgradesDatabase.h"
#include "hospital/core/records/AnimalsDatabase.h"
#include "hospital/core/records/CurrenciesDatabase.h"
#include "hospital/core/records/ItemsDatabase.h"
#include "hospital/core/records/LevelsDatabase.h"
#include "hospital/core/sickness/SicknessDatabase.h"

namespace content {

class HospitalSettings {
public:
    static constexpr std::string_view kLevelsFile = "levels.json";
    static constexpr std::string_view kItemsFile = "items.json";
    static constexpr std::string_view kSicknessesFile = "sicknesses.json";
    static constexpr std::string_view kAnimalsFile = "animals.json";
    static constexpr std::string_view kUpgradesFile = "upgrades.json";
    static constexpr std::string_view kZonesFile = "zones.json";
    static constexpr std::string_view kCurrenciesFile = "currencies.json";
    // Every file, in the order they are read.
    static constexpr std::string_view kFiles[] = {kLevelsFile,   kItemsFile, kSicknessesFile, kAnimalsFile,
                                                  kUpgradesFile, kZonesFile, kCurrenciesFile};

    Tarvel::LevelSystem::LevelsDatabase levelsDatabase;
    Tarvel::ItemsDatabase itemsDatabase;
    Tarvel::SicknessDatabase sicknessDatabase;
    Tarvel::AnimalsDatabase animalsDatabase;
    Tarvel::Upgrades::UpgradesDatabase upgradesDatabase;
    ZonesDatabase zonesDatabase;
    Tarvel::CurrenciesDatabase currenciesDatabase;
    // What a new game starts with, per currency (currencies.json); 0 for a currency not listed.
    std::vector<std::pair<Tarvel::Currency::Type, int>> startingAmounts;
    int StartingAmount(Tarvel::Currency::Type type) const;

    // Reads every file of the folder; each problem is logged with the "[Settings]: " tag and returned.
    // An empty result means every database loaded.
    std::vector<SettingsError> Load(const std::filesystem::path& folder);
    // Reads one file of the folder last loaded again. Only its database changes, and only when the
    // text is valid and agrees with the other files; otherwise the error, and nothing changes.
    std::optional<SettingsError> Reload(std::string_view file);
    const std::filesystem::path& Folder() const { return folder; }
    // The text a file was last read from (empty when it never loaded), to tell what an edit changed.
    const std::string& Text(std::string_view file) const;

    // What changed between two texts of a settings file, one "path old -> new" per value, at most
    // `limit` of them and then how many more.
    static std::vector<std::string> Changes(std::string_view before, std::string_view after,
                                            std::size_t limit = 12);

    // The folder of the settings shipped with the game: settings/ in the game's asset folder.
    static std::filesystem::path DefaultFolder();
    // The settings the game runs with, read at start (RegisterAll) from SharedFolder(). Scenes copy the
    // databases they hand to their controllers, so pools built on the copies die with the scene.
    static const HospitalSettings& Shared();
    static std::vector<SettingsError> LoadShared(const std::filesystem::path& from = SharedFolder());
    // Where the shared settings come from: the shipped folder unless the command line names another.
    static const std::filesystem::path& SharedFolder();
    static void SetSharedFolder(std::filesystem::path path);
    // A reload that was checked: the settings the game runs with from now on.
    static void ReplaceShared(HospitalSettings settings);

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
    static std::optional<SettingsError> ParseZones(std::string_view file, std::string_view text,
                                                   ZonesDatabase& out);
    static std::optional<SettingsError> ParseCurrencies(
        std::string_view file, std::string_view text, Tarvel::CurrenciesDatabase& out,
        std::vector<std::pair<Tarvel::Currency::Type, int>>& startingAmounts);

private:
    // The file's text into its database (replaced only when valid).
    std::optional<SettingsError> Parse(std::string_view file, std::string_view text);
    std::optional<SettingsError> ParseKnown(std::string_view file, std::string_view text);
    void Clear(std::string_view file);
    // A sickness whose remedy has no item record could never be cured.
    std::optional<SettingsError> CheckRemedies() const;

    std::filesystem::path folder;
    std::map<std::string, std::string, std::less<>> texts;
};

}  // namespace content
