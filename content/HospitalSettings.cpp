/*
 * Turns the hospital's JSON settings files into typed databases and refuses a file at its first
 * bad field, naming the path to it. Load and Reload read a file's text and hand it to Parse, which
 * picks the parser by file name. The parser walks the JSON through a Reader into a local database,
 * and moves that into the settings only if the Reader holds no error. CheckRemedies then compares
 * sicknesses with items, which no single parser can do. The accepted texts are kept beside the
 * databases, and Changes compares two texts value by value. One shared instance serves the game;
 * it is empty until LoadShared fills it.
 */
#include "content/HospitalSettings.h"

#include <nlohmann/json.hpp>

#include <climits>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <set>
#include <sstream>

#include "hospital/actors/upgrades/CharacterStrengthUpgrade.h"
#include "hospital/actors/upgrades/MovementSpeedUpgrade.h"
#include "hospital/actors/upgrades/NurseMovementSpeedUpgrade.h"
#include "hospital/actors/upgrades/PickUpSpeedUpgrade.h"
#include "platform/app/AssetFolder.h"
#include "platform/core/Log.h"

namespace content {
namespace {
using Json = nlohmann::json;

// The root's path is empty, so Join("", "levels") gives "levels" with no leading dot, and
// Join("levels[0]", "id") gives "levels[0].id".
std::string Join(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}
// Positions count from 0, as in the JSON array: Index("levels", 2) is "levels[2]".
std::string Index(const std::string& path, std::size_t i) {
    return path + "[" + std::to_string(i) + "]";
}

// Reads fields with their path, keeping the first problem found.
class Reader {
public:
    // The name is copied into a string, so the Reader does not depend on the caller's view staying
    // alive.
    explicit Reader(std::string_view file) : file(file) {}

    // Doubles as the stop flag: the parsers' loops test it before each entry, and a database is
    // handed over only while it is empty.
    std::optional<SettingsError> error;

    // Returns false whatever happens, so a reader can write "return Fail(...)" and a chain of &&
    // stops there. A later failure does not replace the first, which is the one nearest the cause.
    bool Fail(std::string field, std::string reason) {
        if (!error) {
            error = SettingsError{file, std::move(field), std::move(reason)};
        }
        return false;
    }

    // An object with exactly the known members (a stray one is most likely a misspelt field).
    bool Object(const Json& j, const std::string& path, std::initializer_list<std::string_view> known) {
        // Refuses stray members only. A known field that is absent passes here and is reported by
        // Member when it is read, which is how optional fields stay possible.
        if (!j.is_object()) {
            return Fail(path, "must be an object");
        }
        // This JSON type keeps members sorted by key, so with two stray fields the alphabetically
        // first is reported, not the first in the text.
        for (const auto& [key, value] : j.items()) {
            bool ok = false;
            for (std::string_view k : known) {
                ok = ok || k == key;
            }
            if (!ok) {
                return Fail(Join(path, key), "is not a known field");
            }
        }
        return true;
    }

    // Gives a pointer into the parsed document, good only while that document lives. Null means
    // the error has been recorded, so callers just return.
    const Json* Member(const Json& obj, const std::string& path, std::string_view key) {
        auto it = obj.find(std::string(key));
        if (it == obj.end()) {
            Fail(Join(path, key), "is missing");
            return nullptr;
        }
        return &*it;
    }

    // On failure out keeps its old value. min is inclusive, and left out it admits the whole range
    // of int.
    bool Int(const Json& obj, const std::string& path, std::string_view key, int& out, int min = INT_MIN) {
        const Json* v = Member(obj, path, key);
        return v && IntValue(*v, Join(path, key), out, min);
    }

    // Split from Int so that a bare array element, such as a table's price, gets the same checks
    // as a named member.
    bool IntValue(const Json& v, const std::string& path, int& out, int min = INT_MIN) {
        // True for signed and unsigned whole numbers. 5.0 is stored as a floating-point number and
        // is refused, even though its value is whole.
        if (!v.is_number_integer()) {
            return Fail(path, "must be a whole number");
        }
        // An unsigned number above the range of long long turns negative here, so value cannot be
        // relied on until the unsigned test below has passed.
        const auto value = v.get<long long>();
        // Without this test 18446744073709551615 would arrive as -1, pass the "too large" test and
        // be blamed for being below min, or be accepted where no min is given.
        if (v.is_number_unsigned() &&
            v.get<unsigned long long>() > static_cast<unsigned long long>(INT_MAX)) {
            return Fail(path, "is too large");
        }
        if (value > INT_MAX) {
            return Fail(path, "is too large");
        }
        // min is itself an int, so a value that passes this and the upper test fits the cast
        // below.
        if (value < min) {
            return Fail(path, "must be at least " + std::to_string(min));
        }
        out = static_cast<int>(value);
        return true;
    }

    // Accepts whole numbers as well as fractions. min is inclusive: with 0 a plain 0 passes, so a
    // field that must be above 0 needs a further test by its caller.
    bool Float(const Json& obj, const std::string& path, std::string_view key, float& out, float min) {
        const Json* v = Member(obj, path, key);
        if (!v) {
            return false;
        }
        if (!v->is_number()) {
            return Fail(Join(path, key), "must be a number");
        }
        const double value = v->get<double>();
        if (!std::isfinite(value) || value < min) {
            // A stream prints the limit briefly, as "0", where std::to_string would give
            // "0.000000".
            std::ostringstream s;
            s << "must be at least " << min;
            return Fail(Join(path, key), s.str());
        }
        out = static_cast<float>(value);
        return true;
    }

    // Asks without recording an error, for optional fields: "!Has || read" passes when the field
    // is absent but still fails when it is present and malformed. A field set to null counts as
    // present, so its type check refuses it.
    bool Has(const Json& obj, std::string_view key) const { return obj.contains(std::string(key)); }

