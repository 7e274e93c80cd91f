#pragma once
// The city's review panel. Any prompt that carries a RateEvent opens it when it closes; the
// review button hands over to the platform's in-app review service, whose dialog decides the
// rest. Failures of the service are only logged: the game learns nothing of what was chosen.
#include "platform/scene/Component.h"
#include "platform/sdk/ReviewService.h"

class Rate : public engine::Component {
public:
    engine::Ref<engine::GameObject> panel;  // editor: the review panel
    engine::ReviewManager reviewManager;

    void OnEnable() override;
    void OnDisable() override;

    void Open();
    void Close();
    void Review();

private:
    engine::Routine ReviewRoutine();
};
