#pragma once
// The player's gun: one bullet per press along the ray from the camera through the crosshair, and
// a watch on the enemy under the crosshair: an enemy the crosshair passes over and leaves alive
// shoots back.
#include "platform/audio/AudioClip.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/Ray.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace engine {
class GameObject;
}

class EnemyController;

class PlayerGun : public engine::Component {
public:
    engine::Ref<engine::GameObject> muzzleFX;
    engine::Template impactObjFx;
    int bulletsRemain = 0;
    int enemyLayer = 0;
    int layerCanHit = ~0;
    engine::AudioClipPtr beginSound;
    engine::AudioClipPtr soundShot;
    engine::AudioClipPtr soundDropShell;
    engine::AudioClipPtr soundHitFlesh;
    engine::AudioClipPtr soundHitObject;
    engine::AudioClipPtr soundEmpty;
    engine::Ref<EnemyController> lastEnemyController;
    float lastHitPosX = 0.0f;
    bool allowShooting = false;

    static constexpr float kRange = 100.0f;

    // Fires one bullet if shooting is allowed and bullets remain; true when a bullet left the gun.
    bool Shot();
    void AllowShooting(bool allow) { allowShooting = allow; }
    void Init(int bullets);

    // The ray from the main camera through the crosshair (the screen's middle without one); false
    // when there is no camera.
    static bool CrosshairRay(engine::Ray& out);

    // Every bullet fired: what it hit (null for nothing) and whether that can take damage.
    static engine::Event<engine::GameObject*, bool>& Fired();

    void Awake() override;
    void Update() override;

private:
    void TrackCrosshair();
    void CounterAttack(EnemyController* enemy);
};
