#pragma once
// The consent screen of the first scene. A player who has accepted once goes straight on to
// "DepiStart"; otherwise the panel asks, and only an accept is passed on as consent.
#include "platform/scene/Component.h"

class GDRP : public engine::Component {
public:
    static constexpr const char* kKey = "GDRP";

    engine::Ref<engine::GameObject> gdrpPanel;
    engine::Ref<engine::GameObject> closeGamePanel;

    void Start() override;
    void AcceptGDRP();
    void StartGame();
    void Private();
    void Close();
    void Return();
    void ExitGame();
};
