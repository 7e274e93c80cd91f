// The shipped treatment content: items that read apart, a dispenser of every item wherever
// patients lie, a first bed free and a second one cheap, closed areas behind their barriers, and
// every pad and dispenser reachable on foot.
#include <gtest/gtest.h>

#include <set>

#include "content/Content.h"
#include "content/HospitalScenes.h"
#include "content/HospitalSettings.h"
#include "hospital/actors/animals/AnimalBehaviour.h"
#include "hospital/actors/animals/AnimalSpawner.h"
#include "hospital/actors/animals/DirtWithHatSicknessBehaviour.h"
#include "hospital/actors/animals/IceSicknessBehaviour.h"
#include "hospital/actors/animals/InfectionSicknessBehaviour.h"
#include "hospital/actors/animals/InfectionWithHatSicknessBehaviour.h"
#include "hospital/actors/player/PlayerBehavior.h"
#include "hospital/core/items/DispenserBuilding.h"
#include "hospital/core/items/InteractableZoneBehaviour.h"
#include "hospital/core/items/WaitingIndicatorBehaviour.h"
#include "hospital/core/money/CurrenciesController.h"
#include "hospital/core/tables/TableBehaviour.h"
#include "hospital/core/tables/TableCorralBehaviour.h"
#include "hospital/core/tables/TableZoneBehaviour.h"
#include "hospital/core/zones/PurchaseAreaBehaviour.h"
#include "hospital/core/zones/Zone.h"
#include "hospital/start/Level.h"
#include "hospital/start/LevelController.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ProceduralRig.h"
#include "platform/input/InputFeed.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshController.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "platform/ui/SpriteBank.h"
#include "tests/hospital/ShippedContentFixture.h"

namespace {

using namespace Tarvel;

class TablesContentTest : public hospitaltest::ShippedContentFixture {
protected:
    static std::vector<TableZoneBehaviour*> AreasOf(const Zone& zone) {
        std::vector<TableZoneBehaviour*> out;
        for (const auto& c : zone.tableZones) {
            if (auto* area = dynamic_cast<TableZoneBehaviour*>(c.Get())) out.push_back(area);
        }
        return out;
    }
};

}  // namespace

TEST_F(TablesContentTest, ItemsHaveTheirOwnModelsAndIcons) {
    const auto& items = content::HospitalSettings::Shared().itemsDatabase.Items();
    ASSERT_EQ(items.size(), 3u);
    std::set<std::string> models, icons;
    for (const Item& item : items) {
        SCOPED_TRACE(std::string(EnumName(item.ItemType())));
        EXPECT_TRUE(engine::Templates::Exists(item.Model().name));
        EXPECT_TRUE(engine::ui::SpriteBank::Get(item.Icon()) != nullptr);
        models.insert(item.Model().name);
        icons.insert(item.Icon());
    }
    EXPECT_EQ(models.size(), 3u);
    EXPECT_EQ(icons.size(), 3u);
}

