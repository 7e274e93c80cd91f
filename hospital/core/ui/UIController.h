#pragma once
// The hospital's page controller: finds the pages under its object, initialises them once, and
// opens and closes them by type. A page's object is active from its opening until its hide
// animation reports the page closed. Its canvas is the main canvas the HUD pieces are laid out in.
#include <typeindex>
#include <vector>

#include "hospital/core/money/CurrencyCloud.h"
#include "hospital/core/records/SimpleCallback.h"
#include "hospital/core/ui/UIPage.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace engine::ui {
class Canvas;
}

namespace Tarvel {

class UIController : public engine::Component {
public:
    engine::ui::Canvas* canvas = nullptr;  // editor: the main canvas (found on this object when unset)
    CurrencyCloud currencyCloud;           // editor: initialised with the pages
    UIPage* firstPage = nullptr;           // editor: opened when the game has loaded (the first page when unset)

    static UIController* Instance();
    // The main canvas, or null when there is no controller or it has no canvas.
    static engine::ui::Canvas* MainCanvas();

    void Awake() override;
    void OnDestroy() override;

    // Collects the pages below this object (inactive ones too), initialises each and hides them;
    // then the currency cloud. Once. The game's start-up calls it when it reaches the pages, after
    // the wallet and the level are up, since the pages read them.
    void Initialise();
    // Opens the first page (the game HUD) once the game has loaded.
    void OnGameLoaded();
    void Unload();

    template <class T>
    static T* GetPage() {
        UIController* c = Instance();
        if (!c) return nullptr;
        for (UIPage* p : c->pages)
            if (auto* t = dynamic_cast<T*>(p)) return t;
        return nullptr;
    }
    template <class T>
    static void ShowPage() {
        ShowPage(GetPage<T>());
    }
    template <class T>
    static void HidePage(SimpleCallback onClosed = {}) {
        HidePage(GetPage<T>(), std::move(onClosed));
    }
    // An unknown (null) page logs and does nothing; opening an open page plays its show again.
    static void ShowPage(UIPage* page);
    // Hiding a page that is not displayed runs the callback at once.
    static void HidePage(UIPage* page, SimpleCallback onClosed = {});

    static void OnPageOpened(UIPage* page);
    static void OnPageClosed(UIPage* page);
    static engine::Event<UIPage*>& PageOpened();
    static engine::Event<UIPage*>& PageClosed();

private:
    std::vector<UIPage*> pages;  // children of this object: they live as long as it does
    bool pagesInitialised = false;
    std::vector<std::pair<UIPage*, SimpleCallback>> closing;
};

}  // namespace Tarvel
