/*
 * Builds the hospital tutorial's arrows and controllers and ties the tutorial to the objects of a
 * finished level. Registration stores two arrow templates and a debug command; the main scene gets
 * one object holding both controllers, which refer to those templates by name. For a level, a
 * tutorial behaviour is added to the level's own object and filled by searching the first zone, so
 * the things it looks for must exist by then. The debug command later reaches that same behaviour
 * through the current level.
 */
#include "content/hospital/TutorialContent.h"

#include <string>

#include "content/hospital/SecretaryContent.h"
#include "hospital/actors/animals/AnimalSpawner.h"
#include "hospital/actors/secretary/SecretaryInteractionZone.h"
#include "hospital/actors/tutorial/LevelTutorialBehaviour.h"
#include "hospital/actors/tutorial/NavigationController.h"
#include "hospital/actors/tutorial/TutorialArrowBehaviour.h"
#include "hospital/actors/tutorial/TutorialController.h"
#include "hospital/core/items/DispenserBuilding.h"
#include "hospital/core/tables/TableBehaviour.h"
#include "hospital/core/tables/TableZoneBehaviour.h"
#include "hospital/core/zones/MoneyStackBehaviour.h"
#include "hospital/core/zones/Zone.h"
#include "hospital/start/GameController.h"
#include "hospital/start/Level.h"
#include "hospital/start/LevelController.h"
#include "platform/core/Log.h"
#include "platform/input/DebugCommands.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"

namespace content {
namespace {

using namespace engine;

// Splits 0xRRGGBB into channels from 0 to 1; alpha is passed apart. 0xFF7A45 has the bytes 255,
// 122 and 69, which give about 1.0, 0.48 and 0.27.
Color Hex(unsigned rgb, float a = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 255) / 255.0f, static_cast<float>((rgb >> 8) & 255) / 255.0f,
            static_cast<float>(rgb & 255) / 255.0f, a};
}

constexpr unsigned kArrowColour = 0xFF7A45;  // warm orange: no room, bed or pad is that colour

// A fat arrow pointing down, in a colour nothing else in the hospital has: a shaft and a head (a
// cube turned on its edge, its top half inside the shaft).
void RegisterArrow() {
    Templates::Register(kTutorialArrowTemplate, [](GameObject& root) {
        auto* arrow = root.AddComponent<Tarvel::TutorialArrowBehaviour>();
        GameObject* model = GameObject::Create("Model", root.transform());
        const MaterialPtr fill = Material::Create("Tutorial Arrow", Hex(kArrowColour));
        // The shaft spans y 0.75 to 1.75. The head below is a 0.85 square turned by 45 degrees, so
        // it reaches about 0.6 each way from y 0.55 and its tip ends just under the root's origin.
        // Moving one part without the other opens a gap or hides the head.
        Primitives::AddPart(model->transform(), PrimitiveType::Cube, {0, 1.25f, 0}, {0.5f, 1.0f, 0.5f}, fill);
        Primitives::AddPart(model->transform(), PrimitiveType::Cube, {0, 0.55f, 0}, {0.85f, 0.85f, 0.5f}, fill,
                            {0, 0, 45});
        // The behaviour is given the child model, not the root, so the visible part can be handled
        // apart from the object's own position.
        arrow->graphics = model->transform();
    });
    // A chevron flat on the floor, pointing along +z: two bars meeting at the tip.
    Templates::Register(kNavigationArrowTemplate, [](GameObject& root) {
        const MaterialPtr colour = Material::Create("Navigation Arrow", Hex(0xFFFFFF, 0.9f));
        // Each bar sits 0.22 to one side and is yawed 40 degrees inwards. Half its length, 0.35,
        // times sin 40 is about 0.225, so the front ends meet near x 0 at z 0.27. Offset, angle
        // and length have to change together.
        for (float side : {-1.0f, 1.0f}) {
            GameObject* bar = Primitives::AddPart(root.transform(), PrimitiveType::Cube,
                                                  {side * 0.22f, 0.0f, 0.0f}, {0.16f, 0.03f, 0.7f}, colour,
                                                  {0, -side * 40.0f, 0});
            bar->GetComponent<MeshRenderer>()->shadowCastingMode = ShadowCastingMode::Off;
        }
    });
}

// Returns the first table area in the zone with this id, or null. The list holds a more general
// type, so the cast also passes over empty entries and other kinds of content.
Tarvel::TableZoneBehaviour* AreaOf(Tarvel::Zone& zone, int id) {
    for (const auto& content : zone.tableZones) {
        if (auto* area = dynamic_cast<Tarvel::TableZoneBehaviour*>(content.Get()); area && area->TableZoneID() == id) {
            return area;
        }
    }
    return nullptr;
}

// Returns the zone's first dispenser for the item type, skipping empty entries, or null when there
// is none.
Tarvel::DispenserBuilding* DispenserOf(Tarvel::Zone& zone, Tarvel::Item::Type type) {
    for (const auto& dispenser : zone.dispensers) {
        if (dispenser && dispenser->ItemType() == type) {
            return dispenser.Get();
        }
    }
    return nullptr;
}

// Null when no level is current, or when the level has no tutorial behaviour of this type, so
// callers must check the result.
Tarvel::LevelTutorialBehaviour* LevelTutorial() {
    Tarvel::LevelSystem::Level* level = Tarvel::LevelSystem::LevelController::CurrentLevel();
    return level ? dynamic_cast<Tarvel::LevelTutorialBehaviour*>(level->levelTutorialBehaviour.Get()) : nullptr;
}