TEST_F(TablesContentTest, TheLevelTreatsPatientsFromTheFirstMinute) {
    LoadHospital();
    for (int i = 0; i < 300 && !engine::NavMeshController::IsNavMeshCalculated(); ++i) {
        world->Frame(0.02f);
    }
    ASSERT_TRUE(engine::NavMeshController::IsNavMeshCalculated());
    LevelSystem::Level* level = LevelSystem::LevelController::CurrentLevel();
    ASSERT_NE(level, nullptr);
    // The rooms with beds are bought (their doors open and the mesh is rebuilt), so that every pad
    // and machine can be walked to; their table areas stay as they were.
    for (const auto& zone : level->Zones()) {
        if (!AreasOf(*zone).empty() && !zone->IsOpened() && !zone->IsPermanentOpened()) {
            zone->OnPurchaseCompleted();
        }
    }
    for (int i = 0; i < 200; ++i) {
        world->Frame(0.02f);
        if (i > 100 && !engine::NavMeshController::IsBuilding()) break;
    }
    ASSERT_FALSE(engine::NavMeshController::IsBuilding());
    const engine::Vector3 spawn = level->GetSpawnPoint();
    auto reachable = [&](const engine::Vector3& at) {
        return engine::NavMesh::PathLength(spawn, at) >= 0.0f;
    };

    int smallestReward = 1 << 30;
    for (const Animal& animal : content::HospitalSettings::Shared().animalsDatabase.Animals()) {
        smallestReward = std::min(smallestReward, animal.RewardAmount());
    }
    int zonesWithTables = 0;
    for (const auto& zone : level->Zones()) {
        SCOPED_TRACE(zone->gameObject()->Name());
        const std::vector<TableZoneBehaviour*> areas = AreasOf(*zone);
        if (areas.empty()) continue;
        ++zonesWithTables;
        // Nurses fetch remedies in their own zone: every item has a dispenser there.
        for (Item::Type type : {Item::Type::Soap, Item::Type::Injection, Item::Type::Pill}) {
            DispenserBuilding* dispenser = zone->GetDispenser(type);
            ASSERT_NE(dispenser, nullptr) << EnumName(type);
            EXPECT_TRUE(reachable(dispenser->interactableZoneBehaviour->transform()->Position()))
                << EnumName(type);
        }
        int openAreas = 0;
        for (TableZoneBehaviour* area : areas) {
            SCOPED_TRACE(area->gameObject()->Name());
            const bool open = area->IsOpened() || area->IsPermanentOpened();
            openAreas += open;
            if (!open) {
                // Closed rooms look closed: the barrier stands and no bed or pen shows.
                EXPECT_TRUE(area->lockObject && area->lockObject->ActiveSelf());
                EXPECT_GT(area->PriceAmount(), 0);
                EXPECT_TRUE(reachable(area->Transform()->Position()));
                for (const auto& table : area->TableBehaviours()) {
                    EXPECT_FALSE(table->gameObject()->ActiveSelf());
                }
            }
            for (const auto& table : area->TableBehaviours()) {
                EXPECT_TRUE(table->IsPermanentOpened() || table->PriceAmount() > 0);
                // Behind a closed barrier the pads are out of reach until the room opens.
                if (open && !table->IsPermanentOpened()) {
                    EXPECT_TRUE(reachable(table->transform()->Position() + table->purchaseZonePosition));
                }
            }
        }
        EXPECT_GE(openAreas, 1);
    }
    EXPECT_GE(zonesWithTables, 2);

    // The open zone has a bed free at once, and a second one a few cured cats pay for.
    Zone* open = level->Zones()[0].Get();
    ASSERT_TRUE(open->IsPermanentOpened());
    EXPECT_GE(open->GetFreeTablesAmount(), 1);
    int firstForSale = 1 << 30;
    for (TableZoneBehaviour* area : AreasOf(*open)) {
        for (const auto& table : area->TableBehaviours()) {
            if (table->PurchaseArea()) firstForSale = std::min(firstForSale, table->PriceAmount());
        }
    }
    EXPECT_LE(firstForSale, 3 * smallestReward);
}

namespace {

// What a look of each sickness must be: its class, and whether it puts a piece on the cat.
enum class Piece { None, Hat, Ice };
struct LookKind {
    bool matches;
    Piece piece;
};
LookKind KindOf(SicknessType sickness, SicknessBehaviour* look) {
    const bool ice = dynamic_cast<IceSicknessBehaviour*>(look) != nullptr;
    const bool infection = dynamic_cast<InfectionSicknessBehaviour*>(look) != nullptr;
    const bool infectionHat = dynamic_cast<InfectionWithHatSicknessBehaviour*>(look) != nullptr;
    const bool dirtHat = dynamic_cast<DirtWithHatSicknessBehaviour*>(look) != nullptr;
    const bool dirt = dynamic_cast<DirtSicknessBehaviour*>(look) != nullptr;
    switch (sickness) {
        case SicknessType::Dirt:
            return {dirt && !ice && !infection && !infectionHat, dirtHat ? Piece::Hat : Piece::None};
        case SicknessType::Infection:
            return {infection || infectionHat, infectionHat ? Piece::Hat : Piece::None};
        case SicknessType::Temperature:
            return {ice, Piece::Ice};
    }
    return {false, Piece::None};
}

}  // namespace

