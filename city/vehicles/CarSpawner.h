#pragma once
// The player's vehicle in a city scene: made from the saved choice "Cars" when the scene starts
// (then moved to the scene's start point) and again whenever the garage raises selectCar. Ids 0-7
// are ordinary cars made from "Car_{id}"; 8 (the drone) and 9 (the UFO) live in the scene and are
// moved there and back rather than made.
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class CarSpawner : public engine::Component {
public:
    static constexpr int kDroneId = 8;
    static constexpr int kUfoId = 9;
    static constexpr int kOrdinaryCars = 8;  // ids 0 ... 7

    // Editor.
    engine::Transform* carTrans = nullptr;      // where the car stands when the scene starts
    engine::Transform* carTransMoti = nullptr;  // where it stands after a garage choice
    engine::Transform* drone = nullptr;
    engine::Transform* ufo = nullptr;

    // Code.
    engine::Vector3 startDronePosition{0.0f}, startUfoPosition{0.0f};
    engine::Ref<engine::GameObject> car;
    int choseCar = 0;

    void SpawnCar();
    // Lets go of the current vehicle without removing it (the next SpawnCar makes a new one).
    void ReleaseCar();
    // The id a saved value stands for: itself when the game has that vehicle, else car 0
    // (logged), so a stale or edited save never asks for a resource that does not exist.
    int ValidCarId(int saved) const;

    // The player's vehicle changed (after SpawnCar): the new one.
    static engine::Event<engine::GameObject*>& OnCarSpawned();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void RemoveCurrent();
    engine::Event<>::Token selectToken = 0;
};
