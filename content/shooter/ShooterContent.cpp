/*
 * Hands registration and the build order on to the shooter's level and menu code, keeping no state
 * itself.
 */
#include "content/shooter/ShooterContent.h"

#include "content/shooter/ShooterLevels.h"
#include "content/shooter/ShooterMenu.h"

namespace content {

void RegisterShooterContent() {
    shooter::RegisterShooterLevels();
    shooter::RegisterShooterMenu();
}

std::vector<std::string> ShooterBuildOrder() {
    return shooter::ShooterSceneNames();
}

}  // namespace content
