/*
 * Plays bursts of pooled icons that fly into a target, and one shared label that pops up and
 * fades. Initialise must run first: it makes this cloud the current instance, builds the pools and
 * indexes the cases by the hash of their name. SpawnCurrency looks a case up by that hash, takes
 * elements from its pool and chains tweens that end by deactivating the element, which frees it
 * for later use. SpawnCurrency and FloatingText both hand their text to ShowText, so a new text
 * takes the label over from the previous one.
 */
#include "hospital/core/money/CurrencyCloud.h"

#include "platform/audio/AudioController.h"
#include "hospital/core/pools/Pool.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/save/StringHash.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Tarvel {

using engine::Ease;
using engine::Tween;
using engine::Vector2;
using engine::Vector3;

namespace {
CurrencyCloud* currencyCloud = nullptr;
}

CurrencyCloud* CurrencyCloud::Instance() {
    return currencyCloud;
}

CurrencyCloud::~CurrencyCloud() {
    // A later cloud may already have taken over as the instance; destroying this one must not
    // clear that pointer.
    if (currencyCloud == this) {
        currencyCloud = nullptr;
    }
}

int CurrencyCloud::StringToHash(const std::string& cloudName) {
    return engine::StringHash(cloudName);
}

void CurrencyCloud::Initialise() {
    currencyCloud = this;
    floatingCloudCasesLink.clear();
    for (FloatingCloudCase& c : floatingCloudCases) {
        const int hash = StringToHash(c.name);
        // The first case with a given name wins; a repeat gets no pool and cannot be reached by
        // its hash.
        if (floatingCloudCasesLink.count(hash)) {
            engine::Log::Error("Cloud " + c.name + " already registered!");
            continue;
        }
        c.pool = std::make_shared<Tarvel::Pool>(
            PoolSettings("FloatingCloud_" + c.name, c.elementTemplate, 10, true));
        c.pool->Initialize();
        // The map points into floatingCloudCases, so adding or removing cases afterwards can leave
        // these pointers dangling until Initialise runs again.
        floatingCloudCasesLink[hash] = &c;
    }
    if (floatingText) {
        floatingText->gameObject()->SetActive(false);
    }
}

void CurrencyCloud::SpawnCurrency(int hash, engine::ui::RectTransform* rectTransform,
                                  engine::ui::RectTransform* targetTransform, int elementsAmount,
                                  const std::string& text, SimpleCallback onCurrencyHittedTarget) {
    CurrencyCloud* cloud = Instance();
    // With no cloud the iterator is only a placeholder; the test below checks the cloud first, so
    // it is never compared.
    auto it = cloud ? cloud->floatingCloudCasesLink.find(hash)
                    : decltype(cloud->floatingCloudCasesLink)::iterator{};
    if (!cloud || it == cloud->floatingCloudCasesLink.end()) {
        engine::Log::Error("Cloud with hash " + std::to_string(hash) + " isn't registered!");
        return;
    }
    if (!rectTransform || !targetTransform) {
        return;
    }
    FloatingCloudCase& c = *it->second;
    c.pool->ReturnToPoolEverything();
    engine::AudioController::PlaySound(c.appearAudioClip);
    engine::Transform* target = targetTransform->transform();
    // Elements are laid out inside the target, anchored at its pivot, so every move is in its space.
    const Vector2 from = LocalPointIn(targetTransform, rectTransform);
    const Vector2 centre = targetTransform->rect().center();
    // The tweens outlive this call, so the flag and the callback live on the heap and are shared
    // by the whole burst. With five elements, the first to land sets the flag and calls back; the
    // other four only bounce the target. If no element is handed out, nothing lands and the
    // callback does not run.
    auto hit = std::make_shared<bool>(false);
    auto callback = std::make_shared<SimpleCallback>(std::move(onCurrencyHittedTarget));
    for (int i = 0; i < elementsAmount; ++i) {
        engine::GameObject* element = c.pool->GetPooledObject();
        if (!element) {
            break;
        }
        engine::Transform* t = element->transform();
        t->SetParent(target, false);
        // A reused element still has the 0.3 scale its last flight ended with, so it has to be
        // reset.
        t->SetLocalScale(Vector3(1.0f));
        engine::ui::RectTransform* rect = engine::ui::RectOf(element);
        rect->anchorMin = rect->anchorMax = targetTransform->pivot;
        rect->anchoredPosition = from;
        if (auto* image = element->GetComponent<engine::ui::Image>()) {
            image->color.a = 0.0f;
            Tween::DoFade(image, 1.0f, 0.2f).SetUnscaledMode();
        }
        // Each element gets its own spot within cloudRadius and its own duration. It lands after
        // 0.6 to 0.8 s of spreading, a 0.1 s pause and 0.5 s of flight, so about 1.2 to 1.4 s
        // after the start.
        const Vector2 p = from + engine::Random::insideUnitCircle() * c.cloudRadius;
        Tween::DoAnchoredPosition(rect, p, engine::Random::Range(0.6f, 0.8f))
            .SetEasing(Ease::Type::CubicOut)
            .SetUnscaledMode()
            .OnComplete([t, rect, centre, target, hit, callback] {
                Tween::DelayedCall(
                    0.1f,
                    [t, rect, centre, target, hit, callback] {
                        Tween::DoScale(t, 0.3f, 0.5f).SetEasing(Ease::Type::ExpoIn).SetUnscaledMode();
                        Tween::DoAnchoredPosition(rect, centre, 0.5f)
                            .SetEasing(Ease::Type::SineIn)
                            .SetUnscaledMode()
                            .OnComplete([t, target, hit, callback] {
                                if (!*hit) {
                                    *hit = true;
                                    if (*callback) {
                                        (*callback)();
                                    }
                                }
                                // The bounce settles at scale 1 whatever the target had before, so
                                // it suits targets that rest at 1.
                                Tween::DoScale(target, 1.2f, 0.15f).SetUnscaledMode().OnComplete([target] {
                                    Tween::DoScale(target, 1.0f, 0.1f).SetUnscaledMode();
                                });
                                t->gameObject()->SetActive(false);
                            });
                    },
                    t->gameObject())
                    .SetUnscaledMode();
            });
    }
    if (!text.empty()) {
        cloud->ShowText(text, targetTransform, from, 0.5f);
    }
}