    // Takes only true and false; 0, 1 and "true" in quotes are refused.
    bool Bool(const Json& obj, const std::string& path, std::string_view key, bool& out) {
        const Json* v = Member(obj, path, key);
        if (!v) {
            return false;
        }
        if (!v->is_boolean()) {
            return Fail(Join(path, key), "must be true or false");
        }
        out = v->get<bool>();
        return true;
    }

    // Empty text is refused too, so an optional string is left out of the file rather than written
    // as "".
    bool String(const Json& obj, const std::string& path, std::string_view key, std::string& out) {
        const Json* v = Member(obj, path, key);
        if (!v) {
            return false;
        }
        return StringValue(*v, Join(path, key), out);
    }

    bool StringValue(const Json& v, const std::string& path, std::string& out) {
        if (!v.is_string()) {
            return Fail(path, "must be a string");
        }
        // Written before the test for emptiness, so unlike the number readers this one can change
        // out and still fail. Callers drop the record in that case.
        out = v.get<std::string>();
        if (out.empty()) {
            return Fail(path, "must not be empty");
        }
        return true;
    }

    // Reads an enumerator by its name. The allowed list decides what a settings file may use, and
    // it also supplies the choices printed in the error.
    template <class E>
    bool Enum(const Json& obj, const std::string& path, std::string_view key, E& out,
              std::initializer_list<E> allowed) {
        const Json* v = Member(obj, path, key);
        if (!v) {
            return false;
        }
        if (!v->is_string()) {
            return Fail(Join(path, key), "must be a string naming one of " + Names(allowed));
        }
        const std::string text = v->get<std::string>();
        // Starts at the zero enumerator, which may itself be in the allowed list; ok must
        // therefore be tested as well, or an unknown name could pass as that value.
        E value{};
        bool ok = TryParseEnum(text, value);
        bool isAllowed = false;
        // A name that parses can still be refused here, when its value is not one that this field
        // takes.
        for (E a : allowed) {
            isAllowed = isAllowed || a == value;
        }
        if (!ok || !isAllowed) {
            return Fail(Join(path, key), "\"" + text + "\" is not one of " + Names(allowed));
        }
        out = value;
        return true;
    }

    // Null means failure with the error recorded. An empty array is returned as a valid pointer
    // when nonEmpty is false, so the callers' loops test the pointer and then simply run zero
    // times.
    const Json* Array(const Json& obj, const std::string& path, std::string_view key, bool nonEmpty) {
        const Json* v = Member(obj, path, key);
        if (!v) {
            return nullptr;
        }
        if (!v->is_array()) {
            Fail(Join(path, key), "must be an array");
            return nullptr;
        }
        if (nonEmpty && v->empty()) {
            Fail(Join(path, key), "must hold at least one entry");
            return nullptr;
        }
        return v;
    }

    // Remembers a key; a repeated one fails naming where it first appeared.
    template <class K>
    bool Unique(std::vector<std::pair<K, std::string>>& seen, K key, const std::string& path) {
        // A plain search from the start is enough for lists of this size, and needs neither a hash
        // nor an order for K.
        for (const auto& [k, where] : seen) {
            if (k == key) {
                return Fail(path, "repeats the value of " + where);
            }
        }
        // Keeps the path with the key, so that ids 1, 2, 1 fail as "levels[2].id" repeating the
        // value of "levels[0].id".
        seen.emplace_back(key, path);
        return true;
    }

private:
    // Joins the names with ", " for the error texts, in the order of the allowed list; the first
    // gets no separator.
    template <class E>
    static std::string Names(std::initializer_list<E> allowed) {
        std::string s;
        for (E a : allowed) {
            s += (s.empty() ? "" : ", ") + std::string(EnumName(a));
        }
        return s;
    }

