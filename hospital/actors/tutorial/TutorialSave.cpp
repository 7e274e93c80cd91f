/*
 * Hands the save system the stage number as one field named "TutorialStage".
 */
#include "hospital/actors/tutorial/TutorialSave.h"

#include "platform/save/SaveFields.h"

namespace Tarvel {

void TutorialSave::Fields(engine::SaveFields& fields) {
    fields.Field("TutorialStage", TutorialStage);
}

}  // namespace Tarvel