// Every cat type the patients come as has a look for every sickness: a sick coat and particles of
// the right kind, the hat variants of dirt and infection, the ice block of a fever; and each
// sickness has its cure effect.
TEST_F(TablesContentTest, EveryCatTypeHasALookForEachSickness) {
    const auto& settings = content::HospitalSettings::Shared();
    ASSERT_EQ(settings.sicknessDatabase.Sicknesses().size(), 3u);
    ASSERT_FALSE(settings.animalsDatabase.Animals().empty());
    for (const Sickness& sickness : settings.sicknessDatabase.Sicknesses()) {
        SCOPED_TRACE(std::string(EnumName(sickness.SicknessType())));
        EXPECT_TRUE(engine::Templates::Exists(sickness.sicknessParticleObject.name));
        std::set<Piece> pieces;
        for (const Animal& animal : settings.animalsDatabase.Animals()) {
            SCOPED_TRACE(std::string(EnumName(animal.AnimalType())));
            const Sickness::AnimalBehaviourCase* found = nullptr;
            for (const auto& c : sickness.sicknessBehavioursOverride) {
                if (c.animalType == animal.AnimalType()) {
                    found = &c;
                    break;
                }
            }
            ASSERT_NE(found, nullptr);
            ASSERT_FALSE(found->sicknessBehaviours.empty());
            for (const engine::Template& name : found->sicknessBehaviours) {
                SCOPED_TRACE(name.name);
                ASSERT_TRUE(engine::Templates::Exists(name.name));
                engine::GameObject* object = engine::Instantiate(name);
                auto* look = object->GetComponent<SicknessBehaviour>();
                ASSERT_NE(look, nullptr);
                const LookKind kind = KindOf(sickness.SicknessType(), look);
                EXPECT_TRUE(kind.matches);
                auto* coat = dynamic_cast<DirtSicknessBehaviour*>(look);
                ASSERT_NE(coat, nullptr);
                EXPECT_NE(coat->sicknessMaterial, nullptr);
                ASSERT_NE(coat->sicknessParticleSystem.Get(), nullptr);
                EXPECT_FALSE(coat->sicknessParticleSystem->playOnAwake);
                pieces.insert(kind.piece);
                engine::GameObject* piece = nullptr;
                if (auto* hat = dynamic_cast<DirtWithHatSicknessBehaviour*>(look))
                    piece = hat->hatObject.Get();
                if (auto* hat = dynamic_cast<InfectionWithHatSicknessBehaviour*>(look))
                    piece = hat->hatObject.Get();
                if (auto* ice = dynamic_cast<IceSicknessBehaviour*>(look)) piece = ice->iceObject.Get();
                if (kind.piece != Piece::None) {
                    ASSERT_NE(piece, nullptr);
                    EXPECT_EQ(piece->transform()->Parent(), object->transform());
                    EXPECT_FALSE(piece->ActiveSelf());  // shown only on a cat
                    EXPECT_GT(look->ExtraCarryingHeight(), 0.0f);
                }
            }
        }
        // Dirt and infection come with and without a hat; a fever always freezes.
        const std::set<Piece> expected = sickness.SicknessType() == SicknessType::Temperature
                                             ? std::set<Piece>{Piece::Ice}
                                             : std::set<Piece>{Piece::None, Piece::Hat};
        EXPECT_EQ(pieces, expected);
    }
}

