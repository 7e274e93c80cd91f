/*
 * Gives test runs a view into the hospital and two commands to change it. While the component is
 * enabled, HospitalState adds the wallet, zones, tables, purchase pads, pages and player to the
 * state under "hospital", and the "give" and "teleport" commands are registered. Cured animals are
 * not read from the zones: a listener on Zone::OnAnimalPaid counts them in a file-level map that
 * HospitalState reads. OnDisable undoes each registration made by OnEnable, so the two must be
 * changed together.
 */
#include "content/HospitalDebug.h"

#include <charconv>
#include <limits>
#include <map>

#include <nlohmann/json.hpp>

#include "hospital/actors/animals/AnimalBehaviour.h"
#include "hospital/actors/player/PlayerBehavior.h"
#include "hospital/actors/tutorial/TutorialController.h"
#include "hospital/core/money/CurrenciesController.h"
#include "hospital/core/tables/TableBehaviour.h"
#include "hospital/core/tables/TableZoneBehaviour.h"
#include "hospital/core/ui/UIPage.h"
#include "hospital/core/zones/MoneyStackBehaviour.h"
#include "hospital/core/zones/PurchaseAreaBehaviour.h"
#include "hospital/core/zones/Zone.h"
#include "hospital/start/Level.h"
#include "hospital/start/LevelController.h"
#include "platform/core/Excerpt.h"
#include "platform/input/DebugCommands.h"
#include "platform/input/StateRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"

