/*
 * Registers the hub scenes that lead to the city's places, then the menu and the interiors, and
 * sets up the names and titles the loading screen uses. Registration stores builders under scene
 * names; a hub is put together when its builder runs. BuildHub makes the screen and attaches a
 * loader component, which requests the destination and has a panel to show when the way is closed.
 * Scenes, loaders and the loading screen meet through plain strings, so a name has to be spelled
 * the same in each place.
 */
#include "content/city/flow/FlowScenes.h"

#include "city/core/CityPrefs.h"
#include "city/flow/Disable.h"
#include "city/flow/HubLoader.h"
#include "city/flow/LoadStarter.h"
#include "city/flow/LoadStarter1.h"
#include "city/flow/LoadStarter2.h"
#include "city/flow/LoadStarter3.h"
#include "city/flow/LoadStarter4.h"
#include "content/Outdoors.h"
#include "content/city/flow/FlowKit.h"
#include "content/city/flow/Interiors.h"
#include "content/city/flow/MenuScene.h"
#include "platform/loading/GameLoading.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIBuilder.h"

namespace content::flow {

using namespace engine;

namespace {

// The perfume shop's hub has no loader of its own: it asks for the shop like the others.
class ParfumeShopHub : public HubLoader {
public:
    // The name has to match both the entry in LoadingDestinations and the scene registered by
    // RegisterInteriors, spelling included.
    void Start() override { Request("Parfume Shop"); }
};

// A hub's screen: what it leads to, and the panel that says when it cannot.
template <class Loader>
Loader* BuildHub(const std::string& destination, unsigned accent) {
    // `Loader` has to derive from HubLoader, since the menu button keeps a Ref<HubLoader> to it.
    // The loader is returned so that a registration can still set its `active` flag.
    Camera* cam = ViewCamera({0, 0, -10}, {0, 0, 0});
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = Hex(0x9AD1F5);
    GameObject* canvas = ScreenCanvas("Hub Canvas");
    ui::Image* back = ui::UIBuilder::CreateImage(canvas, "Backdrop", Hex(0x9AD1F5));
    ui::RectOf(back->gameObject())->Stretch();
    back->raycastTarget = false;
    Label(canvas, "Destination", destination, 56, {0.5f, 0.5f}, {0, 40}, {1000, 80}, accent, true);
    Label(canvas, "On The Way", "on the way...", 30, {0.5f, 0.5f}, {0, -30}, {800, 50});

    // When the way on is closed: a card with the reason and the way back to the menu.
    GameObject* panel = ui::UIBuilder::CreateObject(canvas, "Unknown Destination");
    ui::RectOf(panel)->Stretch();
    ui::Image* dim = ui::UIBuilder::CreateImage(panel, "Dim", Hex(0x1A2333, 0.55f));
    ui::RectOf(dim->gameObject())->Stretch();
    ui::Image* card = ui::UIBuilder::CreateImage(panel, "Card", Hex(0xFFFBF2));
    card->cornerRadius = 28.0f;
    ui::UIBuilder::Place(card->gameObject(), {0.5f, 0.5f}, {0, 0}, {760, 340});
    Label(card->gameObject(), "Heading", "This way is closed", 44, {0.5f, 0.5f}, {0, 110}, {700, 60}, 0xE2504A, true);
    ui::Text* reason = Label(card->gameObject(), "Message", "", 30, {0.5f, 0.5f}, {0, 40}, {700, 60});

    GameObject* hub = GameObject::Create("Hub");
    auto* loader = hub->AddComponent<Loader>();
    // The loader works on these objects, so they have to be filled in before its first request.
    loader->Button = canvas;
    loader->unknownPanel = panel;
    loader->unknownText = reason;
    Ref<HubLoader> ref(loader);
    RoundButton(card->gameObject(), "BackToMenu", "BACK TO THE MENU", {0.5f, 0.5f}, {0, -90}, {380, 86}, 0x37B36B, [ref] {
        if (HubLoader* l = ref.Get()) l->BackToMenu();
    });
    // Hidden last, when the card is complete; the loader is what brings it up, with the reason
    // written to `unknownText`.
    panel->SetActive(false);
    return loader;
}

}  // namespace

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const std::vector<std::string>& LoadingDestinations() {
    static const std::vector<std::string> names = {"Startgame", "Menu", "Home", "Gymn", "City", "City Night",
                                                   "Metro", "Init", "Club2", "Pub", "Parfume Shop"};
    return names;
}

void RegisterFlowScenes() {
    GameLoading::SetDestinations(LoadingDestinations());
    // The first entry spells out std::pair because the list's element type is deduced from it; the
    // bare braces after it carry no type. Listed here are scenes whose name is not what the player
    // should read, such as "Init", shown as "Metro Train".
    for (const auto& [scene, title] : {std::pair{"Startgame", "The Story"}, {"Gymn", "Gym"}, {"City", "The City"},
                                       {"City Night", "The City by Night"}, {"Club2", "Club"}, {"Init", "Metro Train"}})
        GameLoading::SetDestinationTitle(scene, title);
    SceneRegistry::Register("DepiStart", [](Scene&) { BuildHub<LoadStarter2>("Sorvik", 0xFF7F50); });
    // LoadStarter serves two hubs, and `active` tells them apart: false for the home, true for the
    // gym. LoadStarter4 does the same for the club (false) and the pub (true), so swapping a flag
    // would swap the destinations.
    SceneRegistry::Register("Depi Tun", [](Scene&) { BuildHub<LoadStarter>("Home", 0xE29B4A)->active = false; });
    SceneRegistry::Register("Depi Gymn", [](Scene&) { BuildHub<LoadStarter>("Gym", 0xE2504A)->active = true; });
    SceneRegistry::Register("Depi City", [](Scene&) { BuildHub<LoadStarter1>("The City", 0x37B36B); });
    SceneRegistry::Register("DepiMetro", [](Scene&) { BuildHub<LoadStarter3>("Metro", 0x5E87C9)->active = false; });
    SceneRegistry::Register("Depi Pub", [](Scene&) { BuildHub<LoadStarter4>("Pub", 0xC9822E)->active = true; });
    SceneRegistry::Register("DepiClub2", [](Scene&) { BuildHub<LoadStarter4>("Club", 0xB04CFF)->active = false; });
    SceneRegistry::Register("Depi Parfume Shop", [](Scene&) { BuildHub<ParfumeShopHub>("Parfume Shop", 0xE86FA8); });
    RegisterMenuScene();
    RegisterInteriors();
}

}  // namespace content::flow