// The looks are made once for cats of every size: a worn hat sits on the head and the ice block
// holds the whole cat, on a small cat as on a big one.
TEST_F(TablesContentTest, SicknessPiecesFitSmallAndBigCats) {
    struct Case {
        const char* look;
        float size;
    };
    for (const Case c : {Case{"Sickness_DirtWithHat", 1.8f}, Case{"Sickness_InfectionWithHat", 2.95f},
                         Case{"Sickness_Ice", 1.8f}, Case{"Sickness_Ice", 2.95f}}) {
        SCOPED_TRACE(std::string(c.look) + " on a cat of size " + std::to_string(c.size));
        Animal record;
        record.animalType = Animal::Type::Cat_03;
        record.carryingHeight = 1.0f;
        engine::GameObject* root = engine::GameObject::Create("Cat");
        root->transform()->SetPosition({4.0f, 0.75f, -2.0f});
        root->transform()->SetEulerAngles({0, 70, 0});
        engine::GameObject* graphics = engine::GameObject::Create("Graphics", root->transform());
        auto* animator = graphics->AddComponent<engine::Animator>();
        auto* rig = graphics->AddComponent<engine::ProceduralRig>();
        rig->size = c.size;
        rig->Build(engine::RigKind::Cat);
        auto* animal = root->AddComponent<AnimalBehaviour>();
        animal->animalAnimator = animator;
        auto* body = engine::GameObject::Create("Coat", rig->Part(engine::ProceduralRig::Joint::Spine))
                         ->AddComponent<engine::SkinnedMeshRenderer>();
        body->SetSharedMaterial(engine::Material::Create("Fur", engine::Color(1, 0.6f, 0.3f, 1)));
        animal->skinnedMeshRenderer = body;
        animal->defaultMaterial = body->sharedMaterial();
        animal->Initialise(&record, nullptr, nullptr);

        Sickness sickness;
        sickness.sicknessType = SicknessType::Dirt;
        sickness.requiredItem = Item::Type::Soap;
        sickness.sicknessBehavioursOverride = {{Animal::Type::Cat_03, {engine::Template(c.look)}, nullptr}};
        sickness.sicknessParticleObject = "Particle_DirtSoap";
        sickness.Initialise();
        animal->SetSickness(&sickness);
        for (int i = 0; i < 3; ++i) world->Frame(0.02f);

        engine::Transform* piece =
            root->transform()->Find(std::string(c.look) == "Sickness_Ice" ? "Ice" : "Hat");
        ASSERT_NE(piece, nullptr);
        ASSERT_TRUE(piece->gameObject()->ActiveInHierarchy());
        const engine::Vector3 head = rig->Part(engine::ProceduralRig::Joint::Head)->Position();
        const engine::Vector3 tail = rig->Part(engine::ProceduralRig::Joint::TailTip)->Position();
        const engine::Vector3 hips = rig->Part(engine::ProceduralRig::Joint::Hips)->Position();
        EXPECT_NEAR(piece->LocalScale().x, c.size, 1e-4f);
        if (std::string(c.look) == "Sickness_Ice") {
            // In the block's own frame every joint lies inside its half extents.
            const engine::Vector3 half = 0.5f * c.size * engine::Vector3(0.36f, 0.48f, 0.66f);
            for (const engine::Vector3& p : {head, tail, hips}) {
                const engine::Vector3 local = glm::inverse(piece->Rotation()) * (p - piece->Position());
                EXPECT_LT(std::abs(local.x), half.x);
                EXPECT_LT(std::abs(local.y), half.y);
                EXPECT_LT(std::abs(local.z), half.z);
            }
            EXPECT_GT(head.y - root->transform()->Position().y, 0.0f);
        } else {
            // On the head: above its centre by less than a head's height, not beside it.
            EXPECT_GT(piece->Position().y, head.y - 0.05f * c.size);
            EXPECT_LT(piece->Position().y, head.y + 0.15f * c.size);
            EXPECT_LT(
                glm::length(engine::Vector2(piece->Position().x - head.x, piece->Position().z - head.z)),
                0.05f * c.size);
        }
        // The specks hang over the cat's back, wherever it stands.
        auto* look = dynamic_cast<DirtSicknessBehaviour*>(animal->ActiveSicknessBehaviour());
        ASSERT_NE(look, nullptr);
        const engine::Vector3 specks = look->sicknessParticleSystem->transform()->Position();
        EXPECT_LT(glm::length(engine::Vector2(specks.x - hips.x, specks.z - hips.z)), 0.3f * c.size);
        EXPECT_TRUE(look->sicknessParticleSystem->isEmitting());

        // Cured, the piece goes back into its look, ready for the next cat.
        animal->DisableSickness();
        EXPECT_EQ(piece->Parent(), look->transform());
        EXPECT_FALSE(piece->gameObject()->ActiveSelf());
        engine::Destroy(root);
        world->Frame(0.02f);
    }
}