namespace content {

namespace {

// Cured animals per zone id since the scene started.
std::map<int, int> curedAnimals;
// Kept from Add so that OnDisable can remove exactly this listener.
engine::Event<Tarvel::Zone*, int>::Token cureToken = 0;

// The hospital's keys; "scene", "time" and "timeScale" come with every state.
void HospitalState(nlohmann::json& state) {
    state["money"] = Tarvel::CurrenciesController::Get(Tarvel::Currency::Type::Money);
    const Tarvel::TutorialStage stage = Tarvel::TutorialController::CurrentTutorialStage();
    const std::string_view stageName = Tarvel::EnumName(stage);
    // A stage value without a name is written as its number, so the key is a string either way.
    state["tutorialStage"] = stageName.empty() ? std::to_string(static_cast<int>(stage)) : std::string(stageName);
    nlohmann::json zones = nlohmann::json::array();
    nlohmann::json tables = nlohmann::json::array();
    nlohmann::json areas = nlohmann::json::array();
    nlohmann::json work = nlohmann::json::array();
    int nurses = 0;
    int waiting = 0;
    int cured = 0;
    // Without a current level the loops are skipped, and the arrays and totals below are still
    // written, empty and zero.
    if (auto* level = Tarvel::LevelSystem::LevelController::CurrentLevel()) {
        for (const auto& zone : level->Zones()) {
            if (!zone) continue;
            zones.push_back({{"id", zone->ID()},
                             {"isOpened", zone->IsOpened()},
                             {"placedCurrencyAmount", zone->PlacedCurrencyAmount()},
                             {"price", zone->PriceAmount()}});
            // What changes from moment to moment stays out of "zones", which runs compare.
            const auto* stack = dynamic_cast<const Tarvel::MoneyStackBehaviour*>(zone->moneyStackBehaviour.Get());
            // Uses find, not the index operator, so that reading the state never adds zones to the
            // map; a zone with no entry reports 0.
            const auto curedHere = curedAnimals.find(zone->ID());
            // Stays null when the zone has no free waiting animal, or when what it returns is not
            // an AnimalBehaviour.
            nlohmann::json firstWaiting = nullptr;
            if (auto* animal = dynamic_cast<Tarvel::AnimalBehaviour*>(zone->GetFreeWaitingAnimal())) {
                const engine::Vector3 p = animal->transform()->Position();
                firstWaiting = {p.x, p.y, p.z};
            }
            work.push_back({{"zone", zone->ID()},
                            {"firstWaitingAnimal", firstWaiting},
                            {"receivesPatients", static_cast<bool>(zone->animalSpawner)},
                            {"nurses", zone->ActiveNursesAmount()},
                            {"waitingAnimals", zone->WaitingAnimalsAmount()},
                            {"curedAnimals", curedHere == curedAnimals.end() ? 0 : curedHere->second},
                            {"moneyStack", stack ? nlohmann::json(stack->CollectedMoney()) : nlohmann::json(nullptr)}});
            // The three totals add up the same per-zone figures that go into "zoneWork", so the
            // two always agree within one state.
            nurses += zone->ActiveNursesAmount();
            waiting += zone->WaitingAnimalsAmount();
            cured += curedHere == curedAnimals.end() ? 0 : curedHere->second;
            for (const auto& content : zone->tableZones) {
                const auto* area = dynamic_cast<const Tarvel::TableZoneBehaviour*>(content.Get());
                if (area) {
                    areas.push_back({{"zone", zone->ID()}, {"area", area->TableZoneID()}, {"isOpened", area->IsOpened()}});
                }
                // The loop condition also tests area, so content that is not a TableZoneBehaviour
                // adds no tables. The index is the place in the area's list: if slot 1 is empty,
                // the tables are reported as 0 and 2, not renumbered.
                for (std::size_t i = 0; area && i < area->TableBehaviours().size(); ++i) {
                    const Tarvel::TableBehaviour* table = area->TableBehaviours()[i].Get();
                    if (!table) continue;
                    const auto animal = table->PlacedAnimalType();
                    tables.push_back({{"zone", zone->ID()},
                                      {"area", area->TableZoneID()},
                                      {"index", static_cast<int>(i)},
                                      {"isOpened", table->IsOpened()},
                                      {"animal", animal ? nlohmann::json(std::string(Tarvel::EnumName(*animal)))
                                                        : nlohmann::json(nullptr)}});
                }
            }
        }
    }
    state["zones"] = zones;
    state["tables"] = tables;
    state["areas"] = areas;
    // Every pad on sale with what it shows, told by what it sells: a zone, a table area of a zone
    // or a table of an area.
    nlohmann::json pads = nlohmann::json::array();
    // Pads are searched for across the scene instead of through the level, so this list does not
    // depend on the zone loop above.
    for (const Tarvel::PurchaseAreaBehaviour* area :
         engine::FindObjectsOfType<Tarvel::PurchaseAreaBehaviour>()) {
        const Tarvel::IPurchaseObject* object = area->TargetPurchaseObject();
        if (!object) continue;
        // "shows" is the text on the pad and "remaining" the price still owed by the object, kept
        // side by side so that a run can compare the display with the real figure.
        nlohmann::json pad = {{"shows", area->AmountText()},
                              {"remaining", object->RemainingPrice()},
                              {"blocked", area->IsBlocked()}};
        // The keys present tell what is sold: "zone" alone is a zone, "zone" with "area" a table
        // area, and all three a single table. An object of another kind keeps just the common
        // keys.
        if (const auto* zone = dynamic_cast<const Tarvel::Zone*>(object)) {
            pad["zone"] = zone->ID();
        } else if (const auto* tableArea = dynamic_cast<const Tarvel::TableZoneBehaviour*>(object)) {
            // An owner that is not set gives -1, so the key is still there.
            pad["zone"] = tableArea->Zone() ? tableArea->Zone()->ID() : -1;
            pad["area"] = tableArea->TableZoneID();
        } else if (const auto* table = dynamic_cast<const Tarvel::TableBehaviour*>(object)) {
            pad["zone"] = table->Zone() ? table->Zone()->ID() : -1;
            pad["area"] = table->TableZone() ? table->TableZone()->TableZoneID() : -1;
            // This is the table's own ID, whereas "tables" gives the position in the area's list;
            // do not match one with the other unless the two are known to agree.
            pad["table"] = table->ID();
        }
        pads.push_back(pad);
    }
    state["pads"] = pads;
    // The pages on the screen (the game page, the secretary's window, the review prompt).
    nlohmann::json pages = nlohmann::json::array();
    for (const Tarvel::UIPage* page : engine::FindObjectsOfType<Tarvel::UIPage>()) {
        // Pages are known by the name of their game object, so renaming one changes what a run
        // sees here.
        if (page->IsPageDisplayed()) pages.push_back(page->gameObject()->Name());
    }
    state["pages"] = pages;
    state["nurses"] = nurses;
    state["zoneWork"] = work;
    state["waitingAnimals"] = waiting;
    state["curedAnimals"] = cured;
    // With no player the "player" key is left out altogether, so readers must test for it first.
    if (Tarvel::PlayerBehavior* player = Tarvel::PlayerBehavior::GetBehavior()) {
        const engine::Vector3 at = player->transform()->Position();
        nlohmann::json items = nlohmann::json::array();
        for (const auto& c : player->CarryingItemsList()) items.push_back(std::string(Tarvel::EnumName(c.itemType)));
        nlohmann::json animals = nlohmann::json::array();
        for (const auto& c : player->CarryingAnimalsList()) {
            const Tarvel::Animal* record = c.animalBehaviour ? c.animalBehaviour->Animal() : nullptr;
            // An animal without a behaviour or a record adds null instead of being skipped, so the
            // list keeps one entry for each carried animal.
            animals.push_back(record ? nlohmann::json(std::string(Tarvel::EnumName(record->AnimalType()))) : nlohmann::json());
        }
        state["player"] = {{"position", {at.x, at.y, at.z}},
                           {"running", player->IsRunning()},
                           {"items", items},
                           {"animals", player->CarryingAnimalsAmount()},
                           {"animalTypes", animals},
                           {"maxItems", player->MaxItemsAmount()},
                           {"maxAnimals", player->MaxAnimalsAmount()}};
    }
}

}  // namespace

// Starts the counts from zero each time the component is enabled, then adds the listener, the
// commands and the state section. The callbacks capture nothing: they work through the file-level
// map and static lookups, so none of them holds a pointer to this component.
void HospitalDebug::OnEnable() {
    curedAnimals.clear();
    // The event's number is ignored: each payment counts as one cured animal, whatever was paid.
    cureToken = Tarvel::Zone::OnAnimalPaid().Add([](Tarvel::Zone* zone, int) {
        if (zone) {
            ++curedAnimals[zone->ID()];
        }
    });
    engine::DebugCommands::Register("give", "give CURRENCY N: adds N to the hospital wallet",
                                    [](const std::vector<std::string>& args, std::string& error) {
                                        Tarvel::Currency::Type type{};
                                        // Exactly two arguments, and the first must parse as a
                                        // currency type; otherwise the wallet is left alone.
                                        if (args.size() != 2 || !Tarvel::TryParseEnum(args[0], type)) {
                                            error = "expected: give Money N";
                                            return false;
                                        }
                                        // Whole digits only: "1e9" or "5.5" is refused, not read as 1 or 5.
                                        int amount = 0;
                                        const std::string& text = args[1];
                                        // from_chars stops at the first character it cannot use,
                                        // so the end must be checked too: "5.5" reads 5 and stops
                                        // at the point. A value too big for int comes back as an
                                        // error code instead of wrapping round.
                                        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), amount);
                                        // The minus sign needs its own test because from_chars
                                        // accepts it and would read "-5" as a valid amount. The
                                        // empty check has to come before front(), which must not
                                        // be called on an empty string.
                                        if (ec != std::errc() || end != text.data() + text.size() || text.empty() ||
                                            text.front() == '-' || text.front() == '+') {
                                            error = "give: the amount must be a whole number from 0 to " +
                                                    std::to_string(std::numeric_limits<int>::max()) + ", not \"" +
                                                    engine::Excerpt(text, 24) + "\"";
                                            return false;
                                        }
                                        // A well-formed amount can still be turned down by the
                                        // wallet; its answer decides whether the command succeeds.
                                        if (!Tarvel::CurrenciesController::Add(type, amount)) {
                                            error = "the wallet refused " + text;
                                            return false;
                                        }
                                        return true;
                                    });
    engine::DebugCommands::Register(
        "teleport", "teleport NAME: puts the player on the named object",
        [](const std::vector<std::string>& args, std::string& error) {
            std::string name;
            // Joins the arguments with single spaces, so an object name of several words needs no
            // quotes: "Front" and "Desk" become "Front Desk".
            for (const auto& a : args) name += (name.empty() ? "" : " ") + a;
            engine::GameObject* player = Tarvel::LevelSystem::LevelController::PlayerObject();
            engine::GameObject* target = engine::GameObject::Find(name);
            if (!player || !target) {
                // When both are missing, the message is about the player.
                error = player ? "no object named \"" + name + "\"" : "no player yet";
                return false;
            }
            // Copies the position alone; the player keeps its rotation and parent.
            player->transform()->SetPosition(target->transform()->Position());
            return true;
        });
    // Held in a member because the section lasts as long as this object does; OnDisable resets it.
    state = engine::StateContribution("hospital", HospitalState);
}

// Takes back everything OnEnable set up. The counts stay in the map until the next OnEnable clears
// them, but without the listener they no longer grow.
void HospitalDebug::OnDisable() {
    Tarvel::Zone::OnAnimalPaid().Remove(cureToken);
    engine::DebugCommands::Unregister("give");
    engine::DebugCommands::Unregister("teleport");
    state.Reset();
}

}  // namespace content
