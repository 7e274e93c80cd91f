#pragma once
// One stage of an upgrade: what it costs to reach and how it is shown. Each upgrade's stage type adds
// the values the stage applies.
#include <string>

#include "hospital/core/records/Currency.h"

namespace Tarvel::Upgrades {

struct BaseUpgradeStage {
    int price = 0;
    Currency::Type currencyType = Currency::Type::Money;
    std::string previewSprite;
    bool isPremium = false;
    std::string premiumPreviewSprite;

    virtual ~BaseUpgradeStage() = default;
    void OverrideUpgradePrice(int value) { price = value; }
};

}  // namespace Tarvel::Upgrades
