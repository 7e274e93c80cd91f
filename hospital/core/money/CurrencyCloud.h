#pragma once
// A burst of currency icons: elements spring out of a UI element into a small cloud, then fly into
// a target (a counter), which bounces at each arrival; the first arrival calls back. An optional
// text rises and fades beside it. Everything runs on unscaled time, so it plays while the game is
// frozen. The page controller holds one and initialises it with the pages.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hospital/core/records/SimpleCallback.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Math.h"
#include "platform/scene/Template.h"

namespace engine::ui {
class RectTransform;
class Text;
}  // namespace engine::ui

namespace Tarvel {

class Pool;

class CurrencyCloud {
public:
    struct FloatingCloudCase {
        std::string name;
        engine::Template elementTemplate;
        engine::AudioClipPtr appearAudioClip;
        float cloudRadius = 50.0f;
        std::shared_ptr<Tarvel::Pool> pool;  // built at initialisation
        Tarvel::Pool* Pool() const { return pool.get(); }
    };

    std::vector<FloatingCloudCase> floatingCloudCases;  // editor
    engine::ui::Text* floatingText = nullptr;           // editor

    CurrencyCloud() = default;
    CurrencyCloud(const CurrencyCloud&) = delete;
    CurrencyCloud& operator=(const CurrencyCloud&) = delete;
    ~CurrencyCloud();

    void Initialise();
    static void SpawnCurrency(int hash, engine::ui::RectTransform* rectTransform,
                              engine::ui::RectTransform* targetTransform, int elementsAmount,
                              const std::string& text, SimpleCallback onCurrencyHittedTarget = {});
    static void FloatingText(const std::string& text, engine::ui::RectTransform* targetRectTransform,
                             const engine::Vector3& position, int fontSize);
    static int StringToHash(const std::string& cloudName);
    // The cloud the page controller initialised last, or null.
    static CurrencyCloud* Instance();

private:
    // The pivot of `source` in the space of `target` (its pivot is the origin).
    static engine::Vector2 LocalPointIn(engine::ui::RectTransform* target, engine::ui::RectTransform* source);
    void ShowText(const std::string& text, engine::ui::RectTransform* target, engine::Vector2 local,
                  float fadeTime);
    std::map<int, FloatingCloudCase*> floatingCloudCasesLink;
};

}  // namespace Tarvel
