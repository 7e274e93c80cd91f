#pragma once
// How the frame gets its user interface: the UI system registers a function that returns this
// frame's draw data (or null), and the renderer calls it once per drawn frame, after the
// frame's late update.
#include <functional>

namespace engine {

struct UIDrawData;

class UIRenderSource {
public:
    using Provider = std::function<const UIDrawData*()>;
    static void Set(Provider provider) { Slot() = std::move(provider); }
    static void Clear() { Slot() = nullptr; }
    static const UIDrawData* Current() { return Slot() ? Slot()() : nullptr; }

private:
    static Provider& Slot() {
        static Provider p;
        return p;
    }
};

}  // namespace engine