    // Copied into the error by Fail, so the error can outlive the Reader.
    std::string file;
};

std::optional<Json> ParseText(Reader& r, std::string_view text) {
    // The parse_error handler has to come first: it derives from Json::exception, and the broader
    // handler would otherwise catch it and lose the position that its text gives.
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        // The empty field says that the file as a whole is at fault; Message then leaves the field
        // out.
        r.Fail("", std::string("is not valid JSON: ") + e.what());
        return std::nullopt;
    } catch (const Json::exception&) {
        // The parser's other refusal: a number too large for a double (1e999).
        r.Fail("", "is not valid JSON: it holds a number too large to read");
        return std::nullopt;
    }
}

// The values a settings file may name. An enumerator added to the type is refused in the files
// until it is listed here, and the same goes for the lists below.
constexpr std::initializer_list<Tarvel::Item::Type> kItemTypes = {
    Tarvel::Item::Type::Soap, Tarvel::Item::Type::Injection, Tarvel::Item::Type::Pill};
constexpr std::initializer_list<Tarvel::Animal::Type> kAnimalTypes = {
    Tarvel::Animal::Type::Cat_01, Tarvel::Animal::Type::Cat_02, Tarvel::Animal::Type::Cat_03,
    Tarvel::Animal::Type::Cat_04, Tarvel::Animal::Type::Cat_05};
constexpr std::initializer_list<Tarvel::SicknessType> kSicknessTypes = {
    Tarvel::SicknessType::Dirt, Tarvel::SicknessType::Infection, Tarvel::SicknessType::Temperature};
constexpr std::initializer_list<Tarvel::Currency::Type> kCurrencyTypes = {Tarvel::Currency::Type::Money};
// None is left out, so no upgrade can be read with that type. A kind added here also needs a case
// in ParseUpgrades: without one its upgrade stays null, and the loop there ends with no error
// recorded.
constexpr std::initializer_list<Tarvel::UpgradeType> kUpgradeTypes = {
    Tarvel::UpgradeType::PlayerMovementSpeed, Tarvel::UpgradeType::PlayerStrength,
    Tarvel::UpgradeType::PlayerPickUpTime, Tarvel::UpgradeType::NurseSpeed};

// The fields every stage has; all but the price may be left out.
bool ReadBaseStage(Reader& r, const Json& e, const std::string& path,
                   Tarvel::Upgrades::BaseUpgradeStage& stage) {
    // The one required field; 0 is a valid price.
    if (!r.Int(e, path, "price", stage.price, 0)) {
        return false;
    }
    // When the field is absent the stage keeps the default it was built with. The other optional
    // fields below work the same way.
    if (r.Has(e, "currencyType") && !r.Enum(e, path, "currencyType", stage.currencyType, kCurrencyTypes)) {
        return false;
    }
    if (r.Has(e, "previewSprite") && !r.String(e, path, "previewSprite", stage.previewSprite)) {
        return false;
    }
    if (r.Has(e, "isPremium") && !r.Bool(e, path, "isPremium", stage.isPremium)) {
        return false;
    }
    // Read whether or not isPremium is set; neither field requires the other.
    if (r.Has(e, "premiumPreviewSprite") &&
        !r.String(e, path, "premiumPreviewSprite", stage.premiumPreviewSprite)) {
        return false;
    }
    return true;
}

// Reads the stages of one upgrade kind with its own fields.
template <class TUpgrade, class ReadFields>
std::shared_ptr<Tarvel::Upgrades::BaseUpgrade> ReadStages(Reader& r, const Json& stages,
                                                          const std::string& path,
                                                          std::initializer_list<std::string_view> fields,
                                                          ReadFields readFields) {
    auto upgrade = std::make_shared<TUpgrade>();
    // Stages keep the order of the file, so stage i of the upgrade is entry i of the array.
    for (std::size_t i = 0; i < stages.size() && !r.error; ++i) {
        const Json& e = stages[i];
        const std::string stagePath = Index(path, i);
        // Checked by hand instead of through Reader::Object, because the known fields come in two
        // lists: those shared by the stages and those of this kind of upgrade.
        if (!e.is_object()) {
            r.Fail(stagePath, "must be an object");
            break;
        }
        for (const auto& [key, value] : e.items()) {
            bool known = false;
            for (std::string_view k :
                 {"price", "currencyType", "previewSprite", "isPremium", "premiumPreviewSprite"}) {
                known = known || k == key;
            }
            for (std::string_view k : fields) {
                known = known || k == key;
            }
            if (!known) {
                r.Fail(Join(stagePath, key), "is not a known field");
                // Leaves only the loop over the fields. The error test below then keeps the stage
                // from being read, and the outer loop stops on its own condition.
                break;
            }
        }
        // The stage type comes from the upgrade's own vector, so one template serves kinds whose
        // stages have different fields. It starts with its defaults, which the optional fields
        // rely on.
        typename decltype(upgrade->upgrades)::value_type stage;
        if (!r.error && ReadBaseStage(r, e, stagePath, stage) && readFields(e, stagePath, stage)) {
            upgrade->upgrades.push_back(std::move(stage));
        }
    }
    // Handed back even after a failure, then holding only the stages read so far; the caller must
    // look at r.error before using it.
    return upgrade;
}

// False means that the file could not be opened or read; the caller words the error, since it
// knows the file's name and folder.
bool ReadFile(const std::filesystem::path& path, std::string& out) {
    // Binary mode keeps the bytes as they are, without line-end translation, so the stored text
    // matches the file.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream s;
    // For an empty file this sets the fail state of s, not of in, so the read counts as successful
    // with empty text. The JSON parser then refuses it.
    s << in.rdbuf();
    out = s.str();
    return static_cast<bool>(in) || in.eof();
}
}  // namespace

// With a field it reads "[Settings]: zones.json: zones[0].price: is missing"; without one the
// field and its colon drop out and the reason follows the file name.
std::string SettingsError::Message() const {
    return "[Settings]: " + file + (field.empty() ? "" : ": " + field) + ": " + reason;
}

// Replaces out as a whole or leaves it alone: entries gather in a local database that is moved
// over only when the file has no error. The other parsers keep the same rule.
std::optional<SettingsError> HospitalSettings::ParseLevels(std::string_view file, std::string_view text,
                                                           Tarvel::LevelSystem::LevelsDatabase& out) {
    Reader r(file);
    const auto root = ParseText(r, text);
    // Either way the error is already recorded: ParseText fails before it returns nothing, and
    // Object fails before it returns false.
    if (!root || !r.Object(*root, "", {"levels"})) {
        return r.error;
    }
    Tarvel::LevelSystem::LevelsDatabase db;
    std::vector<std::pair<int, std::string>> ids;
    const Json* levels = r.Array(*root, "", "levels", true);
    for (std::size_t i = 0; levels && i < levels->size() && !r.error; ++i) {
        const Json& e = (*levels)[i];
        const std::string path = Index("levels", i);
        Tarvel::LevelSystem::LevelData level;
        // The order matters: Object makes sure there are members to look up, and Unique needs the
        // id that Int has just read. The chain stops at the first failure, so the level is added
        // only when complete.
        if (r.Object(e, path, {"id", "levelName"}) && r.Int(e, path, "id", level.id, 0) &&
            r.Unique(ids, level.id, Join(path, "id")) && r.String(e, path, "levelName", level.levelName)) {
            db.levels.push_back(std::move(level));
        }
    }
    if (r.error) {
        return r.error;
    }
    out = std::move(db);
    return std::nullopt;
}

