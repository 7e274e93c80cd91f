#pragma once
// The lock of a closed place: the player walking into its trigger while it is locked (`tiv` 0)
// opens its menu; the menu's buttons close it, unlock the club or show a "not enough" notice
// for two seconds.
#include "platform/scene/Component.h"

class LockDialog : public engine::Component {
public:
    static inline engine::Ref<LockDialog> instance;

    // Editor.
    engine::Ref<engine::GameObject> LockMenu, LockPat, LockClub;
    int tiv = 0;  // 0: locked

    void Awake() override;
    void OnTriggerEnter(engine::Collider* other) override;

    void lockPatFalse();
    void lockClubTrue();
    void NOT_Diamonds();
    void false_NotDiamonds();

    ENGINE_METHODS(LockDialog, {"false_NotDiamonds", &LockDialog::false_NotDiamonds})

private:
    engine::GameObject* Notice() const;
};
