#pragma once
// The older car spawner: makes the exclusive cars and the chosen car at its spawn point, and
// moves the drone or the UFO there when one of them is the chosen vehicle.
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "platform/scene/TransformRef.h"

class CarsSaver : public engine::Component {
public:
    // Editor.
    engine::TransformRef CarTrans, CarTransMoti;
    // The two special vehicles, which live in the scene (editor, as the city's spawner holds them).
    engine::Ref<engine::GameObject> Drone, UFO;

    // Code: the car made last.
    engine::Ref<engine::GameObject> car;

    void Exlusive1() { Make("Exlusive (1)"); }
    void Exlusive6() { Make("Exlusive (6)"); }
    void Exlusive7() { Make("Exlusive (7)"); }
    void Exlusive8() { Make("Exlusive (8)"); }
    void Exlusive9() { Make("Exlusive (9)"); }
    void NewCar() { Make("NewCar"); }
    void DroneTrans();
    void UFOTrans();
    void TechnicTransform();

private:
    void Make(const engine::Template& resource);
    void MoveHere(const engine::Ref<engine::GameObject>& vehicle, const char* what, const engine::Vector3& offset);
};