std::optional<SettingsError> HospitalSettings::ParseItems(std::string_view file, std::string_view text,
                                                          Tarvel::ItemsDatabase& out) {
    Reader r(file);
    const auto root = ParseText(r, text);
    if (!root || !r.Object(*root, "", {"items"})) {
        return r.error;
    }
    Tarvel::ItemsDatabase db;
    // One record per item type: a second entry for the same type is refused, so a lookup by type
    // has one answer.
    std::vector<std::pair<Tarvel::Item::Type, std::string>> types;
    const Json* items = r.Array(*root, "", "items", true);
    for (std::size_t i = 0; items && i < items->size() && !r.error; ++i) {
        const Json& e = (*items)[i];
        const std::string path = Index("items", i);
        Tarvel::Item item;
        // Only the names of the icon and the model are taken; nothing here checks that they exist.
        // A modelHeight of 0 is accepted.
        if (r.Object(e, path, {"itemType", "icon", "model", "modelHeight"}) &&
            r.Enum(e, path, "itemType", item.itemType, kItemTypes) &&
            r.Unique(types, item.itemType, Join(path, "itemType")) && r.String(e, path, "icon", item.icon) &&
            r.String(e, path, "model", item.model.name) &&
            r.Float(e, path, "modelHeight", item.modelHeight, 0.0f)) {
            db.items.push_back(std::move(item));
        }
    }
    if (r.error) {
        return r.error;
    }
    out = std::move(db);
    return std::nullopt;
}

std::optional<SettingsError> HospitalSettings::ParseSicknesses(std::string_view file, std::string_view text,
                                                               Tarvel::SicknessDatabase& out) {
    Reader r(file);
    const auto root = ParseText(r, text);
    if (!root || !r.Object(*root, "", {"sicknesses"})) {
        return r.error;
    }
    Tarvel::SicknessDatabase db;
    std::vector<std::pair<Tarvel::SicknessType, std::string>> types;
    const Json* list = r.Array(*root, "", "sicknesses", true);
    for (std::size_t i = 0; list && i < list->size() && !r.error; ++i) {
        const Json& e = (*list)[i];
        const std::string path = Index("sicknesses", i);
        Tarvel::Sickness sickness;
        // Written as a chain of failures because nested lists follow. Leaving the loop is enough,
        // since whichever reader failed has recorded the error.
        if (!r.Object(
                e, path,
                {"sicknessType", "requiredItem", "sicknessParticleObject", "sicknessBehavioursOverride"}) ||
            !r.Enum(e, path, "sicknessType", sickness.sicknessType, kSicknessTypes) ||
            !r.Unique(types, sickness.sicknessType, Join(path, "sicknessType")) ||
            !r.Enum(e, path, "requiredItem", sickness.requiredItem, kItemTypes) ||
            !r.String(e, path, "sicknessParticleObject", sickness.sicknessParticleObject.name)) {
            break;
        }
        const std::string casesPath = Join(path, "sicknessBehavioursOverride");
        const Json* cases = r.Array(e, path, "sicknessBehavioursOverride", true);
        // Made afresh for each sickness, so the same cat may appear under several sicknesses but
        // only once within one.
        std::vector<std::pair<Tarvel::Animal::Type, std::string>> animalTypes;
        for (std::size_t c = 0; cases && c < cases->size() && !r.error; ++c) {
            const Json& ce = (*cases)[c];
            const std::string casePath = Index(casesPath, c);
            Tarvel::Sickness::AnimalBehaviourCase look;
            if (!r.Object(ce, casePath, {"animalType", "sicknessBehaviours"}) ||
                !r.Enum(ce, casePath, "animalType", look.animalType, kAnimalTypes) ||
                !r.Unique(animalTypes, look.animalType, Join(casePath, "animalType"))) {
                break;
            }
            const Json* looks = r.Array(ce, casePath, "sicknessBehaviours", true);
            // The entries are bare strings, each the name of a template; a name may be repeated.
            for (std::size_t l = 0; looks && l < looks->size() && !r.error; ++l) {
                engine::Template t;
                if (r.StringValue((*looks)[l], Index(Join(casePath, "sicknessBehaviours"), l), t.name)) {
                    look.sicknessBehaviours.push_back(std::move(t));
                }
            }
            // May add a half-read case when a look failed. The error is set by then, so the whole
            // local database is dropped below.
            sickness.sicknessBehavioursOverride.push_back(std::move(look));
        }
        db.sicknesses.push_back(std::move(sickness));
    }
    if (r.error) {
        return r.error;
    }
    out = std::move(db);
    return std::nullopt;
}

std::optional<SettingsError> HospitalSettings::ParseAnimals(std::string_view file, std::string_view text,
                                                            Tarvel::AnimalsDatabase& out) {
    Reader r(file);
    const auto root = ParseText(r, text);
    if (!root || !r.Object(*root, "", {"animals", "visitorTemplates"})) {
        return r.error;
    }
    Tarvel::AnimalsDatabase db;
    std::vector<std::pair<Tarvel::Animal::Type, std::string>> types;
    const Json* animals = r.Array(*root, "", "animals", true);
    for (std::size_t i = 0; animals && i < animals->size() && !r.error; ++i) {
        const Json& e = (*animals)[i];
        const std::string path = Index("animals", i);
        Tarvel::Animal animal;
        // carryingHeight passes two tests: Float refuses what is below 0, and the extra one
        // refuses 0 itself. A rewardAmount of 0 is accepted.
        if (r.Object(e, path,
                     {"animalType", "templateObject", "carryingHeight", "rewardType", "rewardAmount"}) &&
            r.Enum(e, path, "animalType", animal.animalType, kAnimalTypes) &&
            r.Unique(types, animal.animalType, Join(path, "animalType")) &&
            r.String(e, path, "templateObject", animal.templateObject.name) &&
            r.Float(e, path, "carryingHeight", animal.carryingHeight, 0.0f) &&
            // A cat of no height would sit inside the one below it in every stack.
            (animal.carryingHeight > 0.0f || r.Fail(Join(path, "carryingHeight"), "must be more than 0")) &&
            r.Enum(e, path, "rewardType", animal.rewardType, kCurrencyTypes) &&
            r.Int(e, path, "rewardAmount", animal.rewardAmount, 0)) {
            db.animals.push_back(std::move(animal));
        }
    }
    // Not read once an animal has failed, as its outcome could no longer change the result. The
    // list must hold at least one name.
    const Json* visitors = r.error ? nullptr : r.Array(*root, "", "visitorTemplates", true);
    for (std::size_t i = 0; visitors && i < visitors->size() && !r.error; ++i) {
        engine::Template t;
        // Only the text is checked. Whether a template of that name exists is settled when the
        // main scene is built, which drops the names that are not registered.
        if (r.StringValue((*visitors)[i], Index("visitorTemplates", i), t.name)) {
            db.visitorTemplates.push_back(std::move(t));
        }
    }
    if (r.error) {
        return r.error;
    }
    out = std::move(db);
    return std::nullopt;
}

