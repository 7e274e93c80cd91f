#include "hospital/autoplay/AutoplayBot.h"

#include <algorithm>
#include <cmath>

#include "hospital/actors/hud/FloatingJoystick.h"
#include "hospital/actors/hud/UIGame.h"
#include "hospital/actors/secretary/SecretaryBehaviour.h"
#include "hospital/actors/secretary/SecretaryInteractionZone.h"
#include "hospital/actors/secretary/UISecretaryWindow.h"
#include "hospital/actors/texts/UIRateUs.h"
#include "hospital/actors/tutorial/LevelTutorialBehaviour.h"
#include "hospital/actors/tutorial/TutorialController.h"
#include "hospital/actors/upgrades/BaseUpgrade.h"
#include "hospital/actors/upgrades/UpgradesController.h"
#include "hospital/core/carrier/IAnimalCarrying.h"
#include "hospital/core/carrier/IItemCarrying.h"
#include "hospital/core/items/DispenserBuilding.h"
#include "hospital/core/items/InteractableZoneBehaviour.h"
#include "hospital/core/money/CurrenciesController.h"
#include "hospital/core/ui/UIController.h"
#include "hospital/core/zones/IPurchaseObject.h"
#include "hospital/core/zones/IZoneAnimal.h"
#include "hospital/core/zones/IZoneTable.h"
#include "hospital/core/zones/MoneyStackBehaviour.h"
#include "hospital/core/zones/PurchaseAreaBehaviour.h"
#include "hospital/core/zones/Zone.h"
#include "hospital/start/Level.h"
#include "hospital/start/LevelController.h"
#include "platform/app/Screen.h"
#include "platform/core/Log.h"
#include "platform/input/InputFeed.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Tarvel::Autoplay {
namespace {

using engine::Vector2;
using engine::Vector3;

constexpr Item::Type kItems[] = {Item::Type::Soap, Item::Type::Injection, Item::Type::Pill};

float Flat(const Vector3& a, const Vector3& b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

bool Vec2Close(const Vector2& a, const Vector2& b) {
    return std::fabs(a.x - b.x) < 1.0f && std::fabs(a.y - b.y) < 1.0f;
}

// The player's body, and a margin for the bot's steering, around every spoiling volume.
constexpr float kBodyAndMargin = 0.45f + 0.15f;

// A waiting patient's trigger as a spoiler; false when it has none.
bool PatientSpoiler(engine::Component& animal, Spoiler& out) {
    for (auto* sphere : animal.gameObject()->GetComponents<engine::SphereCollider>()) {
        if (!sphere->isTrigger || !sphere->Enabled()) continue;
        const Vector3 scale = animal.transform()->LossyScale();
        out.centre = animal.transform()->Position();
        out.radius = sphere->radius * std::max({std::fabs(scale.x), std::fabs(scale.z)}) + kBodyAndMargin;
        out.patient = true;
        out.key = dynamic_cast<IZoneAnimal*>(&animal);
        return true;
    }
    return false;
}

// A dispenser's volume as a spoiler, by the longer half of its box.
bool DispenserSpoiler(DispenserBuilding& dispenser, Spoiler& out) {
    auto* volume = dispenser.interactableZoneBehaviour.Get();
    if (!volume || !volume->gameObject()->ActiveInHierarchy()) return false;
    for (auto* box : volume->gameObject()->GetComponents<engine::BoxCollider>()) {
        if (!box->isTrigger) continue;
        const Vector3 scale = volume->transform()->LossyScale();
        out.centre = volume->transform()->Position();
        out.radius = 0.5f * std::max(std::fabs(box->size.x * scale.x), std::fabs(box->size.z * scale.z)) + kBodyAndMargin;
        out.patient = false;
        out.key = &dispenser;
        return true;
    }
    return false;
}

// Where a thing seen through one of the zone's contracts stands: its component's object.
template <class T>
bool PositionOf(T* thing, Vector3& out) {
    auto* component = dynamic_cast<engine::Component*>(thing);
    if (!component || !component->gameObject()->ActiveInHierarchy()) return false;
    out = component->transform()->Position();
    return true;
}

bool ScreenCentre(engine::GameObject* go, Vector2& centre, Vector2& size) {
    auto* rt = go ? go->GetComponent<engine::ui::RectTransform>() : nullptr;
    engine::ui::Rect r;
    if (!rt || !rt->ScreenRect(r)) return false;
    centre = {r.center().x, static_cast<float>(engine::Screen::height) - r.center().y};  // window pixels
    size = r.size();
    return true;
}

// A volume with another dispenser's volume beside it is entered straight from the room, along the
// line from the machine through its volume: walked to along the row, the neighbours' volumes on the
// way would fill the arms with what is not wanted.
void SetRowApproach(Zone& zone, DispenserBuilding& dispenser, Target& t) {
    bool inRow = false;
    for (const auto& ref : zone.dispensers) {
        DispenserBuilding* other = ref.Get();
        if (!other || other == &dispenser || !other->gameObject()->ActiveInHierarchy()) continue;
        auto* volume = other->interactableZoneBehaviour.Get();
        if (volume && Flat(volume->transform()->Position(), t.position) < AutoplayBot::kRowSpacing) inRow = true;
    }
    if (!inRow) return;
    Vector3 out = t.position - dispenser.transform()->Position();
    out.y = 0.0f;
    const float length = std::sqrt(out.x * out.x + out.z * out.z);
    if (length < 1e-3f) return;
    t.viaApproach = true;
    t.approach = t.position + out * (AutoplayBot::kApproachOut / length);
}

// The marker of the zone's first secretary that takes the player now.
const SecretaryInteractionZone* OpenDesk(const Zone& zone) {
    for (const auto& ref : zone.secretaryBehaviours) {
        auto* secretary = dynamic_cast<SecretaryBehaviour*>(ref.Get());
        const SecretaryInteractionZone* marker = secretary ? secretary->InteractionZone() : nullptr;
        if (marker && !marker->IsBlocked() && marker->gameObject()->ActiveInHierarchy()) return marker;
    }
    return nullptr;
}

}  // namespace

engine::GameObject* AutoplayBot::Player() const {
    if (playerLocator) return playerLocator();
    return LevelSystem::LevelController::PlayerObject();
}

float AutoplayBot::IgnoreSecondsFor(const void* key) const {
    for (const Strikes& k : strikes)
        if (k.key == key) return kIgnoreSeconds * static_cast<float>(1 << std::min(k.times, kMaxDoublings));
    return kIgnoreSeconds;
}

bool AutoplayBot::Ignored(const void* key) const {
    return key && std::any_of(ignored.begin(), ignored.end(), [key](const Ignore& i) { return i.key == key; });
}

void AutoplayBot::GatherFromLevel(engine::GameObject* player, std::vector<Target>& out, PlayerView& view) {
    out.clear();
    view = {};
    view.money = CurrenciesController::Instance() ? CurrenciesController::Get(Currency::Type::Money) : 0;
    if (auto* animals = player->GetComponent<IAnimalCarrying>()) {
        view.carryingAnimals = animals->IsAnimalCarrying();
        view.canTakeAnimal = animals->IsAnimalPickupAllowed();
    }
    if (auto* items = player->GetComponent<IItemCarrying>()) {
        for (Item::Type t : kItems)
            if (items->HasItem(t)) view.carriedItems.push_back(t);
        view.hasItemSpace = items->HasFreeSpace();
    }
    auto* level = LevelSystem::LevelController::CurrentLevel();
    if (!level) return;
    float nearestDesk = 1e30f;
    Vector3 deskAt{0.0f};
    for (const auto& ref : level->Zones()) {
        Zone* zone = ref.Get();
        if (!zone || !(zone->IsOpened() || zone->IsPermanentOpened()) || !zone->IsContentStarted()) continue;
        Target t;
        if (IZoneTable* table = zone->GetFreeTable(); table && PositionOf(table, t.position)) {
            t.kind = TargetKind::FreeTable;
            t.key = table;
            out.push_back(t);
        }
        for (Item::Type item : kItems) {
            IZoneAnimal* sick = zone->GetTableAnimalByItem(item);
            if (!sick || sick->IsBusy() || !PositionOf(sick, t.position)) continue;
            t = {};
            PositionOf(sick, t.position);
            t.kind = TargetKind::SickAnimal;
            t.item = item;
            t.key = sick;
            out.push_back(t);
            DispenserBuilding* dispenser = zone->GetDispenser(item);
            if (!dispenser || !dispenser->IsUnlocked() || !dispenser->gameObject()->ActiveInHierarchy()) continue;
            t = {};
            t.kind = TargetKind::Dispenser;
            t.item = item;
            t.key = dispenser;
            auto* zoneVolume = dispenser->interactableZoneBehaviour.Get();
            t.position = (zoneVolume ? zoneVolume->transform() : dispenser->transform())->Position();
            if (zoneVolume) SetRowApproach(*zone, *dispenser, t);
            out.push_back(t);
        }
        // Every free patient, not only the first in the queue: one the bot cannot reach would
        // otherwise hide the others for as long as it waits.
        for (IZoneAnimal* waiting : zone->WaitingAnimals()) {
            t = {};
            if (waiting->IsBusy() || !PositionOf(waiting, t.position)) continue;
            t.kind = TargetKind::WaitingAnimal;
            t.key = waiting;
            out.push_back(t);
            Spoiler spoiler;
            if (auto* animal = dynamic_cast<engine::Component*>(waiting); animal && PatientSpoiler(*animal, spoiler))
                view.spoilers.push_back(spoiler);
        }
        for (const auto& machine : zone->dispensers) {
            Spoiler spoiler;
            if (DispenserBuilding* dispenser = machine.Get();
                dispenser && dispenser->gameObject()->ActiveInHierarchy() && DispenserSpoiler(*dispenser, spoiler))
                view.spoilers.push_back(spoiler);
        }
        auto* stack = dynamic_cast<MoneyStackBehaviour*>(zone->moneyStackBehaviour.Get());
        if (stack && stack->IsActive() && stack->ActiveMoneyElementsAmount() > 0 &&
            stack->gameObject()->ActiveInHierarchy()) {
            t = {};
            t.kind = TargetKind::MoneyStack;
            t.price = stack->CollectedMoney();  // what it holds
            t.position = stack->transform()->Position();
            t.key = stack;
            out.push_back(t);
        }
        // Nurses are hired at the zone's secretary, whose marker the tutorial may keep blocked.
        const SecretaryInteractionZone* desk = OpenDesk(*zone);
        if (desk) {
            const float d = Flat(desk->transform()->Position(), player->transform()->Position());
            if (d < nearestDesk) {
                nearestDesk = d;
                deskAt = desk->transform()->Position();
            }
        }
        if (const NurseSettings* nurse = zone->GetNextNurseSettings(); nurse && desk) {
            t = {};
            t.kind = TargetKind::Nurse;
            t.position = desk->transform()->Position();
            t.price = std::max(0, nurse->price);
            t.rank = AutoplayPlanner::kRankNurse;
            t.key = zone;
            out.push_back(t);
        }
    }
    // Upgrades are sold at any secretary's desk: the nearest.
    if (Upgrades::UpgradesController::Instance() && nearestDesk < 1e29f) {
        for (const auto& upgrade : Upgrades::UpgradesController::ActiveUpgrades()) {
            const Upgrades::BaseUpgradeStage* next = upgrade ? upgrade->NextStage() : nullptr;
            if (!next || upgrade->IsMaxedOut()) continue;
            Target t;
            t.kind = TargetKind::Upgrade;
            t.position = deskAt;
            t.price = std::max(0, next->price);
            t.rank = AutoplayPlanner::kRankUpgrade;
            t.key = upgrade.get();
            out.push_back(t);
        }
    }
    // While the first visit's tutorial guides, its goal is the bot's too.
    if (IsGuidingStage(TutorialController::CurrentTutorialStage())) {
        if (auto* tutorial = dynamic_cast<LevelTutorialBehaviour*>(level->levelTutorialBehaviour.Get())) {
            Vector3 goal;
            if (tutorial->CurrentGoal(goal)) view.tutorialGoal = goal;
        }
    }
    for (PurchaseAreaBehaviour* area : engine::FindObjectsOfType<PurchaseAreaBehaviour>()) {
        IPurchaseObject* object = area->TargetPurchaseObject();
        if (!object || object->IsOpened() || area->IsBlocked() || object->PriceCurrencyType() != Currency::Type::Money)
            continue;
        Target t;
        t.kind = TargetKind::Purchase;
        t.position = area->transform()->Position();
        t.price = object->RemainingPrice();
        // Rooms first, then table areas, then single tables, then anything else on sale.
        t.rank = dynamic_cast<Zone*>(object)             ? AutoplayPlanner::kRankZone
                 : dynamic_cast<IZoneTableArea*>(object) ? AutoplayPlanner::kRankTableArea
                 : dynamic_cast<IZoneTable*>(object)     ? AutoplayPlanner::kRankTable
                                                         : AutoplayPlanner::kRankOther;
        t.key = area;
        out.push_back(t);
    }
}

void AutoplayBot::Plan(engine::GameObject* player) {
    if (gather) gather(targets, view);
    else GatherFromLevel(player, targets, view);
    const Vector3 from = player->transform()->Position();
    std::erase_if(targets, [this](const Target& t) { return Ignored(t.key); });
    for (Target& t : targets) {
        const float walk = engine::NavMesh::PathLength(from, t.position);
        t.distance = walk >= 0.0f ? walk : Flat(from, t.position);
    }
    std::optional<std::size_t> choice = AutoplayPlanner::Choose(view, targets);
    // Stay with the thing being walked to while it is still a candidate of the same kind, so that two
    // targets at about the same distance do not make the bot turn back and forth.
    if (choice && current && targets[*choice].kind == current->kind && targets[*choice].key != current->key) {
        for (const Target& t : targets)
            if (t.key == current->key && t.kind == current->kind) {
                choice = static_cast<std::size_t>(&t - targets.data());
                break;
            }
    }
    if (!choice) {
        current.reset();
        return;
    }
    const Target& next = targets[*choice];
    if (!current || current->key != next.key || current->kind != next.kind) {
        ++decisions;
        static constexpr const char* kNames[] = {"free table", "sick animal", "dispenser", "waiting animal",
                                                 "money stack", "purchase", "nurse", "upgrade"};
        engine::Log::Debug("[Autoplay]: at " + std::to_string(engine::Time::time) + " s to the " + kNames[static_cast<int>(next.kind)] + " at (" +
                           std::to_string(next.position.x) + ", " + std::to_string(next.position.z) + "), " +
                           std::to_string(next.distance) + " m away; player at (" + std::to_string(from.x) + ", " +
                           std::to_string(from.z) + ")");
        bestDistance = 1e30f;
        sinceProgress = 0.0f;
        standing = 0.0f;
        approaching = next.viaApproach;
    }
    current = next;
    if (!current->viaApproach) approaching = false;
    const Vector3 dest = approaching ? current->approach : current->position;
    cornerCount = engine::NavMesh::CalculatePath(from, dest, corners.data(), static_cast<int>(corners.size()));

    const bool itemsWanted = std::any_of(targets.begin(), targets.end(), [&](const Target& t) {
        return t.kind == TargetKind::SickAnimal &&
               std::find(view.carriedItems.begin(), view.carriedItems.end(), t.item) != view.carriedItems.end();
    });
    // Around what would spoil the arms on the way, as a person would walk: a wandering patient
    // taken on the way to a remedy's patient, or a dispenser passed with a patient, emptied the
    // arms and sent the bot back the same way for ever.
    detouring = false;
    if (!approaching && !view.spoilers.empty()) {
        way.assign(1, from);
        if (cornerCount > 0) way.insert(way.end(), corners.begin(), corners.begin() + cornerCount);
        else way.push_back(dest);
        const bool meshed = engine::NavMeshController::IsNavMeshCalculated();
        const auto onFloor = [meshed](const Vector3& p) {
            if (!meshed) return true;  // without a mesh the bot walks straight anyway
            engine::NavMeshHit hit;
            return engine::NavMesh::SamplePosition(p, hit, 0.5f) && Flat(hit.position, p) < 0.1f;
        };
        if (auto point = AutoplayPlanner::Detour(way, *current, view, itemsWanted, onFloor)) {
            detouring = true;
            detourPoint = *point;
            ++detours;
            cornerCount = engine::NavMesh::CalculatePath(from, detourPoint, corners.data(), static_cast<int>(corners.size()));
        }
    }

    // Arms that hold what no target wants are emptied through the drop button.
    const bool stale = !view.carriedItems.empty() && !itemsWanted;
    staleHands = stale ? staleHands + kReplanInterval : 0.0f;
}

void AutoplayBot::OnFrameBegin() {
    const float dt = engine::Time::unscaledDeltaTime;
    if (tapPhase == 1) {
        engine::InputFeed::MouseButton(0, false, tapAt.x, tapAt.y);
        tapPhase = 0;
    }
    for (auto it = ignored.begin(); it != ignored.end();) {
        it = it->until <= engine::Time::unscaledTime ? ignored.erase(it) : it + 1;
    }
    engine::GameObject* player = Player();
    if (!player || !player->ActiveInHierarchy() || engine::Time::timeScale <= 0.0f) {
        current.reset();
        Release();
        return;
    }
    if (tapPhase == 0 && CloseRateUs()) {
        return;
    }
    // The window opens while the bot still walks onto the marker: from here on it is at the desk
    // (another touch of the stick would close the window).
    if (desk == DeskStep::None && current &&
        (current->kind == TargetKind::Nurse || current->kind == TargetKind::Upgrade) && !buy) {
        auto* window = UIController::GetPage<UISecretaryWindow>();
        if (window && window->IsPageDisplayed()) {
            desk = DeskStep::Opening;
            deskTime = 0.0f;
        }
    }
    if (desk != DeskStep::None) {
        Release();
        AtDesk(dt);
        return;
    }
    replanIn -= dt;
    if (replanIn <= 0.0f) {
        replanIn = kReplanInterval;
        Plan(player);
        // Not on the way to a patient: taking it empties the arms anyway, while dropping sends the
        // bot back to a dispenser whose neighbours fill them again.
        const bool toPatient = current && current->kind == TargetKind::WaitingAnimal;
        if (staleHands >= kStaleHandsSeconds && !toPatient && TapDropButton()) {
            staleHands = 0.0f;
            ++drops;
        }
    }
    Steer(player, dt);
}

void AutoplayBot::Steer(engine::GameObject* player, float dt) {
    if (!current) {
        Release();
        return;
    }
    const Vector3 at = player->transform()->Position();
    if (detouring && Flat(at, detourPoint) <= kArriveRadius) {
        detouring = false;
        const Vector3 next = approaching ? current->approach : current->position;
        cornerCount = engine::NavMesh::CalculatePath(at, next, corners.data(), static_cast<int>(corners.size()));
    }
    if (approaching && Flat(at, current->approach) <= kArriveRadius) {
        approaching = false;
        cornerCount = engine::NavMesh::CalculatePath(at, current->position, corners.data(), static_cast<int>(corners.size()));
    }
    // A nurse is hired anywhere near the zone's idle point: the end of the path will do. Everything
    // else is walked into: past the end of the path the bot walks straight on, so that it presses
    // against a bed until its trigger volume takes the cat or the item (the bed itself is off the
    // mesh), and into a room being bought, which lies outside the mesh until it opens.
    const bool besideWillDo = current->kind == TargetKind::Nurse;
    const Vector3 pathEnd = cornerCount > 0 ? corners[static_cast<std::size_t>(cornerCount - 1)] : current->position;
    const float toTarget = Flat(at, current->position);
    const bool pastPath = cornerCount == 0 || Flat(at, pathEnd) <= kArriveRadius;
    const Vector3 goal = detouring     ? detourPoint
                         : approaching ? current->approach
                         : besideWillDo ? pathEnd
                                        : current->position;
    const float distance = detouring      ? Flat(at, detourPoint) + Flat(detourPoint, current->position)
                           : approaching  ? Flat(at, current->approach) + Flat(current->approach, current->position)
                           : besideWillDo ? std::min(Flat(at, pathEnd), toTarget)
                                          : toTarget;
    if (distance + 0.5f < bestDistance) {
        bestDistance = distance;
        sinceProgress = 0.0f;
    } else {
        sinceProgress += dt;
    }
    const bool arrived = !detouring && distance <= kArriveRadius;
    standing = arrived ? standing + dt : 0.0f;
    if ((!arrived && sinceProgress > kStuckSeconds) || standing > kStandSeconds) {
        // A target given up again and again (a stack in a corner the player cannot reach) is left
        // alone for longer each time, so the bot stops spending its time on it.
        const float seconds = IgnoreSecondsFor(current->key);
        auto it = std::find_if(strikes.begin(), strikes.end(), [this](const Strikes& k) { return k.key == current->key; });
        if (it != strikes.end()) {
            ++it->times;
        } else {
            if (strikes.size() >= 64) strikes.erase(strikes.begin());
            strikes.push_back({current->key, 1});
        }
        ignored.push_back({current->key, engine::Time::unscaledTime + seconds});
        ++giveUps;
        current.reset();
        Release();
        replanIn = 0.0f;
        return;
    }
    if (arrived) {
        std::erase_if(strikes, [this](const Strikes& k) { return k.key == current->key; });
        Release();
        if (current->kind == TargetKind::Nurse || current->kind == TargetKind::Upgrade) {
            if (buy) {
                if (buy(*current)) ++purchases;
                current.reset();
                replanIn = 0.0f;
            } else {
                // On the desk's marker: the window opens, and the bot presses its buttons.
                desk = DeskStep::Opening;
                deskTime = 0.0f;
            }
        }
        return;
    }
    // Head for the first path corner that is not underfoot; straight at the goal without a path.
    Vector3 aim = goal;
    for (int i = 0; i < cornerCount && !(pastPath && !besideWillDo); ++i) {
        if (Flat(at, corners[static_cast<std::size_t>(i)]) > 0.25f) {
            aim = corners[static_cast<std::size_t>(i)];
            break;
        }
    }
    if (approaching && toTarget < kNearRow) {
        // Beside the row, a slanting line to the approach point still clips the neighbours' volumes:
        // step straight out into the room first, then along it.
        Vector3 out = current->approach - current->position;
        out.y = 0.0f;
        const float reach = std::sqrt(out.x * out.x + out.z * out.z);
        if (reach > 1e-3f) {
            out = out / reach;
            const float outward = (at.x - current->position.x) * out.x + (at.z - current->position.z) * out.z;
            // Only from in front of the machines: behind them lies another room.
            if (outward > -0.5f && outward < reach - 0.3f) aim = at + out * (reach - outward);
        }
    }
    Vector3 d = aim - at;
    d.y = 0.0f;
    const float length = std::sqrt(d.x * d.x + d.z * d.z);
    if (length < 1e-4f) {
        Release();
        return;
    }
    const float yaw = movementYaw ? movementYaw() : 0.0f;
    const Vector3 local = engine::Quat::Euler(0.0f, -yaw, 0.0f) * (d / length);
    // Full speed until the last metre, then slower so the bot does not overshoot small volumes.
    const float magnitude = std::clamp(distance / 1.0f, 0.4f, 1.0f);
    Feed(Vector2{local.x, local.z} * magnitude);
}

void AutoplayBot::Feed(Vector2 value) {
    stick = value;
    auto* stickComponent = dynamic_cast<FloatingJoystick*>(joystick.Get());
    if (!stickComponent || !stickComponent->gameObject()->ActiveInHierarchy()) {
        if (pressing && !viaGamepad) {
            engine::InputFeed::Touch(kTouchId, engine::TouchPhase::Ended, touchCentre.x, touchCentre.y);
            pressing = false;
        }
        stickComponent = engine::FindObjectOfType<FloatingJoystick>();
        joystick = stickComponent;
    }
    // A window that opened took the touch from the joystick: lift the finger and press again.
    if (pressing && !viaGamepad && stickComponent && !stickComponent->IsJoysticActive()) {
        engine::InputFeed::Touch(kTouchId, engine::TouchPhase::Ended, touchCentre.x, touchCentre.y);
        pressing = false;
        return;
    }
    Vector2 size{0.0f};
    if (!pressing) {
        viaGamepad = !stickComponent || !ScreenCentre(stickComponent->gameObject(), touchCentre, size);
        if (viaGamepad) {
            engine::InputFeed::GamepadConnected(true);
        } else {
            // The radius the stick measures its input against: its background's half width.
            Vector2 centre, bgSize{0.0f};
            engine::GameObject* bg =
                stickComponent->backgroundImage ? stickComponent->backgroundImage->gameObject() : nullptr;
            touchRadius = bg && ScreenCentre(bg, centre, bgSize) ? bgSize.x * 0.5f : 60.0f;
            touchRadius = std::max(touchRadius, 8.0f);
            engine::InputFeed::Touch(kTouchId, engine::TouchPhase::Began, touchCentre.x, touchCentre.y);
            pressing = true;
            return;  // the drag starts on the next frame, after the press has landed
        }
        pressing = true;
    }
    if (viaGamepad) {
        engine::InputFeed::Gamepad(engine::GamepadAxis::LeftX, value.x);
        engine::InputFeed::Gamepad(engine::GamepadAxis::LeftY, value.y);
        return;
    }
    // Window pixels grow downwards; the stick's up is the screen's up.
    engine::InputFeed::Touch(kTouchId, engine::TouchPhase::Moved, touchCentre.x + value.x * touchRadius,
                             touchCentre.y - value.y * touchRadius);
}

void AutoplayBot::Release() {
    stick = {0.0f, 0.0f};
    if (!pressing) return;
    pressing = false;
    if (viaGamepad) {
        engine::InputFeed::Gamepad(engine::GamepadAxis::LeftX, 0.0f);
        engine::InputFeed::Gamepad(engine::GamepadAxis::LeftY, 0.0f);
        return;
    }
    engine::InputFeed::Touch(kTouchId, engine::TouchPhase::Ended, touchCentre.x, touchCentre.y);
}

bool AutoplayBot::TapDropButton() {
    auto* page = UIController::GetPage<UIGame>();
    if (!page || !page->dropButtonObject || !page->dropButtonObject->ActiveInHierarchy()) return false;
    return Tap(page->dropButtonObject);
}

bool AutoplayBot::Tap(engine::GameObject* element) {
    Vector2 centre, size;
    if (!element || tapPhase != 0 || !ScreenCentre(element, centre, size)) return false;
    Release();  // one finger at a time
    engine::InputFeed::MouseMove(centre.x, centre.y);
    engine::InputFeed::MouseButton(0, true, centre.x, centre.y);
    tapAt = centre;
    tapPhase = 1;
    return true;
}

bool AutoplayBot::TapNamed(std::string_view name) {
    for (auto* rect : engine::FindObjectsOfType<engine::ui::RectTransform>()) {
        if (rect->gameObject()->Name() == name) return Tap(rect->gameObject());
    }
    return false;
}

bool AutoplayBot::CloseRateUs() {
    // The review prompt is answered as most players do: closed.
    auto* rate = UIController::GetPage<UIRateUs>();
    if (!rate || !rate->IsPageDisplayed()) return false;
    if (!rate->panel || Vec2Close(rate->panel->anchoredPosition, Vector2(0.0f, 0.0f))) TapNamed("RateUsClose");
    return true;
}

void AutoplayBot::AtDesk(float dt) {
    deskTime += dt;
    if (tapPhase != 0) return;
    auto* window = UIController::GetPage<UISecretaryWindow>();
    const bool open = window && window->IsPageDisplayed() && window->CurrentTab() >= 0;
    const bool settled = open && (!window->panelRectTransform ||
                                  Vec2Close(window->panelRectTransform->anchoredPosition, window->DEFAULT_POSITION));
    auto finish = [this](bool bought) {
        if (bought) ++purchases;
        desk = DeskStep::None;
        current.reset();
        replanIn = 0.0f;
    };
    switch (desk) {
        case DeskStep::Opening:
            if (settled) {
                desk = DeskStep::Choosing;
                deskTime = 0.0f;
            } else if (deskTime > 3.0f) {
                finish(false);  // the window did not open: try again later
            }
            return;
        case DeskStep::Choosing: {
            if (!settled || !current) {
                finish(false);
                return;
            }
            const bool upgrade = current->kind == TargetKind::Upgrade;
            const int tab = upgrade ? UISecretaryWindow::TAB_UPGRADES : UISecretaryWindow::TAB_HIRE;
            if (window->CurrentTab() != tab) {
                TapNamed(upgrade ? "UpgradesTab" : "HireTab");
                deskTime = 0.0f;
                return;
            }
            // The rows fade in one after another; press once they are there.
            if (deskTime < 1.2f) return;
            std::string button;
            if (upgrade) {
                const auto* chosen = static_cast<const Upgrades::BaseUpgrade*>(current->key);
                bool known = false;
                for (const auto& u : Upgrades::UpgradesController::ActiveUpgrades()) known |= u.get() == chosen;
                if (known) button = "UpgradeButton " + std::string(EnumName(chosen->UpgradeType()));
            } else {
                button = "HireButton " + std::to_string(window->OpenedNurses());
            }
            const bool pressed = !button.empty() && TapNamed(button);
            desk = DeskStep::Closing;
            deskBought = pressed;
            deskTime = 0.0f;
            return;
        }
        case DeskStep::Closing:
            if (deskTime < 0.3f) return;
            if (open) TapNamed("SecretaryClose");
            finish(deskBought);
            return;
        case DeskStep::None:
            return;
    }
}

}  // namespace Tarvel::Autoplay