// "tutorial STAGE" moves the tutorial to a stage; "tutorial skip" ends it and opens every lock it
// set, for scripts that test the rest of the hospital from a new game.
void RegisterDebugStep() {
    DebugCommands::Register(
        "tutorial", "tutorial STAGE|skip: the tutorial goes to that stage; skip ends it and opens its locks",
        [](const std::vector<std::string>& args, std::string& error) {
            if (args.size() != 1) {
                error = "expected: tutorial STAGE|skip";
                return false;
            }
            // This case has to come before the general check for a controller, which would reject
            // it. Only "skip" works this early; a stage name needs a running controller.
            if (args[0] == "skip" && !Tarvel::TutorialController::Instance()) {
                // Before the hospital has started: it starts with its tutorial done.
                Tarvel::TutorialController::OverrideNextStart(Tarvel::TutorialStage::Done);
                return true;
            }
            if (!Tarvel::TutorialController::Instance()) {
                error = "no hospital tutorial here";
                return false;
            }
            if (args[0] == "skip") {
                // Finishing goes through the controller, while the locks belong to the level's
                // behaviour and are released separately. A level without that behaviour still has
                // its tutorial finished.
                Tarvel::TutorialController::FinishTutorial();
                if (Tarvel::LevelTutorialBehaviour* tutorial = LevelTutorial()) {
                    tutorial->ReleaseLocks();
                }
                return true;
            }
            Tarvel::TutorialStage stage{};
            // An unknown name returns here with an error, so the running tutorial keeps its
            // present stage.
            if (!Tarvel::TryParseEnum(args[0], stage)) {
                error = "no tutorial stage \"" + args[0] + "\"";
                return false;
            }
            Tarvel::TutorialController::EnableTutorial(stage);
            return true;
        });
}

}  // namespace

void RegisterTutorialTemplates() {
    RegisterArrow();
    RegisterDebugStep();
}

// Both controllers share one object and are handed to the game controller. They receive template
// names rather than objects, so the names must match those used in RegisterArrow.
void BuildTutorialMain(Tarvel::GameController& controller) {
    GameObject* go = GameObject::Create("Tutorial");
    auto* tutorial = go->AddComponent<Tarvel::TutorialController>();
    tutorial->arrowTemplate = kTutorialArrowTemplate;
    auto* navigation = go->AddComponent<Tarvel::NavigationController>();
    navigation->arrowPieceTemplate = kNavigationArrowTemplate;
    controller.tutorialController = tutorial;
    controller.navigationController = navigation;
}

// With fewer than three zones, or an empty first one, the level gets no tutorial behaviour at all.
// Lookups happen once, here: an object added to the zone afterwards is not picked up.
void BuildLevelTutorial(Tarvel::LevelSystem::Level& level, const std::vector<Tarvel::Zone*>& zones) {
    if (zones.size() < 3 || !zones[0]) {
        return;
    }
    Tarvel::Zone& first = *zones[0];
    auto* tutorial = level.gameObject()->AddComponent<Tarvel::LevelTutorialBehaviour>();
    tutorial->arrowColor = Hex(kArrowColour, 0.9f);
    tutorial->firstZone = &first;
    // The zone stores this under a more general type; the cast leaves the field null if the
    // spawner is of another kind. The money stack below is treated the same way.
    tutorial->animalSpawner = dynamic_cast<Tarvel::AnimalSpawner*>(first.animalSpawner.Get());
    tutorial->soapDispenser = DispenserOf(first, Tarvel::Item::Type::Soap);
    tutorial->injectionDispenser = DispenserOf(first, Tarvel::Item::Type::Injection);
    tutorial->moneyStackBehaviour = dynamic_cast<Tarvel::MoneyStackBehaviour*>(first.moneyStackBehaviour.Get());
    tutorial->secondZone = zones[1];
    tutorial->thirdZone = zones[2];
    // Area 0 must have at least four tables, or none of these four fields is set. The first table
    // is kept as a transform only, the other three as behaviours.
    if (Tarvel::TableZoneBehaviour* bay = AreaOf(first, 0); bay && bay->tableBehaviours.size() >= 4) {
        tutorial->animalTableTransform = bay->tableBehaviours[0]->transform();
        tutorial->secondTableBehaviour = bay->tableBehaviours[1].Get();
        tutorial->thirdTableBehaviour = bay->tableBehaviours[2].Get();
        tutorial->fourthTableBehaviour = bay->tableBehaviours[3].Get();
    }
    tutorial->tableZoneBehaviour = AreaOf(first, 1);
    tutorial->secondTableZoneBehaviour = AreaOf(first, 2);
    // The hire marker is found by name: the zone's own name followed by the secretary content's
    // suffix. Renaming the zone after its marker was built would break this match.
    const std::string marker = first.gameObject()->Name() + SecretaryMarkerSuffix();
    if (Transform* t = first.transform()->Find(marker)) {
        tutorial->hireZoneTransform = t;
        tutorial->secretaryInteractionZone = t->gameObject()->GetComponent<Tarvel::SecretaryInteractionZone>();
    }
    // The next location's offer stands by the first ward's doorway.
    if (Transform* t = first.transform()->Find("Buy " + zones[1]->gameObject()->Name())) {
        tutorial->secondZonePurchaseTransform = t;
    }
    // The animal table stands for all four table fields, since they are set together. A gap is
    // only logged, and the behaviour is still attached below with its null fields.
    if (!tutorial->animalTableTransform || !tutorial->hireZoneTransform || !tutorial->tableZoneBehaviour ||
        !tutorial->secondTableZoneBehaviour || !tutorial->soapDispenser || !tutorial->injectionDispenser) {
        Log::Error("[Tutorial]: The first level lacks an object the tutorial points at; it will skip that step.");
    }
    // This assignment is what lets LevelTutorial find the behaviour, and so lets "tutorial skip"
    // release the locks.
    level.levelTutorialBehaviour = tutorial;
}

}  // namespace content