std::optional<SettingsError> HospitalSettings::ParseUpgrades(std::string_view file, std::string_view text,
                                                             Tarvel::Upgrades::UpgradesDatabase& out) {
    namespace U = Tarvel::Upgrades;
    Reader r(file);
    const auto root = ParseText(r, text);
    if (!root || !r.Object(*root, "", {"upgrades"})) {
        return r.error;
    }
    U::UpgradesDatabase db;
    // One entry per upgrade kind, so the stages of a kind cannot be split over two entries.
    std::vector<std::pair<Tarvel::UpgradeType, std::string>> types;
    const Json* list = r.Array(*root, "", "upgrades", true);
    for (std::size_t i = 0; list && i < list->size() && !r.error; ++i) {
        const Json& e = (*list)[i];
        const std::string path = Index("upgrades", i);
        // Title, icon and type are read into locals because the upgrade object can be made only
        // once its kind is known.
        Tarvel::UpgradeType type{};
        std::string title, icon;
        if (!r.Object(e, path, {"upgradeType", "title", "icon", "stages"}) ||
            !r.Enum(e, path, "upgradeType", type, kUpgradeTypes) ||
            !r.Unique(types, type, Join(path, "upgradeType")) || !r.String(e, path, "title", title) ||
            !r.String(e, path, "icon", icon)) {
            break;
        }
        const Json* stages = r.Array(e, path, "stages", true);
        if (!stages) {
            break;
        }
        const std::string stagesPath = Join(path, "stages");
        std::shared_ptr<U::BaseUpgrade> upgrade;
        // Each case names the upgrade class, the extra fields its stages may have and a reader for
        // them. A field must stand in both the list and the reader: one missing from the list is
        // refused as unknown.
        switch (type) {
            case Tarvel::UpgradeType::PlayerMovementSpeed:
                upgrade = ReadStages<U::MovementSpeedUpgrade>(
                    r, *stages, stagesPath, {"playerMovementSpeed", "playerAcceleration"},
                    [&](const Json& s, const std::string& p, U::MovementSpeedStage& st) {
                        // Both fields are required, and 0 is accepted for each.
                        return r.Float(s, p, "playerMovementSpeed", st.playerMovementSpeed, 0.0f) &&
                               r.Float(s, p, "playerAcceleration", st.playerAcceleration, 0.0f);
                    });
                break;
            case Tarvel::UpgradeType::PlayerStrength:
                upgrade = ReadStages<U::CharacterStrengthUpgrade>(
                    r, *stages, stagesPath, {"itemsCapacity", "animalsCapacity"},
                    [&](const Json& s, const std::string& p, U::CharacterStrengthUpgradeStage& st) {
                        // At least 1 of each, so no stage leaves the player unable to carry an
                        // item or an animal.
                        return r.Int(s, p, "itemsCapacity", st.itemsCapacity, 1) &&
                               r.Int(s, p, "animalsCapacity", st.animalsCapacity, 1);
                    });
                break;
            case Tarvel::UpgradeType::PlayerPickUpTime:
                upgrade = ReadStages<U::PickUpSpeedUpgrade>(
                    r, *stages, stagesPath, {"itemPickUpDuration", "animalPickUpDuration"},
                    [&](const Json& s, const std::string& p, U::PickUpSpeedStage& st) {
                        // Left out, a duration keeps the stage's own default.
                        return (!r.Has(s, "itemPickUpDuration") ||
                                r.Float(s, p, "itemPickUpDuration", st.itemPickUpDuration, 0.0f)) &&
                               (!r.Has(s, "animalPickUpDuration") ||
                                r.Float(s, p, "animalPickUpDuration", st.animalPickUpDuration, 0.0f));
                    });
                break;
            case Tarvel::UpgradeType::NurseSpeed:
                upgrade = ReadStages<U::NurseMovementSpeedUpgrade>(
                    r, *stages, stagesPath,
                    {"nurseMovementSpeed", "nurseAngularSpeed", "nurseAcceleration",
                     "nurseBlendTreeMultiplier"},
                    [&](const Json& s, const std::string& p, U::NurseMovementSpeedStage& st) {
                        // All four are required in each stage; none falls back to a default or to
                        // the stage before.
                        return r.Float(s, p, "nurseMovementSpeed", st.nurseMovementSpeed, 0.0f) &&
                               r.Float(s, p, "nurseAngularSpeed", st.nurseAngularSpeed, 0.0f) &&
                               r.Float(s, p, "nurseAcceleration", st.nurseAcceleration, 0.0f) &&
                               r.Float(s, p, "nurseBlendTreeMultiplier", st.nurseBlendTreeMultiplier, 0.0f);
                    });
                break;
            case Tarvel::UpgradeType::None:
                break;  // refused by the type check above
        }
        // Comes before the upgrade is filled in, both because the pointer may be null and because
        // ReadStages also returns an upgrade after a failed stage.
        if (!upgrade || r.error) {
            break;
        }
        // The common part is set here, as ReadStages knows only about stages.
        upgrade->upgradeType = type;
        upgrade->title = std::move(title);
        upgrade->icon = std::move(icon);
        db.upgrades.push_back(std::move(upgrade));
    }
    if (r.error) {
        return r.error;
    }
    out = std::move(db);
    return std::nullopt;
}

