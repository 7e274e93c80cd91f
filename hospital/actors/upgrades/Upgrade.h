#pragma once
// The stages of one kind of upgrade, stage 0 first; the concrete upgrades only bind the stage type.
#include <utility>
#include <vector>

#include "hospital/actors/upgrades/BaseUpgrade.h"

namespace Tarvel::Upgrades {

template <class TStage>
class Upgrade : public BaseUpgrade {
public:
    std::vector<TStage> upgrades;

    std::vector<const BaseUpgradeStage*> Upgrades() const override {
        std::vector<const BaseUpgradeStage*> out;
        out.reserve(upgrades.size());
        for (const TStage& s : upgrades) {
            out.push_back(&s);
        }
        return out;
    }
    void Initialise() override {}
    // The stage at an index, or null beyond the list.
    const TStage* GetStage(int index) const {
        return index >= 0 && index < static_cast<int>(upgrades.size())
                   ? &upgrades[static_cast<std::size_t>(index)]
                   : nullptr;
    }
    // The stage at the saved level; null, with a log line, when the level lies outside the list.
    const TStage* GetCurrentStage() const {
        const TStage* stage = GetStage(UpgradeLevel());
        if (!stage) {
            ReportLevelOutOfRange();
        }
        return stage;
    }
    // The stage closest to the saved level: the first below the list, the last past its end; null
    // only without stages. For consumers that have no values of their own to keep.
    const TStage* NearestStage() const {
        if (upgrades.empty()) {
            return nullptr;
        }
        const int last = static_cast<int>(upgrades.size()) - 1;
        const int level = UpgradeLevel();
        return &upgrades[static_cast<std::size_t>(level < 0 ? 0 : level > last ? last : level)];
    }
    // New stage values (the settings changed). The saved level stays as it is, so nothing saved is
    // lost; a list now shorter than the level leaves the consumers at its last stage
    // (NearestStage), as a save from a longer list does when it loads.
    void SetStages(std::vector<TStage> stages) {
        upgrades = std::move(stages);
        NotifyStagesChanged();
    }
    // One stage up when there is a next stage; nothing at the last one.
    void UpgradeStage() override {
        const int next = UpgradeLevel() + 1;
        if (next >= 0 && next < static_cast<int>(upgrades.size())) {
            ChangeLevel(next);
        }
    }
};

}  // namespace Tarvel::Upgrades
