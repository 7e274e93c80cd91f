/*
 * Turns tutorial stages into names and back through one shared table, and tells the guiding stages
 * from the others by number.
 */
#include "hospital/actors/tutorial/TutorialStage.h"

#include "hospital/core/records/EnumNameTable.h"

namespace Tarvel {

namespace {
// Both lookups read this table, so a new stage needs a row here and a higher count in the type.
constexpr EnumNameTable<TutorialStage, 11> kNames{{
    {TutorialStage::None, "None"},
    {TutorialStage::PickFirstAnimal, "PickFirstAnimal"},
    {TutorialStage::PickSecondAnimal, "PickSecondAnimal"},
    {TutorialStage::PickMoney, "PickMoney"},
    {TutorialStage::UnlockFirstTable, "UnlockFirstTable"},
    {TutorialStage::UnlockSecondTable, "UnlockSecondTable"},
    {TutorialStage::UnlockTableZone, "UnlockTableZone"},
    {TutorialStage::HireNurse, "HireNurse"},
    {TutorialStage::UnlockSecondTableZone, "UnlockSecondTableZone"},
    {TutorialStage::UnlockNextLocation, "UnlockNextLocation"},
    {TutorialStage::Done, "Done"},
}};
}  // namespace

std::string_view EnumName(TutorialStage stage) {
    return NameIn(kNames, stage);
}

bool TryParseEnum(std::string_view name, TutorialStage& out) {
    return ParseIn(kNames, name, out);
}

// The test is on the number, both ends included: 1 and 9 pass, None at 0 and Done at 100 do not.
bool IsGuidingStage(TutorialStage stage) {
    const int value = static_cast<int>(stage);
    return value >= static_cast<int>(TutorialStage::PickFirstAnimal) &&
           value <= static_cast<int>(TutorialStage::UnlockNextLocation);
}

}  // namespace Tarvel
