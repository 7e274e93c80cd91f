// The shipped patients: cat breeds that read apart and stack by their height, a spawner with
// reachable boxes in every zone with tables, the heart effects, and the first patient of a new game
// arriving in the reception.
#include <gtest/gtest.h>

#include <set>

#include "content/Content.h"
#include "content/HospitalScenes.h"
#include "content/HospitalSettings.h"
#include "content/hospital/PatientsContent.h"
#include "hospital/actors/animals/AnimalBehaviour.h"
#include "hospital/actors/animals/AnimalSpawner.h"
#include "hospital/actors/animals/AnimalStateMachineController.h"
#include "hospital/core/carrier/IAnimalVisitor.h"
#include "hospital/core/effects/ParticlesController.h"
#include "hospital/core/zones/Zone.h"
#include "hospital/start/Level.h"
#include "hospital/start/LevelController.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ProceduralRig.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshController.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "tests/hospital/ShippedContentFixture.h"

namespace {

using namespace Tarvel;
using engine::Vector3;

class PatientsContentTest : public hospitaltest::ShippedContentFixture {
protected:
    LevelSystem::Level* LoadHospital() {
        engine::SceneManager::LoadScene(content::kHospitalScene);
        for (int i = 0; i < 300 && !engine::NavMeshController::IsNavMeshCalculated(); ++i) {
            world->Frame(0.02f);
        }
        EXPECT_TRUE(engine::NavMeshController::IsNavMeshCalculated());
        return LevelSystem::LevelController::CurrentLevel();
    }
};

struct Look {
    engine::Color fur;
    Vector3 size;
    std::multiset<std::pair<int, int>> head, tail;  // (mesh, slot) of each shape
};

std::multiset<std::pair<int, int>> Shapes(engine::Transform* part) {
    std::multiset<std::pair<int, int>> out;
    for (auto* r : part->gameObject()->GetComponents<engine::MeshRenderer>()) {
        for (const auto& p : r->Parts()) out.insert({static_cast<int>(p.mesh->id), p.slot});
    }
    return out;
}

}  // namespace

// Each record's template builds a cat the animal code can drive; the five breeds differ in fur,
// size, ears and tail; a stack of cats holds each at about its own height; a sickness's coat
// recolours the whole cat and the cure gives the fur back.
TEST_F(PatientsContentTest, CatBreedsReadApartAndStackByTheirHeight) {
    const auto& animals = content::HospitalSettings::Shared().animalsDatabase.Animals();
    ASSERT_EQ(animals.size(), 5u);
    std::vector<Look> looks;
    for (const Animal& record : animals) {
        SCOPED_TRACE(record.TemplateObject().name);
        ASSERT_TRUE(engine::Templates::Exists(record.TemplateObject().name));
        engine::GameObject* cat = engine::Instantiate(record.TemplateObject());
        ASSERT_NE(cat, nullptr);
        auto* animal = cat->GetComponent<AnimalBehaviour>();
        ASSERT_NE(animal, nullptr);
        ASSERT_NE(animal->AnimalAnimator(), nullptr);
        EXPECT_TRUE(animal->AnimalAnimator()->HasParameter(AnimalBehaviour::RUN_HASH));
        EXPECT_TRUE(animal->AnimalAnimator()->HasParameter(AnimalBehaviour::MOVEMENT_SPEED_HASH));
        ASSERT_NE(animal->SkinnedMeshRenderer(), nullptr);
        ASSERT_NE(animal->Outline(), nullptr);
        ASSERT_NE(animal->NavMeshAgent(), nullptr);
        EXPECT_EQ(animal->SkinnedMeshRenderer()->sharedMaterial(), animal->defaultMaterial);

        Vector3 lo(1e9f), hi(-1e9f);
        for (auto* r : cat->GetComponentsInChildren<engine::MeshRenderer>(true)) {
            if (r == animal->Outline()) continue;
            const engine::Bounds b = r->WorldBounds();
            lo = glm::min(lo, b.center - b.extents);
            hi = glm::max(hi, b.center + b.extents);
        }
        const float height = hi.y - lo.y;
        EXPECT_GT(record.CarryingHeight(), 0.8f * height);
        EXPECT_LT(record.CarryingHeight(), 1.3f * height);

        auto* rig = cat->GetComponentInChildren<engine::ProceduralRig>();
        ASSERT_NE(rig, nullptr);
        std::multiset<std::pair<int, int>> tail = Shapes(rig->Part(engine::ProceduralRig::Joint::Tail));
        for (const auto& s : Shapes(rig->Part(engine::ProceduralRig::Joint::TailTip))) tail.insert(s);
        looks.push_back({animal->defaultMaterial->color(), hi - lo,
                         Shapes(rig->Part(engine::ProceduralRig::Joint::Head)), tail});

        auto mud = engine::Material::Create("Mud", engine::Color(0.4f, 0.3f, 0.2f, 1));
        animal->SetMaterial(mud);
        for (auto* r : cat->GetComponentsInChildren<engine::MeshRenderer>(true)) {
            EXPECT_NE(r->sharedMaterial(), animal->defaultMaterial);
        }
        animal->ResetMaterial();
        EXPECT_EQ(animal->SkinnedMeshRenderer()->sharedMaterial(), animal->defaultMaterial);
        engine::Destroy(cat);
    }
    for (std::size_t i = 0; i < looks.size(); ++i) {
        for (std::size_t j = i + 1; j < looks.size(); ++j) {
            SCOPED_TRACE(std::to_string(i) + " vs " + std::to_string(j));
            const engine::Color& a = looks[i].fur;
            const engine::Color& b = looks[j].fur;
            EXPECT_GT(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 0.25f);
            const Vector3 si = looks[i].size, sj = looks[j].size;
            EXPECT_GT(std::abs(si.x * si.y * si.z / (sj.x * sj.y * sj.z) - 1.0f), 0.15f);
            EXPECT_NE(looks[i].head, looks[j].head);
            EXPECT_NE(looks[i].tail, looks[j].tail);
        }
    }
}

