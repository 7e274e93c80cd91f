#pragma once
// The device tier, in every main scene: the device's memory picks the frame rate, the resolution
// and refresh rate full screen uses, the main camera's far clip, fog, shadows and the population
// limits, and a few scenes' extras (the vintage filter, the night city's extra lights).
#include <string_view>

#include "platform/scene/Component.h"

class Disable : public engine::Component {
public:
    struct Tier {
        int width = 0, height = 0, refreshRate = 0;
        bool fullScreen = true;
        float farClip = 0.0f;     // 0: left as the scene has it
        bool fogOff = false;
        int maxPedestrians = -1;  // -1: left as the controller has it
        int maxVehicles = -1;
    };
    // The table's row for a memory size in megabytes.
    static Tier TierFor(int memoryMB);
    static constexpr int kHighMemory = 3501;  // from here on the scenes get their extras

    engine::Ref<engine::GameObject> Ai;  // the object tagged "AIContoller": the population controller

    void Start() override;
    // Everything Start does, for a given memory size and scene.
    void Apply(int memoryMB, std::string_view scene);

private:
    void SetPopulation(int pedestrians, int vehicles);
    void EnableVintage();
};
