/*
 * Turns two JSON files into checked lists of cars and clothes, held in one shared object. Each
 * parser works through a small checker that remembers the first problem and its field path, and
 * fills a local list that replaces the caller's only at the end. Loading handles the files
 * separately, so a bad one leaves the other usable. Call LoadShared first, then
 * CheckSharedTemplates once the templates exist; both change the lists that Shared hands out by
 * const reference, so references to their elements must not be kept across those calls.
 */
#include "content/city/shops/ShopSettings.h"

#include <nlohmann/json.hpp>

#include <climits>
#include <fstream>
#include <set>
#include <sstream>

#include "city/core/CityPrefs.h"
#include "platform/core/Log.h"
#include "platform/scene/Template.h"

namespace content::city {
namespace {

using Json = nlohmann::json;

// The first problem of a file, with the path of the field it is in.
struct Problem {
    // A view, not a copy: the file name must outlive this object. Errors copy it into a string of
    // their own.
    std::string_view file;
    std::optional<SettingsError> error;
    // Returns false so that a check can report and fail in one statement. A later failure never
    // replaces the first one.
    bool Fail(std::string field, std::string reason) {
        if (!error) error = SettingsError{std::string(file), std::move(field), std::move(reason)};
        return false;
    }
    // For the parsers, which return the error itself rather than a bool.
    std::optional<SettingsError> Error(std::string field, std::string reason) {
        Fail(std::move(field), std::move(reason));
        return error;
    }
    // `j` is an object whose members are exactly `fields`.
    bool Fields(const Json& j, const std::string& path, std::initializer_list<std::string_view> fields) {
        // Unknown members are looked for before missing ones, so a misspelt "prise" is reported as
        // unknown rather than "price" as missing. An empty path means the root, whose members are
        // named without a leading dot.
        if (!j.is_object()) return Fail(path, "must be an object");
        for (const auto& [key, value] : j.items()) {
            bool known = false;
            for (std::string_view f : fields) known = known || f == key;
            if (!known) return Fail(path.empty() ? key : path + "." + key, "is not a known field");
        }
        for (std::string_view f : fields)
            if (!j.contains(std::string(f))) return Fail(path.empty() ? std::string(f) : path + "." + std::string(f), "is missing");
        return true;
    }
    bool Text(const Json& j, const std::string& path, std::string& out) {
        if (!j.is_string()) return Fail(path, "must be a string");
        out = j.get<std::string>();
        if (out.empty()) return Fail(path, "must not be empty");
        return true;
    }
    bool WholeNumber(const Json& j, const std::string& path, int& out, int min) {
        // The JSON type decides, not the value: 3.0 is stored as a float and is refused.
        if (!j.is_number_integer()) return Fail(path, "must be a whole number");
        // An unsigned value is compared as unsigned, because one above the range of long long
        // would turn negative in the signed read and get a misleading message. After both bounds
        // are checked, the narrowing to int cannot lose anything.
        if (j.is_number_unsigned() ? j.get<unsigned long long>() > static_cast<unsigned long long>(INT_MAX)
                                   : j.get<long long>() > INT_MAX)
            return Fail(path, "is too large");
        if (j.get<long long>() < min) return Fail(path, "must be at least " + std::to_string(min));
        out = j.get<int>();
        return true;
    }
    std::optional<Json> Parse(std::string_view text) {
        try {
            return Json::parse(text.begin(), text.end());
        } catch (const Json::parse_error& e) {
            // The field stays empty because a syntax error belongs to the whole file; the parser's
            // own message tells the position.
            Fail("", std::string("is not valid JSON: ") + e.what());
            return std::nullopt;
        }
    }
};

// A car's name is the key of owning it, so it must not be a key the city keeps anything else in.
bool IsCityKey(const std::string& name) {
    using namespace CityPrefs;
    for (const Key& k : {GameVersionCode, FirstScene, FirstTime, FirstSceneName, Day, Start, IsDay, CityStart,
                         ShowHospitalAnimation, PlayerMoney, Mard, Mard1, Mard2, Mard3, NewGame, Cars, Color, CurrentXP,
                         Mission, Ashxar})
        if (k.name == name) return true;
    // These two are refused as prefixes, so "Clothes Van" fails while "My Clothes" passes.
    return name.rfind("Clothes", 0) == 0 || name.rfind("Mission", 0) == 0;
}

// Only a failure to open returns false, and then `out` is untouched. An empty file counts as read
// and is refused later by the JSON parser.
bool ReadFile(const std::filesystem::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

// Created on first use and writable only from this source file; callers elsewhere get it through
// Shared, as const.
ShopSettings& SharedSettings() {
    static ShopSettings settings;
    return settings;
}

}  // namespace

std::optional<SettingsError> ShopSettings::ParseCars(std::string_view file, std::string_view text, std::vector<CarInfo>& out) {
    Problem p{file, {}};
    const auto root = p.Parse(text);
    // Fields has to pass before the lookup below: indexing a const JSON object with a missing key
    // is undefined behaviour in nlohmann::json.
    if (!root || !p.Fields(*root, "", {"cars"})) return p.error;
    const Json& list = (*root)["cars"];
    if (!list.is_array()) return p.Error("cars", "must be an array");
    if (list.empty()) return p.Error("cars", "must hold at least one car");
    std::vector<CarInfo> cars;
    std::set<std::string> names;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string path = "cars[" + std::to_string(i) + "]";
        CarInfo car;
        // The order of this chain matters: Fields proves that the three members exist before they
        // are indexed, and the first failure stops the rest.
        if (!p.Fields(list[i], path, {"id", "nameCar", "price"}) || !p.WholeNumber(list[i]["id"], path + ".id", car.id, 0) ||
            !p.Text(list[i]["nameCar"], path + ".nameCar", car.nameCar) ||
            !p.WholeNumber(list[i]["price"], path + ".price", car.price, 0))
            return p.error;
        // The tiles find their car by their place, and "Cars" holds the id: the two must agree.
        if (car.id != static_cast<int>(i)) return p.Error(path + ".id", "must equal its place in the list, " + std::to_string(i));
        // The set's insert reports false for a name it already holds. The comparison is exact, so
        // names differing only in case count as different.
        if (!names.insert(car.nameCar).second)
            return p.Error(path + ".nameCar", "\"" + car.nameCar + "\" is the name of an earlier car (names are the keys of owning them)");
        if (IsCityKey(car.nameCar))
            return p.Error(path + ".nameCar", "\"" + car.nameCar + "\" is a key the city saves something else under");
        cars.push_back(std::move(car));
    }
    out = std::move(cars);
    return std::nullopt;
}

std::optional<SettingsError> ShopSettings::ParseClothes(std::string_view file, std::string_view text,
                                                        std::array<std::vector<std::string>, ClothesDataBase::kSlots>& out) {
    static constexpr const char* kSlotNames[ClothesDataBase::kSlots] = {"Head", "Torso", "Pants", "Shoes"};
    Problem p{file, {}};
    const auto root = p.Parse(text);
    if (!root || !p.Fields(*root, "", {"slots"})) return p.error;
    const Json& slots = (*root)["slots"];
    // The exact count is needed before the loop, which uses the slot index on both kSlotNames and
    // the fixed-size `clothes`.
    if (!slots.is_array() || slots.size() != ClothesDataBase::kSlots)
        return p.Error("slots", "must be an array of the four slots Head, Torso, Pants and Shoes");
    std::array<std::vector<std::string>, ClothesDataBase::kSlots> clothes;
    for (std::size_t s = 0; s < slots.size(); ++s) {
        const std::string path = "slots[" + std::to_string(s) + "]";
        std::string name;
        if (!p.Fields(slots[s], path, {"slot", "items"}) || !p.Text(slots[s]["slot"], path + ".slot", name)) return p.error;
        if (name != kSlotNames[s]) return p.Error(path + ".slot", "must be \"" + std::string(kSlotNames[s]) + "\" (the slots keep their order)");
        const Json& items = slots[s]["items"];
        if (!items.is_array() || items.empty()) return p.Error(path + ".items", "must be an array of at least one template name");
        for (std::size_t i = 0; i < items.size(); ++i) {
            std::string item;
            const std::string itemPath = path + ".items[" + std::to_string(i) + "]";
            if (!p.Text(items[i], itemPath, item)) return p.error;
            // Only the current slot is searched, so the same template may appear in two different
            // slots.
            for (const std::string& earlier : clothes[s])
                if (earlier == item) return p.Error(itemPath, "\"" + item + "\" is already in this slot");
            clothes[s].push_back(std::move(item));
        }
    }
    out = std::move(clothes);
    return std::nullopt;
}

std::vector<SettingsError> ShopSettings::Load(const std::filesystem::path& folder) {
    std::vector<SettingsError> errors;
    auto loadOne = [&](std::string_view name, auto parse, auto& list) {
        // Emptied before reading, so that a failed reload leaves nothing from an earlier load. The
        // parsers alone would keep the old list.
        list = {};
        std::string text;
        if (!ReadFile(folder / name, text)) {
            errors.push_back({std::string(name), "", "cannot be read from " + (folder / name).string()});
            return;
        }
        // A parser stops at its first problem, so each file adds at most one error here.
        if (auto error = parse(name, text, list)) errors.push_back(*error);
    };
    loadOne(kCarsFile, &ShopSettings::ParseCars, cars);
    loadOne(kClothesFile, &ShopSettings::ParseClothes, clothes);
    for (const auto& e : errors) engine::Log::Error(e.Message());
    return errors;
}

// Lists left empty by a failed load pass without a second error. At most one error is added for
// the cars and one for the clothes.
std::vector<SettingsError> ShopSettings::CheckTemplates(const std::function<std::string(int carId)>& carTemplate) {
    std::vector<SettingsError> errors;
    for (std::size_t i = 0; i < cars.size(); ++i) {
        const std::string model = carTemplate(cars[i].id);
        if (!engine::Templates::Exists(model)) {
            // The message is built while the car still exists; clearing the list then destroys it,
            // so the loop must end at once.
            errors.push_back({std::string(kCarsFile), "cars[" + std::to_string(i) + "].id",
                              "car " + std::to_string(cars[i].id) + " has no model (no template \"" + model + "\")"});
            cars.clear();
            break;
        }
    }
    // A lambda called on the spot, so that one return leaves both loops. The error holds its own
    // copy of the item name and stays valid when the lists are cleared below.
    const auto missingItem = [this]() -> std::optional<SettingsError> {
        for (std::size_t s = 0; s < clothes.size(); ++s)
            for (std::size_t i = 0; i < clothes[s].size(); ++i)
                if (!engine::Templates::Exists(clothes[s][i]))
                    return SettingsError{std::string(kClothesFile), "slots[" + std::to_string(s) + "].items[" + std::to_string(i) + "]",
                                         "no template is named \"" + clothes[s][i] + "\""};
        return std::nullopt;
    }();
    if (missingItem) {
        errors.push_back(*missingItem);
        // One unknown item empties all the slots, not just its own.
        clothes = {};
    }
    for (const auto& e : errors) engine::Log::Error(e.Message());
    return errors;
}

const ShopSettings& ShopSettings::Shared() { return SharedSettings(); }

std::vector<SettingsError> ShopSettings::LoadShared(const std::filesystem::path& folder) { return SharedSettings().Load(folder); }

std::vector<SettingsError> ShopSettings::CheckSharedTemplates(const std::function<std::string(int carId)>& carTemplate) {
    return SharedSettings().CheckTemplates(carTemplate);
}

}  // namespace content::city
