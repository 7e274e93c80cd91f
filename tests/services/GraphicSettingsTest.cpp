// The graphics level: saved as "Graph", shown on the panel, and applied to the colour effects
// of every enabled scene at once and of every later one at its start.
#include "services/GraphicSettings.h"

#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/ImageEffects.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/GraphicSettingsPanel.h"
#include "tests/services/ServicesRig.h"

using engine::GameObject;
using engine::World;

namespace {

const engine::Color kActive(0, 0, 1, 1), kInactive(0.5f, 0.5f, 0.5f, 1);

// AllOn and AllOff are not opposites: with only some of the effects switched, both are false, so
// either check catches an effect that was missed.
struct Effects {
    engine::ColorFilter* filter;
    engine::BrightnessContrastGamma* bcg;
    engine::Vignette* vignette;
    GraphicSettings* settings;
    bool AllOn() const { return filter->Enabled() && bcg->Enabled() && vignette->Enabled(); }
    bool AllOff() const { return !filter->Enabled() && !bcg->Enabled() && !vignette->Enabled(); }
};

// A camera with the three effects, switched on as the editor leaves them.
Effects Camera(const char* name) {
    GameObject* cam = GameObject::Create(name);
    Effects e{cam->AddComponent<engine::ColorFilter>(), cam->AddComponent<engine::BrightnessContrastGamma>(),
              cam->AddComponent<engine::Vignette>(), cam->AddComponent<GraphicSettings>()};
    // The lists name the effects that the level switches. They are filled before the test runs its
    // first frame, in which the saved level is applied.
    e.settings->vintage = {e.filter};
    e.settings->brightnessContrastGamma = {e.bcg};
    e.settings->vignette = {e.vignette};
    return e;
}

// Each check looks at all four colours, so a highlight left behind on the other button fails it as
// well.
struct Panel {
    GraphicSettingsPanel* panel;
    engine::ui::Image *lowImage, *highImage;
    engine::ui::Text *lowText, *highText;
    bool LowActive() const {
        return lowImage->color == kActive && lowText->color == kActive && highImage->color == kInactive &&
               highText->color == kInactive;
    }
    bool HighActive() const {
        return highImage->color == kActive && highText->color == kActive && lowImage->color == kInactive &&
               lowText->color == kInactive;
    }
};

Panel MakePanel() {
    GameObject* root = GameObject::Create("Settings");
    Panel p{root->AddComponent<GraphicSettingsPanel>(), GameObject::Create("Low")->AddComponent<engine::ui::Image>(),
            GameObject::Create("High")->AddComponent<engine::ui::Image>(),
            GameObject::Create("LowText")->AddComponent<engine::ui::Text>(),
            GameObject::Create("HighText")->AddComponent<engine::ui::Text>()};
    p.panel->lowImage = p.lowImage;
    p.panel->hightImage = p.highImage;
    p.panel->lowText = p.lowText;
    p.panel->hightText = p.highText;
    p.panel->activeColor = kActive;
    p.panel->noActiveColor = kInactive;
    // The window is an object apart from the one holding the panel component. It can start hidden
    // while the component stays active and still answers Open and Graphics.
    GameObject* window = GameObject::Create("SettingsPanel");
    window->SetActive(false);
    p.panel->settingPanel = window;
    return p;
}

using GraphicSettingsTest = ServicesRig;

}  // namespace

TEST_F(GraphicSettingsTest, AFreshInstallStartsLowAndHighSwitchesEveryEnabledSceneAtOnce) {
    World world;
    const Effects street = Camera("Street Camera");
    const Effects second = Camera("Second Camera");
    const Effects away = Camera("Switched-off Camera");
    // Off before the first frame, so the low level applied at the start does not reach it and its
    // filter keeps the enabled state it was created with.
    away.settings->gameObject()->SetActive(false);
    const Panel panel = MakePanel();
    // The effects were created switched on, so finding them off after this frame proves that the
    // low level was really applied and is not just a default.
    world.Frame(0.05f);
    EXPECT_TRUE(street.AllOff());
    EXPECT_TRUE(second.AllOff());
    EXPECT_EQ(panel.panel->saveValue, 0);
    EXPECT_TRUE(panel.LowActive());

    // One call does three things before it returns: it switches the effects of the listening
    // cameras, recolours the buttons and saves the level under "Graph".
    panel.panel->Graphics(1);  // no frame in between
    EXPECT_TRUE(street.AllOn());
    EXPECT_TRUE(second.AllOn());
    EXPECT_TRUE(panel.HighActive());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Graph", 0), 1);
    EXPECT_TRUE(away.filter->Enabled());  // not listening while off: left as it was

    panel.panel->Graphics(0);
    EXPECT_TRUE(street.AllOff());
    EXPECT_TRUE(panel.LowActive());
}

// The inner block ends the first world before the second begins, so the new camera and panel can
// learn of the high level only from what was saved.
TEST_F(GraphicSettingsTest, LaterScenesStartAtTheSavedLevel) {
    {
        World world;
        const Panel panel = MakePanel();
        world.Frame(0.05f);
        panel.panel->Graphics(1);
        // This opening is missing from the list checked at the end, because the handler is added
        // only later.
        panel.panel->Open(true);
        EXPECT_TRUE(panel.panel->settingPanel->ActiveSelf());
    }
    World world;
    std::vector<bool> opened;
    // The handler writes to a local list. The fixture clears the event hub in TearDown, so it does
    // not carry over into the next test.
    GlobalEvent::openSetting.Add([&](bool open) { opened.push_back(open); });
    const Effects later = Camera("Next Scene Camera");
    const Panel panel = MakePanel();
    world.Frame(0.05f);
    EXPECT_TRUE(later.AllOn());
    EXPECT_TRUE(panel.HighActive());
    panel.panel->Open(true);
    panel.panel->Open(false);
    // Compares order as well as values: each Open passes its own argument on to openSetting
    // exactly once.
    EXPECT_EQ(opened, (std::vector<bool>{true, false}));
    EXPECT_FALSE(panel.panel->settingPanel->ActiveSelf());
}
