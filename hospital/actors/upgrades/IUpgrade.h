#pragma once
// What every upgrade offers: its type, title, ordered stages, start-up and buying the next stage.
#include <string>
#include <vector>

#include "hospital/core/records/UpgradeType.h"

namespace Tarvel::Upgrades {

struct BaseUpgradeStage;

class IUpgrade {
public:
    virtual ~IUpgrade() = default;
    virtual Tarvel::Upgrades::UpgradeType UpgradeType() const = 0;
    virtual const std::string& Title() const = 0;
    virtual std::vector<const BaseUpgradeStage*> Upgrades() const = 0;
    virtual void Initialise() = 0;
    virtual void UpgradeStage() = 0;
};

}  // namespace Tarvel::Upgrades
