#pragma once
// An upgrade as a settings asset: its type, title, icon and ordered stages (stage 0 first, the
// starting one), joined at start-up to the saved object that holds the index of its current stage.
#include <string>
#include <vector>

#include "hospital/actors/upgrades/BaseUpgradeStage.h"
#include "hospital/actors/upgrades/IUpgrade.h"
#include "hospital/actors/upgrades/UpgradeSavableObject.h"
#include "hospital/core/records/UpgradeType.h"
#include "platform/core/Event.h"

namespace Tarvel::Upgrades {

class BaseUpgrade : public IUpgrade {
public:
    Tarvel::Upgrades::UpgradeType upgradeType = Tarvel::Upgrades::UpgradeType::None;
    std::string title;
    std::string icon;
    engine::Event<> OnUpgraded;  // this upgrade's own listeners, raised before the hospital-wide event

    Tarvel::Upgrades::UpgradeType UpgradeType() const override { return upgradeType; }
    const std::string& Title() const override { return title; }
    const std::string& Icon() const { return icon; }

    // Attaches the saved object (owned by the save store); null detaches, and the level then lives
    // in the upgrade itself and is not saved.
    virtual void SetSave(UpgradeSavableObject* saveObject) { save = saveObject; }
    const UpgradeSavableObject* Save() const { return save; }
    // Back to the first stage, with the notifications.
    virtual void ResetUpgrade();

    int UpgradeLevel() const { return save ? save->upgradeLevel : unsaved.upgradeLevel; }
    void SetUpgradeLevel(int level) { (save ? *save : unsaved).upgradeLevel = level; }
    int UpgradesCount() const { return static_cast<int>(Upgrades().size()); }
    // True at the last stage, and also when the saved level lies beyond it.
    bool IsMaxedOut() const { return UpgradeLevel() + 1 >= UpgradesCount(); }
    // The stage at the level / the one after it; null outside the list.
    const BaseUpgradeStage* CurrentStage() const { return StageAt(UpgradeLevel()); }
    const BaseUpgradeStage* NextStage() const { return StageAt(UpgradeLevel() + 1); }
    // That stage's price, or -1 outside the list.
    int GetUpgradeCost(int level) const {
        const BaseUpgradeStage* stage = StageAt(level);
        return stage ? stage->price : -1;
    }
    // That stage's preview sprite, or empty outside the list.
    std::string GetPreviewImage(int level) const {
        const BaseUpgradeStage* stage = StageAt(level);
        return stage ? stage->previewSprite : std::string();
    }

protected:
    // The upgrade's own callbacks, then UpgradesEventsHandler's event with (type, this).
    void InvokeOnUpgraded();
    // UpgradesEventsHandler's OnStagesChanged with (type, this).
    void NotifyStagesChanged();
    // Moves to `level`, marks the save as required (a stage won by an advertisement changes no money,
    // so nothing else would) and notifies.
    void ChangeLevel(int level);
    static void ReportLevelOutOfRange();

private:
    const BaseUpgradeStage* StageAt(int level) const {
        const auto stages = Upgrades();
        return level >= 0 && level < static_cast<int>(stages.size()) ? stages[static_cast<std::size_t>(level)]
                                                                     : nullptr;
    }
    UpgradeSavableObject* save = nullptr;
    UpgradeSavableObject unsaved;
};

}  // namespace Tarvel::Upgrades