// The shipped player walks with the stick onto the pad of a pen and stands there: the pad takes
// its money and the pen opens. (A pad that resized its volume every frame made a standing player
// leave and enter again, so the payment never got past its start delay.)
TEST_F(TablesContentTest, ThePlayerBuysAPenByStandingOnItsPad) {
    LoadHospital();
    auto frames = [&](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) world->Frame(0.02f);
    };
    for (int i = 0; i < 300 && !engine::NavMeshController::IsNavMeshCalculated(); ++i) world->Frame(0.02f);
    LevelSystem::Level* level = LevelSystem::LevelController::CurrentLevel();
    ASSERT_NE(level, nullptr);
    Zone* ward = level->Zones()[1].Get();
    ward->OnPurchaseCompleted();
    frames(4.0f);
    ASSERT_FALSE(engine::NavMeshController::IsBuilding());
    const std::vector<TableZoneBehaviour*> areas = AreasOf(*ward);
    ASSERT_EQ(areas.size(), 2u);
    TableZoneBehaviour* pens = areas[1];
    ASSERT_NE(pens->PurchaseArea(), nullptr);
    pens->PlaceCurrency(pens->PriceAmount());
    pens->OnPurchaseCompleted();
    frames(3.0f);
    TableBehaviour* pen = pens->TableBehaviours()[0].Get();
    ASSERT_NE(dynamic_cast<TableCorralBehaviour*>(pen), nullptr);
    ASSERT_FALSE(pen->IsOpened());
    PurchaseAreaBehaviour* pad = pen->PurchaseArea();
    ASSERT_NE(pad, nullptr);

    PlayerBehavior* player = PlayerBehavior::GetBehavior();
    ASSERT_NE(player, nullptr);
    const int money = 500;
    ASSERT_TRUE(CurrenciesController::Set(Currency::Type::Money, money));
    // From 3 m in front of the pad, the stick held towards it until the player stands in its middle.
    const engine::Vector3 target = pad->transform()->Position();
    player->transform()->SetPosition(target + engine::Vector3(0, 0, 3.0f));
    frames(0.5f);
    engine::InputFeed::GamepadConnected(true);
    engine::InputFeed::Gamepad(engine::GamepadAxis::LeftY, -1.0f);
    float walked = 0.0f;
    for (; walked < 3.0f; walked += 0.02f) {
        world->Frame(0.02f);
        if (player->transform()->Position().z < target.z + 0.3f) break;
    }
    engine::InputFeed::Gamepad(engine::GamepadAxis::LeftY, 0.0f);
    ASSERT_LT(walked, 3.0f) << "the player never reached the pad";
    frames(4.0f);
    const engine::Vector3 at = player->transform()->Position();
    EXPECT_LT(glm::length(engine::Vector2(at.x - target.x, at.z - target.z)), 0.8f);
    EXPECT_TRUE(pen->IsOpened());
    EXPECT_EQ(pen->PlacedCurrencyAmount(), pen->PriceAmount());
    EXPECT_EQ(CurrenciesController::Get(Currency::Type::Money), money - pen->PriceAmount());
    EXPECT_EQ(pen->PurchaseArea(), nullptr);
    engine::InputFeed::GamepadConnected(false);
}