std::optional<SettingsError> HospitalSettings::ParseZones(std::string_view file, std::string_view text,
                                                          ZonesDatabase& out) {
    Reader r(file);
    const auto root = ParseText(r, text);
    if (!root || !r.Object(*root, "", {"zones"})) {
        return r.error;
    }
    ZonesDatabase db;
    // Names must differ because the level looks up a zone's record and price by name.
    std::vector<std::pair<std::string, std::string>> names;
    const Json* zones = r.Array(*root, "", "zones", true);
    for (std::size_t i = 0; zones && i < zones->size() && !r.error; ++i) {
        const Json& e = (*zones)[i];
        const std::string path = Index("zones", i);
        ZonesDatabase::ZoneRecord zone;
        // A price of 0 means that the zone is open from the start.
        if (!r.Object(e, path, {"name", "price", "nurses", "tableAreas"}) ||
            !r.String(e, path, "name", zone.name) || !r.Unique(names, zone.name, Join(path, "name")) ||
            !r.Int(e, path, "price", zone.price, 0)) {
            break;
        }
        // The field must be present but may be an empty list, for a zone without nurses. The same
        // holds for tableAreas below.
        const Json* nurses = r.Array(e, path, "nurses", false);
        for (std::size_t n = 0; nurses && n < nurses->size() && !r.error; ++n) {
            const Json& ne = (*nurses)[n];
            const std::string nursePath = Index(Join(path, "nurses"), n);
            Tarvel::NurseSettings nurse;
            // Only the preview may be left out; the nurse then keeps the default.
            if (r.Object(ne, nursePath, {"price", "title", "preview"}) &&
                r.Int(ne, nursePath, "price", nurse.price, 0) &&
                r.String(ne, nursePath, "title", nurse.title) &&
                (!r.Has(ne, "preview") || r.String(ne, nursePath, "preview", nurse.preview))) {
                zone.nurses.push_back(std::move(nurse));
            }
        }
        const Json* areas = r.error ? nullptr : r.Array(e, path, "tableAreas", false);
        // Declared per zone, so area ids need to differ only within their zone: two zones may both
        // have an area 0.
        std::vector<std::pair<int, std::string>> ids;
        for (std::size_t a = 0; areas && a < areas->size() && !r.error; ++a) {
            const Json& ae = (*areas)[a];
            const std::string areaPath = Index(Join(path, "tableAreas"), a);
            ZonesDatabase::TableAreaRecord area;
            if (!r.Object(ae, areaPath, {"id", "price", "tables"}) ||
                !r.Int(ae, areaPath, "id", area.id, 0) || !r.Unique(ids, area.id, Join(areaPath, "id")) ||
                !r.Int(ae, areaPath, "price", area.price, 0)) {
                break;
            }
            // The tables are bare prices, as in [0, 50], so a table is known by its position and
            // reordering the list moves the prices. An area needs at least one table.
            const Json* tables = r.Array(ae, areaPath, "tables", true);
            for (std::size_t t = 0; tables && t < tables->size() && !r.error; ++t) {
                int price = 0;
                if (!r.IntValue((*tables)[t], Index(Join(areaPath, "tables"), t), price, 0)) {
                    // Leaves only the loop over the tables. The area and the zone are still added
                    // to the local database, which the recorded error then discards.
                    break;
                }
                area.tables.push_back(price);
            }
            zone.tableAreas.push_back(std::move(area));
        }
        db.zones.push_back(std::move(zone));
    }
    if (r.error) {
        return r.error;
    }
    out = std::move(db);
    return std::nullopt;
}

std::optional<SettingsError> HospitalSettings::ParseCurrencies(
    std::string_view file, std::string_view text, Tarvel::CurrenciesDatabase& out,
    std::vector<std::pair<Tarvel::Currency::Type, int>>& startingAmounts) {
    // Fills two results from one file, the currencies and the amounts a new player starts with;
    // both are handed over at the end, so they cannot come from different versions of it.
    Reader r(file);
    const auto root = ParseText(r, text);
    if (!root || !r.Object(*root, "", {"currencies"})) {
        return r.error;
    }
    Tarvel::CurrenciesDatabase db;
    std::vector<std::pair<Tarvel::Currency::Type, int>> amounts;
    std::vector<std::pair<Tarvel::Currency::Type, std::string>> types;
    const Json* list = r.Array(*root, "", "currencies", true);
    for (std::size_t i = 0; list && i < list->size() && !r.error; ++i) {
        const Json& e = (*list)[i];
        const std::string path = Index("currencies", i);
        Tarvel::Currency currency;
        int starting = 0;
        // The model is optional, but displayAlways and startingAmount must be given, even when
        // false or 0.
        if (r.Object(e, path, {"currencyType", "icon", "model", "displayAlways", "startingAmount"}) &&
            r.Enum(e, path, "currencyType", currency.currencyType, kCurrencyTypes) &&
            r.Unique(types, currency.currencyType, Join(path, "currencyType")) &&
            r.String(e, path, "icon", currency.icon) &&
            (!r.Has(e, "model") || r.String(e, path, "model", currency.model.name)) &&
            r.Bool(e, path, "displayAlways", currency.displayAlways) &&
            r.Int(e, path, "startingAmount", starting, 0)) {
            // Kept apart from the currency record and keyed by type, for StartingAmount to look
            // up.
            amounts.emplace_back(currency.currencyType, starting);
            db.currencies.push_back(std::move(currency));
        }
    }
    if (r.error) {
        return r.error;
    }
    out = std::move(db);
    startingAmounts = std::move(amounts);
    return std::nullopt;
}

