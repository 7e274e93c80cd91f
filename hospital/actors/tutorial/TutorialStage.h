#pragma once
// The steps of the first visit, numbered as the save stores them.
#include <string_view>

namespace Tarvel {

enum class TutorialStage : int {
    None = 0,
    PickFirstAnimal = 1,
    PickSecondAnimal = 2,
    PickMoney = 3,
    UnlockFirstTable = 4,
    UnlockSecondTable = 5,
    UnlockTableZone = 6,
    HireNurse = 7,
    UnlockSecondTableZone = 8,
    UnlockNextLocation = 9,
    Done = 100
};

// The name of a stage; empty for a number that is none.
std::string_view EnumName(TutorialStage stage);
bool TryParseEnum(std::string_view name, TutorialStage& out);
// A stage between PickFirstAnimal and UnlockNextLocation: the tutorial guides and locks.
bool IsGuidingStage(TutorialStage stage);

}  // namespace Tarvel