// Every zone with tables has a spawner of known patients, and once the zone is open its visitors can
// walk from their door to every corner of its put-down and walking boxes. The heart effects that a
// cured cat and its visitor play are registered.
TEST_F(PatientsContentTest, EveryZoneWithTablesReceivesPatientsItsVisitorsCanReach) {
    LevelSystem::Level* level = LoadHospital();
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(ParticlesController::IsRegistered(ParticlesController::GetHash(content::kHeartParticle)));
    EXPECT_TRUE(ParticlesController::IsRegistered(AnimalBehaviour::PARTICLE_HEART_TRAIL_HASH));
    for (const auto& zone : level->Zones()) {
        if (!zone->tableZones.empty() && !zone->IsOpened() && !zone->IsPermanentOpened()) {
            zone->OnPurchaseCompleted();
        }
    }
    for (int i = 0; i < 400; ++i) {
        world->Frame(0.02f);
        if (i > 150 && !engine::NavMeshController::IsBuilding()) break;
    }
    ASSERT_FALSE(engine::NavMeshController::IsBuilding());

    int spawners = 0;
    for (const auto& zone : level->Zones()) {
        SCOPED_TRACE(zone->gameObject()->Name());
        auto* spawner = dynamic_cast<AnimalSpawner*>(zone->animalSpawner.Get());
        if (zone->tableZones.empty()) {
            EXPECT_EQ(spawner, nullptr);
            continue;
        }
        ASSERT_NE(spawner, nullptr);
        ++spawners;
        EXPECT_EQ(spawner->Zone(), zone.Get());
        ASSERT_FALSE(spawner->spawnTypes.empty());
        for (const SpawnType& type : spawner->spawnTypes) {
            EXPECT_NE(LevelSystem::LevelController::GetAnimal(type.animalType), nullptr);
        }
        const Vector3 door = spawner->spawnPoint->Position();
        const Vector3 at = spawner->transform()->Position();
        for (const auto& [center, size] : {std::pair{spawner->spawnZoneCenter, spawner->spawnZoneSize},
                                           std::pair{spawner->walkingZoneCenter, spawner->walkingZoneSize}}) {
            EXPECT_GT(size.x, 0.0f);
            EXPECT_GT(size.z, 0.0f);
            for (float sx : {-1.0f, 1.0f}) {
                for (float sz : {-1.0f, 1.0f}) {
                    // On the mesh itself: a visitor never arrives at a spot it cannot stand on.
                    const Vector3 corner = at + center + Vector3(sx * size.x, 0, sz * size.z);
                    engine::NavMeshHit hit;
                    ASSERT_TRUE(engine::NavMesh::SamplePosition(corner, hit, 3.0f))
                        << corner.x << ", " << corner.z;
                    EXPECT_LT(glm::length(Vector3(hit.position.x - corner.x, 0, hit.position.z - corner.z)),
                              0.2f)
                        << corner.x << ", " << corner.z;
                    EXPECT_GE(engine::NavMesh::PathLength(door, corner), 0.0f)
                        << corner.x << ", " << corner.z;
                }
            }
        }
    }
    EXPECT_GE(spawners, 3);
}

// A new game: a few seconds in, a visitor has brought a sick cat to the reception and set it down in
// its waiting area; the cat is nobody's to hold any more.
TEST_F(PatientsContentTest, TheFirstPatientArrivesInTheReception) {
    LevelSystem::Level* level = LoadHospital();
    ASSERT_NE(level, nullptr);
    Zone* reception = level->Zones()[0].Get();
    auto* spawner = dynamic_cast<AnimalSpawner*>(reception->animalSpawner.Get());
    ASSERT_NE(spawner, nullptr);
    // The player steps aside, or it would take the cat from the visitor's hands on the way in.
    engine::GameObject* player = LevelSystem::LevelController::PlayerObject();
    ASSERT_NE(player, nullptr);
    player->transform()->SetPosition({5.0f, 0.0f, 0.3f});
    AnimalBehaviour* cat = nullptr;
    for (int i = 0; i < 1500 && !cat; ++i) {
        world->Frame(0.02f);
        if (auto* waiting = dynamic_cast<AnimalBehaviour*>(reception->GetFreeWaitingAnimal());
            waiting && waiting->AnimalStateMachineController()->CurrentState() == AnimalState::Waiting) {
            cat = waiting;
        }
    }
    ASSERT_NE(cat, nullptr) << "no cat was put down in the reception within 30 s";
    EXPECT_NE(cat->ActiveSickness(), nullptr);
    EXPECT_EQ(cat->AnimalHolder(), nullptr);
    // It runs to a spot in the walking box and gets there.
    const Vector3 box = spawner->transform()->Position() + spawner->walkingZoneCenter;
    EXPECT_LE(std::abs(cat->Destination().x - box.x), spawner->walkingZoneSize.x + 1e-3f);
    EXPECT_LE(std::abs(cat->Destination().z - box.z), spawner->walkingZoneSize.z + 1e-3f);
    for (int i = 0; i < 200; ++i) world->Frame(0.02f);
    EXPECT_LE(std::abs(cat->transform()->Position().x - box.x), spawner->walkingZoneSize.x + 0.5f);
    EXPECT_LE(std::abs(cat->transform()->Position().z - box.z), spawner->walkingZoneSize.z + 0.5f);
    EXPECT_LE(reception->WaitingAnimalsAmount(), reception->GetFreeTablesAmount());
}