std::optional<SettingsError> HospitalSettings::Parse(std::string_view file, std::string_view text) {
    // Turns an exception from the JSON library into an ordinary error, so callers handle one kind
    // of failure. The databases are still untouched then, as a parser writes to them only at its
    // end.
    try {
        return ParseKnown(file, text);
    } catch (const Json::exception& e) {
        // The readers check every type before they read it; should one slip through, the file is
        // refused, never the start.
        return SettingsError{std::string(file), "", std::string("could not be read (") + e.what() + ")"};
    }
}

// Sends the text to the parser whose file name matches exactly. A new settings file needs a line
// here, one in Clear and a place in kFiles, or it is not loaded or not emptied.
std::optional<SettingsError> HospitalSettings::ParseKnown(std::string_view file, std::string_view text) {
    if (file == kLevelsFile) return ParseLevels(file, text, levelsDatabase);
    if (file == kItemsFile) return ParseItems(file, text, itemsDatabase);
    if (file == kSicknessesFile) return ParseSicknesses(file, text, sicknessDatabase);
    if (file == kAnimalsFile) return ParseAnimals(file, text, animalsDatabase);
    if (file == kUpgradesFile) return ParseUpgrades(file, text, upgradesDatabase);
    if (file == kZonesFile) return ParseZones(file, text, zonesDatabase);
    // The only file with a second result, which is why Clear empties two members for it.
    if (file == kCurrenciesFile) return ParseCurrencies(file, text, currenciesDatabase, startingAmounts);
    return SettingsError{std::string(file), "", "is not one of the hospital's settings files"};
}

// Empties what the file feeds but not its stored text; Load has cleared the texts beforehand. An
// unknown name does nothing.
void HospitalSettings::Clear(std::string_view file) {
    if (file == kLevelsFile) levelsDatabase = {};
    if (file == kItemsFile) itemsDatabase = {};
    if (file == kSicknessesFile) sicknessDatabase = {};
    if (file == kAnimalsFile) animalsDatabase = {};
    if (file == kUpgradesFile) upgradesDatabase = {};
    if (file == kZonesFile) zonesDatabase = {};
    if (file == kCurrenciesFile) {
        currenciesDatabase = {};
        startingAmounts.clear();
    }
}

std::optional<SettingsError> HospitalSettings::CheckRemedies() const {
    const auto& sicknesses = sicknessDatabase.sicknesses;
    // With no items at all the check is skipped. When the items file has failed to load, the
    // sicknesses would otherwise be blamed, and emptied, for a fault in another file.
    for (std::size_t i = 0; i < sicknesses.size() && !itemsDatabase.items.empty(); ++i) {
        bool found = false;
        for (const auto& item : itemsDatabase.items) {
            found = found || item.itemType == sicknesses[i].requiredItem;
        }
        if (!found) {
            // Reports only the first sickness without a remedy, by position, such as
            // "sicknesses[1].requiredItem".
            return SettingsError{std::string(kSicknessesFile), Index("sicknesses", i) + ".requiredItem",
                                 "names " + std::string(Tarvel::EnumName(sicknesses[i].requiredItem)) +
                                     ", which " + std::string(kItemsFile) + " has no record of"};
        }
    }
    return std::nullopt;
}

std::optional<SettingsError> HospitalSettings::Reload(std::string_view file) {
    std::string text;
    // Uses the folder that the last Load set, so Load has to come first.
    if (!ReadFile(folder / file, text)) {
        return SettingsError{std::string(file), "", "cannot be read from " + (folder / file).string()};
    }
    // The work is done on a copy, so any failure below leaves the current settings exactly as they
    // were: a bad edit costs nothing but the error.
    HospitalSettings next = *this;
    if (auto error = next.Parse(file, text)) {
        return error;
    }
    // Run for any file, not just the two it concerns. It sees the new content next to the other
    // files' current content.
    if (auto error = next.CheckRemedies()) {
        // Told against the file that was edited: an item list may have dropped a remedy.
        if (file == kItemsFile) {
            // The remedy error names the sicknesses file; here it is turned round, with the
            // original field and reason kept inside the text.
            return SettingsError{std::string(kItemsFile), "items",
                                 "has no record of an item that " + std::string(kSicknessesFile) + "'s " +
                                     error->field + " names (" + error->reason + ")"};
        }
        return error;
    }
    // Stored only after both checks, so Text gives the last accepted content and not what may now
    // be on disk. The copy then replaces these settings as a whole.
    next.texts[std::string(file)] = std::move(text);
    *this = std::move(next);
    return std::nullopt;
}

const std::string& HospitalSettings::Text(std::string_view file) const {
    // The function returns a reference, so an unknown or refused file needs an empty string that
    // outlives the call.
    static const std::string none;
    const auto it = texts.find(file);
    return it == texts.end() ? none : it->second;
}

// A currency without a record starts at 0, the same as one listed with 0.
int HospitalSettings::StartingAmount(Tarvel::Currency::Type type) const {
    for (const auto& [currency, amount] : startingAmounts) {
        if (currency == type) {
            return amount;
        }
    }
    return 0;
}