// The shipped player walks to the reception's soap machine and stays: with arms for three, item k
// comes k fills and k - 1 pauses after the enter, "MAX" shows with the third, and nothing more comes.
TEST_F(TablesContentTest, TheShippedPlayerFillsItsArmsAtADispenser) {
    LoadHospital();
    for (int i = 0; i < 300 && !engine::NavMeshController::IsNavMeshCalculated(); ++i) world->Frame(0.02f);
    LevelSystem::Level* level = LevelSystem::LevelController::CurrentLevel();
    ASSERT_NE(level, nullptr);
    DispenserBuilding* dispenser = level->Zones()[0]->GetDispenser(Item::Type::Soap);
    ASSERT_NE(dispenser, nullptr);
    PlayerBehavior* player = PlayerBehavior::GetBehavior();
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(player->MaxItemsAmount(), 3);
    std::vector<float> maxShown;
    auto token = PlayerBehavior::OnMaxTextSpawned().Add([&] { maxShown.push_back(engine::Time::time); });

    const auto [entered, arrivals] = StandAtDispenser(*dispenser, 300);
    PlayerBehavior::OnMaxTextSpawned().Remove(token);
    ASSERT_GT(entered, 0.0f) << "the player never reached the machine";
    EXPECT_TRUE(dispenser->IsPlayerEnteredZone());  // still standing there

    const float duration = DispenserBuilding::ItemPickUpDuration();
    ASSERT_GT(duration, 0.0f);
    ASSERT_EQ(arrivals.size(), 3u);
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(arrivals[k - 1] - entered, k * duration + (k - 1) * DispenserBuilding::kNextCycleDelay,
                    0.021f);
        EXPECT_EQ(player->CarryingItemsList()[static_cast<std::size_t>(k - 1)].itemType, Item::Type::Soap);
    }
    ASSERT_EQ(maxShown.size(), 1u);
    EXPECT_FLOAT_EQ(maxShown[0], arrivals[2]);
    EXPECT_FALSE(dispenser->waitingIndicatorBehaviour->IsActive());
}