void CurrencyCloud::FloatingText(const std::string& text, engine::ui::RectTransform* targetRectTransform,
                                 const Vector3& position, int fontSize) {
    CurrencyCloud* cloud = Instance();
    if (!cloud || !cloud->floatingText) {
        return;
    }
    cloud->floatingText->fontSize = fontSize;
    // Without a target, the x and y of position serve directly as the label's anchored position.
    Vector2 local{position.x, position.y};
    if (targetRectTransform) {
        const Vector2 screen = engine::ui::RectTransformUtility::WorldToScreenPoint(nullptr, position);
        engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(targetRectTransform, screen,
                                                                             nullptr, local);
    }
    cloud->ShowText(text, targetRectTransform, local, 1.2f);
}

Vector2 CurrencyCloud::LocalPointIn(engine::ui::RectTransform* target, engine::ui::RectTransform* source) {
    Vector2 local{0.0f, 0.0f};
    const Vector2 screen = engine::ui::RectTransformUtility::WorldToScreenPoint(nullptr, source);
    engine::ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(target, screen, nullptr, local);
    return local;
}

// Restarts the label from scale 0: it grows for 0.3 s, then rises and fades for fadeTime and is
// hidden. SpawnCurrency's 0.5 s makes 0.8 s in all, FloatingText's 1.2 s makes 1.5 s.
void CurrencyCloud::ShowText(const std::string& text, engine::ui::RectTransform* target, Vector2 local,
                             float fadeTime) {
    if (!floatingText) {
        return;
    }
    engine::ui::Text* label = floatingText;
    engine::Transform* t = label->transform();
    label->gameObject()->SetActive(true);
    label->text = text;
    label->color.a = 1.0f;
    engine::ui::RectTransform* rect = engine::ui::RectOf(label->gameObject());
    // Without a target the label keeps its current parent and anchors, and local is read against
    // those.
    if (target) {
        t->SetParent(target->transform(), false);
        rect->anchorMin = rect->anchorMax = target->pivot;
    }
    rect->anchoredPosition = local;
    t->SetLocalScale(Vector3(0.0f));
    Tween::DoScale(t, 1.0f, 0.3f)
        .SetEasing(Ease::Type::CubicOut)
        .SetUnscaledMode()
        .OnComplete([label, rect, local, fadeTime] {
            // Rises by a tenth of the label's height while it fades.
            Tween::DoAnchoredPosition(rect, local + Vector2(0.0f, rect->sizeDelta.y * 0.1f), fadeTime)
                .SetUnscaledMode();
            Tween::DoFade(label, 0.0f, fadeTime)
                .SetEasing(Ease::Type::ExpoIn)
                .SetUnscaledMode()
                .OnComplete([label] { label->gameObject()->SetActive(false); });
        });
}

}  // namespace Tarvel