namespace {
std::string Shown(const Json& v) {
    std::string text = v.dump();
    // Text of up to 40 characters is shown whole; longer text becomes its first 37 and three dots,
    // again 40, so a large object does not flood the list.
    return text.size() > 40 ? text.substr(0, 37) + "..." : text;
}

// Every value that differs, by path; arrays by position, so a list that grew or shrank shows as
// its new length.
void Diff(const Json& a, const Json& b, const std::string& path, std::vector<std::string>& out) {
    if (a.is_object() && b.is_object()) {
        // This pass finds removed and changed members, the one below only added ones, so a key is
        // not reported twice.
        for (const auto& [key, value] : a.items()) {
            const auto it = b.find(key);
            if (it == b.end()) {
                out.push_back(Join(path, key) + " removed");
            } else {
                Diff(value, *it, Join(path, key), out);
            }
        }
        for (const auto& [key, value] : b.items()) {
            if (!a.contains(key)) {
                out.push_back(Join(path, key) + " added: " + Shown(value));
            }
        }
        return;
    }
    if (a.is_array() && b.is_array()) {
        // Compares position by position. From [1, 2] to [0, 1, 2] it reports 1 -> 0 at [0], 2 -> 1
        // at [1] and then "2 -> 3 entries"; the last element is not shown by itself.
        const std::size_t common = std::min(a.size(), b.size());
        for (std::size_t i = 0; i < common; ++i) {
            Diff(a[i], b[i], Index(path, i), out);
        }
        if (a.size() != b.size()) {
            out.push_back(path + " " + std::to_string(a.size()) + " -> " + std::to_string(b.size()) +
                          " entries");
        }
        return;
    }
    // Reached by plain values and by values of different kinds, such as a number that became an
    // object. Numbers compare by value, so 1 rewritten as 1.0 is no change.
    if (a != b) {
        out.push_back((path.empty() ? std::string("(the whole file)") : path) + " " + Shown(a) + " -> " +
                      Shown(b));
    }
}
}  // namespace

std::vector<std::string> HospitalSettings::Changes(std::string_view before, std::string_view after,
                                                   std::size_t limit) {
    // The last argument turns exceptions off: text that does not parse gives a discarded value,
    // which the call to Diff replaces with null.
    const Json a = Json::parse(before.begin(), before.end(), nullptr, false);
    const Json b = Json::parse(after.begin(), after.end(), nullptr, false);
    std::vector<std::string> out;
    // When only one text parses, the outcome is a single line for the whole file with null on the
    // other side. When neither does, the list is empty.
    Diff(a.is_discarded() ? Json() : a, b.is_discarded() ? Json() : b, "", out);
    // With a limit of 5 and 8 changes the result is 5 lines and "and 3 more", so the list can be
    // one longer than the limit.
    if (out.size() > limit) {
        const std::size_t more = out.size() - limit;
        out.resize(limit);
        out.push_back("and " + std::to_string(more) + " more");
    }
    return out;
}

std::vector<SettingsError> HospitalSettings::Load(const std::filesystem::path& from) {
    // Remembered for Reload, even when files fail below.
    folder = from;
    // A text is put back only for a file that is accepted, so a refused file has none.
    texts.clear();
    std::vector<SettingsError> errors;
    // One bad file does not stop the others: each failure is noted and the loop goes on, so a
    // single run shows the first problem of each file.
    for (std::string_view name : kFiles) {
        // A file that fails leaves its database empty rather than half-filled or stale.
        Clear(name);
        std::string text;
        if (!ReadFile(folder / name, text)) {
            errors.push_back({std::string(name), "", "cannot be read from " + (folder / name).string()});
            continue;
        }
        if (auto error = Parse(name, text)) {
            errors.push_back(*error);
            continue;
        }
        texts[std::string(name)] = std::move(text);
    }
    // Has to wait until the loop is done, since it compares two files and the order of kFiles
    // should not matter.
    if (auto error = CheckRemedies()) {
        errors.push_back(*error);
        // The sicknesses are dropped and the items kept. Reloading a corrected items file does not
        // bring them back; the sicknesses file must be reloaded too.
        sicknessDatabase = {};
        texts.erase(std::string(kSicknessesFile));
    }
    // Logged here and also returned, so a caller need not log them again.
    for (const auto& e : errors) {
        engine::Log::Error(e.Message());
    }
    return errors;
}

std::filesystem::path HospitalSettings::DefaultFolder() {
    return engine::AssetFolder::Path("settings");
}

namespace {
// Built on first use, which avoids depending on the order in which globals are set up. The
// writable reference stays inside this file; others get the const one from Shared.
HospitalSettings& SharedSettings() {
    static HospitalSettings settings;
    return settings;
}

// Starts as the default folder on the first call, even if that call comes from SetSharedFolder,
// which then overwrites it.
std::filesystem::path& SharedFolderPath() {
    static std::filesystem::path path = HospitalSettings::DefaultFolder();
    return path;
}
}  // namespace

// The reference stays good for the whole run, but LoadShared and ReplaceShared change what is
// behind it, so pointers into its databases should not be kept across them.
const HospitalSettings& HospitalSettings::Shared() {
    return SharedSettings();
}

// Reads the folder it is given and leaves SharedFolder as it is; a caller that wants the shared
// folder passes it in.
std::vector<SettingsError> HospitalSettings::LoadShared(const std::filesystem::path& from) {
    return SharedSettings().Load(from);
}

const std::filesystem::path& HospitalSettings::SharedFolder() {
    return SharedFolderPath();
}

// Sets the path only. The shared settings keep their content until LoadShared is called.
void HospitalSettings::SetSharedFolder(std::filesystem::path path) {
    SharedFolderPath() = std::move(path);
}

// Takes over the whole object, including its folder and texts, so a later Reload on it reads from
// the new one's folder.
void HospitalSettings::ReplaceShared(HospitalSettings settings) {
    SharedSettings() = std::move(settings);
}

}  // namespace content