// A player walking straight between the waiting area, the beds and the dispensers never steps on
// a purchase pad and pays into it by accident. Checked with the reception alone open, then with the
// wards bought as well.
TEST_F(TablesContentTest, PadsStayOffTheRoutesBetweenWaitingAreaBedsAndDispensers) {
    LoadHospital();
    for (int i = 0; i < 300 && !engine::NavMeshController::IsNavMeshCalculated(); ++i) world->Frame(0.02f);
    ASSERT_TRUE(engine::NavMeshController::IsNavMeshCalculated());
    LevelSystem::Level* level = LevelSystem::LevelController::CurrentLevel();
    ASSERT_NE(level, nullptr);
    const float playerRadius = 0.45f;

    struct Pad {
        std::string name;
        const PurchaseAreaBehaviour* area;
        engine::Vector3 centre, half;  // half extents on the floor
    };
    auto padsNow = [&] {
        std::vector<Pad> pads;
        for (PurchaseAreaBehaviour* area : engine::FindObjectsOfType<PurchaseAreaBehaviour>()) {
            if (!area->gameObject()->ActiveInHierarchy()) continue;
            auto* box = area->gameObject()->GetComponent<engine::BoxCollider>();
            if (!box) continue;
            const engine::Vector3 size = box->size * area->transform()->LossyScale();
            pads.push_back({area->gameObject()->Name(), area, area->transform()->Position(),
                            engine::Vector3(size.x * 0.5f, 0, size.z * 0.5f)});
        }
        return pads;
    };
    auto onMesh = [](const engine::Vector3& p) {
        engine::NavMeshHit hit;
        EXPECT_TRUE(engine::NavMesh::SamplePosition(p, hit, 0.5f)) << p.x << ", " << p.z;
        return hit.hit ? hit.position : p;
    };
    // The first point of a walk from `from` to `to` inside a pad, as text, or empty.
    auto crossing = [playerRadius](const std::vector<Pad>& pads, const engine::Vector3& from, const engine::Vector3& to,
                       const PurchaseAreaBehaviour* own) -> std::string {
        const float length = engine::Vec3::Distance(from, to);
        for (float t = 0; t <= length; t += 0.05f) {
            const engine::Vector3 p = from + (to - from) * (length > 0 ? t / length : 0.0f);
            for (const Pad& pad : pads) {
                if (pad.area == own) continue;
                // The player's capsule touches the pad's volume.
                const float dx = std::max(std::abs(p.x - pad.centre.x) - pad.half.x, 0.0f);
                const float dz = std::max(std::abs(p.z - pad.centre.z) - pad.half.z, 0.0f);
                if (dx * dx + dz * dz < playerRadius * playerRadius) {
                    return pad.name + " at (" + std::to_string(p.x) + ", " + std::to_string(p.z) + ")";
                }
            }
        }
        return {};
    };
    auto check = [&] {
        const std::vector<Pad> pads = padsNow();
        ASSERT_FALSE(pads.empty());
        int routes = 0;
        for (const auto& zone : level->Zones()) {
            if (!(zone->IsOpened() || zone->IsPermanentOpened()) || AreasOf(*zone).empty()) continue;
            SCOPED_TRACE(zone->gameObject()->Name());
            struct Stop {
                std::string name;
                engine::Vector3 at;
                const PurchaseAreaBehaviour* own;  // a bed's own pad is where its buyer walks to
            };
            std::vector<Stop> dispensers, others;
            for (Item::Type type : {Item::Type::Soap, Item::Type::Injection, Item::Type::Pill}) {
                DispenserBuilding* d = zone->GetDispenser(type);
                ASSERT_NE(d, nullptr);
                dispensers.push_back(
                    {std::string(EnumName(type)), onMesh(d->interactableZoneBehaviour->transform()->Position()), nullptr});
            }
            auto* spawner = dynamic_cast<AnimalSpawner*>(zone->animalSpawner.Get());
            ASSERT_NE(spawner, nullptr);
            others.push_back({"waiting area", onMesh(spawner->transform()->Position() + spawner->walkingZoneCenter), nullptr});
            for (TableZoneBehaviour* area : AreasOf(*zone)) {
                if (!(area->IsOpened() || area->IsPermanentOpened())) continue;
                for (const auto& table : area->TableBehaviours()) {
                    // A bed is used from its foot, where its pad lies while it is for sale.
                    others.push_back({table->gameObject()->Name(),
                                      onMesh(table->transform()->Position() + table->purchaseZonePosition),
                                      table->PurchaseArea()});
                }
            }
            auto walk = [&](const Stop& a, const Stop& b) {
                SCOPED_TRACE(a.name + " <-> " + b.name);
                EXPECT_EQ(crossing(pads, a.at, b.at, a.own ? a.own : b.own), "");
                ++routes;
            };
            for (const Stop& d : dispensers) {
                for (const Stop& o : others) walk(d, o);
            }
            for (std::size_t i = 1; i < others.size(); ++i) walk(others[0], others[i]);
        }
        EXPECT_GT(routes, 0);
    };
    {
        SCOPED_TRACE("reception only");
        check();
    }
    for (const auto& zone : level->Zones()) {
        if (!AreasOf(*zone).empty() && !zone->IsOpened() && !zone->IsPermanentOpened()) zone->OnPurchaseCompleted();
    }
    for (int i = 0; i < 200; ++i) {
        world->Frame(0.02f);
        if (i > 100 && !engine::NavMeshController::IsBuilding()) break;
    }
    ASSERT_FALSE(engine::NavMeshController::IsBuilding());
    {
        SCOPED_TRACE("wards bought");
        check();
    }
}
