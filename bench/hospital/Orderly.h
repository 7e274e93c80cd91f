#pragma once
// What the hospital's frame and render benchmarks share to make the busiest hospital (header only):
// buying everything on sale, and a stand-in carrier that keeps every table with a patient.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "hospital/actors/animals/AnimalBehaviour.h"
#include "hospital/actors/animals/AnimalSpawner.h"
#include "hospital/core/carrier/IAnimalCarrying.h"
#include "hospital/core/records/Animal.h"
#include "hospital/core/tables/TableBehaviour.h"
#include "hospital/core/zones/IPurchaseObject.h"
#include "hospital/core/zones/PurchaseAreaBehaviour.h"
#include "hospital/core/zones/Zone.h"
#include "hospital/start/Level.h"
#include "hospital/start/LevelController.h"
#include "platform/core/Random.h"
#include "platform/scene/Component.h"
#include "platform/scene/World.h"

namespace bench {

// Between the measured frames, hands each waiting patient straight to a free table of its zone,
// as a carrier would lay it there, and keeps a patient or two waiting in every zone with tables
// (a visitor with a patient from the zone's own spawn list, at most one a second per zone), so
// that a table freed by a cure is filled again at once and every table holds a patient.
// Its own work is not timed; what the patients then set going (items wanted, nurses fetching
// them, cures, visitors coming for the cured) is the frame's.
class Orderly final : public Tarvel::IAnimalCarrying {
public:
    static constexpr int kWaitingKept = 2;
    static constexpr int kFramesBetweenVisitors = 60;

    engine::Transform* Transform() override { return nullptr; }
    bool IsAnimalCarrying() override { return held != nullptr; }
    Tarvel::AnimalStorageCase* CarryAnimal(Tarvel::AnimalBehaviour* animal) override {
        held = animal;
        return nullptr;
    }
    Tarvel::AnimalBehaviour* GetAnimal(const std::vector<Tarvel::Animal::Type>& allowed) override {
        if (!held || !held->Animal()) return nullptr;
        return std::find(allowed.begin(), allowed.end(), held->Animal()->AnimalType()) != allowed.end() ? held : nullptr;
    }
    void RemoveAnimal(Tarvel::AnimalBehaviour* animal) override {
        if (animal == held) held = nullptr;
    }
    bool IsAnimalPickupAllowed() override { return held == nullptr; }

    // Returns how many tables it filled.
    int FillTables() {
        int filled = 0;
        auto* level = Tarvel::LevelSystem::LevelController::CurrentLevel();
        if (!level) return 0;
        ++frame;
        std::size_t index = 0;
        for (const auto& ref : level->Zones()) {
            Tarvel::Zone* zone = ref.Get();
            const std::size_t z = index++;
            if (!zone) continue;
            for (int guard = 0; guard < 32; ++guard) {
                auto* table = dynamic_cast<Tarvel::TableBehaviour*>(zone->GetFreeTable());
                if (!table) break;
                auto* animal = dynamic_cast<Tarvel::AnimalBehaviour*>(zone->GetFreeWaitingAnimal());
                if (!animal) break;
                animal->PickAnimal(this);
                if (held != animal) break;  // not to be taken yet (still in its visitor's arms)
                table->PlaceAnimal(this, false);
                if (held) {  // the table would not take it: back to the floor
                    held->OnAnimalDropped();
                    held = nullptr;
                    break;
                }
                ++filled;
            }
            auto* spawner = dynamic_cast<Tarvel::AnimalSpawner*>(zone->animalSpawner.Get());
            if (lastVisitor.size() <= z) lastVisitor.resize(z + 1, 0);
            if (spawner && !spawner->spawnTypes.empty() && zone->GetFreeTablesAmount() + zone->TableAnimalsAmount() > 0 &&
                zone->WaitingAnimalsAmount() < kWaitingKept && frame - lastVisitor[z] >= kFramesBetweenVisitors) {
                const int pick = engine::Random::Range(0, static_cast<int>(spawner->spawnTypes.size()));
                const Tarvel::SpawnType& type = spawner->spawnTypes[std::min(static_cast<std::size_t>(pick), spawner->spawnTypes.size() - 1)];
                spawner->SpawnVisitorWithRandomAnimal(type.animalType, type.sicknessType);
                lastVisitor[z] = frame;
            }
        }
        return filled;
    }

private:
    Tarvel::AnimalBehaviour* held = nullptr;
    long frame = 0;
    std::vector<long> lastVisitor;  // per zone, the frame its last extra visitor was sent
};

// Buys everything on sale, again and again, as a payment does (the rest of the price placed, then
// the purchase completed): bought rooms offer their table areas and the next rooms, bought areas
// show their tables once their animations end. Two quiet rounds end it. Returns the purchases.
inline int BuyEverything(engine::World& world, float frameTime) {
    int purchases = 0;
    for (int round = 0, quiet = 0; round < 100 && quiet < 2; ++round) {
        int bought = 0;
        // Rooms and table areas for sale are active objects; a table for sale is hidden until
        // it is bought, and only its purchase area is found.
        std::vector<Tarvel::IPurchaseObject*> onSale;
        for (engine::Component* c : engine::FindObjectsOfType<engine::Component>()) {
            if (auto* object = dynamic_cast<Tarvel::IPurchaseObject*>(c)) onSale.push_back(object);
            if (auto* area = dynamic_cast<Tarvel::PurchaseAreaBehaviour*>(c)) onSale.push_back(area->TargetPurchaseObject());
        }
        std::sort(onSale.begin(), onSale.end());
        onSale.erase(std::unique(onSale.begin(), onSale.end()), onSale.end());
        for (Tarvel::IPurchaseObject* object : onSale) {
            if (!object || object->IsOpened()) continue;
            const int rest = object->PriceAmount() - object->PlacedCurrencyAmount();
            if (rest > 0) object->PlaceCurrency(rest);
            object->OnPurchaseCompleted();
            ++bought;
        }
        for (int f = 0; f < 120; ++f) world.Frame(frameTime);  // opening animations, mesh rebuilds
        quiet = bought == 0 ? quiet + 1 : 0;
        purchases += bought;
    }
    return purchases;
}

// The busiest hospital the content allows: everything bought, every nurse hired (hiring spawns the
// nurse, as the secretary's window does), then three minutes for the spawners, the nurses and the
// orderly to fill the waiting areas and tables. Returns the purchases.
inline int MakeBusiest(engine::World& world, Orderly& orderly, float frameTime) {
    const int purchases = BuyEverything(world, frameTime);
    for (const auto& ref : Tarvel::LevelSystem::LevelController::CurrentLevel()->Zones()) {
        Tarvel::Zone* zone = ref.Get();
        if (!zone) continue;
        for (int n = 0; n < 16 && zone->GetNextNurseSettings(); ++n) zone->UnlockNurse();
    }
    for (int f = 0; f < 60 * 180; ++f) {
        world.Frame(frameTime);
        orderly.FillTables();
    }
    return purchases;
}

}  // namespace bench
