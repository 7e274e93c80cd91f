#pragma once
// What a zone starts when its content runs. The table areas, secretaries, money stack, spawner,
// nurses, door and opening animation of the zone are components of their own; the zone reaches each
// of them through one of these small contracts.
namespace Tarvel {

class IZoneAnimal;
class Zone;

// Table areas, secretaries and the money stack: started with their zone.
class IZoneContent {
public:
    virtual ~IZoneContent() = default;
    virtual void Initialise(Zone* zone) = 0;
};

// The money stack: started with its zone, and where cured animals' money piles up until collected.
// What lies on it is saved with the zone, so a quit does not take the player's earnings.
class IZoneMoneyStack : public IZoneContent {
public:
    virtual void AddMoney(int amount) = 0;
    virtual int CollectedMoney() const = 0;
};

// The animal spawner: bound to its zone, spawning automatically after a delay.
class IZoneSpawner {
public:
    virtual ~IZoneSpawner() = default;
    virtual void StartAutoSpawn(Zone* zone, float delay) = 0;
    // Sends a visitor to take a cured animal of this zone home.
    virtual void SendVisitorFor(IZoneAnimal* animal) = 0;
};

// A nurse taken from the pool for a zone.
class IZoneNurse {
public:
    virtual ~IZoneNurse() = default;
    virtual void Initialise(Zone* zone) = 0;
    virtual void RecalculateSpeed() = 0;
};

// The zone's swinging door.
class IZoneDoor {
public:
    virtual ~IZoneDoor() = default;
    virtual void SetState(bool opened) = 0;
};

// The opening animation found on the zone's own object.
class IZoneOpenAnimation {
public:
    virtual ~IZoneOpenAnimation() = default;
    virtual void OnZoneInitialised(Zone* zone) = 0;
    virtual void OnZoneOpened() = 0;
};

}  // namespace Tarvel
