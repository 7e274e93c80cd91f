#pragma once
// The wallet's label: the balance as a decimal integer, refreshed at start and on every change.
#include "platform/scene/Component.h"

namespace engine::ui {
class Text;
}

class WalletView : public engine::Component {
public:
    engine::Ref<engine::ui::Text> cointText;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Refresh();
};
