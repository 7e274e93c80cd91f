#pragma once
// One style of pop-up: its template object (carrying a FloatingTextBaseBehaviour) and its pool.
#include <memory>

#include "hospital/core/effects/FloatingTextStyle.h"
#include "platform/scene/Template.h"

namespace Tarvel {

class Pool;

struct FloatingTextCase {
    Tarvel::FloatingTextStyle floatingTextStyle = Tarvel::FloatingTextStyle::Default;
    engine::Template floatingTextBehaviour;  // editor: the template object of the pop-up
    std::shared_ptr<Pool> floatingTextPool;  // built at initialisation

    Tarvel::FloatingTextStyle FloatingTextStyle() const { return floatingTextStyle; }
    const engine::Template& FloatingTextBehaviour() const { return floatingTextBehaviour; }
    Pool* FloatingTextPool() const { return floatingTextPool.get(); }
};

}  // namespace Tarvel
