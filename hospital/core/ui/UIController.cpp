/*
 * Keeps one current controller that the static calls work through, and splits opening and closing
 * a page into a request and a report. ShowPage and HidePage start a page's animation, while
 * OnPageOpened and OnPageClosed announce the result through events. A close callback waits in the
 * closing list between the request and the report. Initialise must run before pages can be found
 * by type.
 */
#include "hospital/core/ui/UIController.h"

#include <algorithm>

#include "platform/core/Handle.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

namespace Tarvel {

namespace {
engine::Ref<UIController> instance;
}

UIController* UIController::Instance() {
    return instance.Get();
}

engine::ui::Canvas* UIController::MainCanvas() {
    UIController* c = Instance();
    return c ? c->canvas : nullptr;
}

void UIController::Awake() {
    instance = this;
    if (!canvas) {
        canvas = GetComponent<engine::ui::Canvas>();
    }
}

void UIController::OnDestroy() {
    // Cleared only if it still points here, so a controller that woke later and took over stays
    // current.
    if (instance.Get() == this) {
        instance.Reset();
    }
}

void UIController::Initialise() {
    if (pagesInitialised) {
        return;
    }
    // Set before the pages are initialised, so a call back into Initialise from one of them
    // returns at once.
    pagesInitialised = true;
    pages = GetComponentsInChildren<UIPage>(true);
    for (UIPage* page : pages) {
        page->Initialise();
        page->displayed = false;
        page->gameObject()->SetActive(false);
    }
    currencyCloud.Initialise();
}

void UIController::OnGameLoaded() {
    UIPage* page = firstPage ? firstPage : (pages.empty() ? nullptr : pages.front());
    if (page) {
        ShowPage(page);
    }
}

void UIController::Unload() {
    for (UIPage* page : pages) {
        page->Unload();
    }
}

void UIController::ShowPage(UIPage* page) {
    if (!page) {
        engine::Log::Error("[UI Controller]: the page is not registered");
        return;
    }
    page->displayed = true;
    page->gameObject()->SetActive(true);
    page->PlayShowAnimation();
}

void UIController::HidePage(UIPage* page, SimpleCallback onClosed) {
    UIController* c = Instance();
    if (!page || !c || !page->displayed) {
        if (!page) {
            engine::Log::Error("[UI Controller]: the page is not registered");
        }
        if (onClosed) {
            onClosed();
        }
        return;
    }
    // Each request adds its own entry, so hiding a page twice before it has closed keeps both
    // callbacks, and both run when it closes.
    c->closing.emplace_back(page, std::move(onClosed));
    page->PlayHideAnimation();
}

void UIController::OnPageOpened(UIPage* page) {
    PageOpened().Invoke(page);
}

void UIController::OnPageClosed(UIPage* page) {
    if (!page) {
        return;
    }
    page->displayed = false;
    page->gameObject()->SetActive(false);
    // Callbacks are moved out of the list before any runs, because one may call HidePage and add
    // to closing, which would upset the loop over it.
    std::vector<SimpleCallback> callbacks;
    if (UIController* c = Instance()) {
        for (auto it = c->closing.begin(); it != c->closing.end();) {
            if (it->first == page) {
                callbacks.push_back(std::move(it->second));
                it = c->closing.erase(it);
            } else {
                ++it;
            }
        }
    }
    // Listeners hear of the closing first and the callbacks follow; by then the page is already
    // inactive and marked as not displayed.
    PageClosed().Invoke(page);
    for (auto& cb : callbacks) {
        if (cb) {
            cb();
        }
    }
}

engine::Event<UIPage*>& UIController::PageOpened() {
    static engine::Event<UIPage*> e;
    return e;
}
engine::Event<UIPage*>& UIController::PageClosed() {
    static engine::Event<UIPage*> e;
    return e;
}

}  // namespace Tarvel
