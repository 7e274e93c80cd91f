#pragma once
// The pieces the flow's scenes are built from: colours and materials, boxes and parts, the main
// camera with its device tier, the full-screen fade tagged "Mtecucich", screen canvases with a
// title and buttons, rooms with signs on their walls, indoor light and simple people.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

namespace engine {
class Camera;
class Transform;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace content::flow {

engine::Color Hex(unsigned rgb, float alpha = 1.0f);
// One material per name and colour, shared by every part that asks for it.
engine::MaterialPtr Mat(const std::string& name, unsigned rgb, float alpha = 1.0f);

// A box centred at `centre`; `solid` gives it a collider.
engine::GameObject* Box(engine::Transform* parent, const std::string& name, const engine::Vector3& centre,
                        const engine::Vector3& size, unsigned rgb, bool solid = false);
engine::GameObject* Part(engine::Transform* parent, engine::PrimitiveType type, const engine::Vector3& at,
                         const engine::Vector3& scale, unsigned rgb, const engine::Vector3& euler = {0, 0, 0});

// The scene's camera, tagged "MainCamera", with the device tier (`Disable`) and the vintage
// filter it may switch on.
engine::Camera* ViewCamera(const engine::Vector3& at, const engine::Vector3& lookAt, float fieldOfView = 50.0f);

// The fade the entrances play: a black screen canvas tagged "Mtecucich" whose animator has
// "Mtecucich 1" (to black) and "MtecucichStartMenu" (from black).
engine::GameObject* BuildFade();

// A screen canvas scaled from 1280 x 720.
engine::GameObject* ScreenCanvas(const std::string& name, int sortingOrder = 0);
engine::ui::Text* Label(engine::GameObject* parent, const std::string& name, const std::string& text, int size,
                        engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 area, unsigned rgb = 0x2E3A4C,
                        bool bold = false);
engine::ui::Button* RoundButton(engine::GameObject* parent, const std::string& name, const std::string& caption,
                                engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size, unsigned rgb,
                                std::function<void()> onClick);
// The wallet's label at the top left: a coin and the balance (`WalletView`).
void WalletLabel(engine::GameObject* canvas);
// A trigger volume of `size` under `parent` at `at`; the caller adds what it does.
engine::GameObject* TriggerVolume(engine::Transform* parent, const std::string& name, const engine::Vector3& at,
                                  const engine::Vector3& size);
// The scene's name board at the top of the screen.
void TitleBoard(engine::GameObject* canvas, const std::string& title, const std::string& subtitle, unsigned accent);

// A room open towards the camera (-z): floor, back wall, side walls, skirting, no ceiling.
struct RoomLook {
    float width = 14.0f, depth = 10.0f, height = 4.0f;
    unsigned floor = 0xE8DCC8, wall = 0xF6EFE4, skirting = 0xB89B7A;
};
engine::Transform* BuildRoom(const std::string& name, const RoomLook& look);
// A board with large text on a wall (or anywhere), facing -z.
void WallSign(engine::Transform* parent, const std::string& text, const engine::Vector3& at, float width,
              unsigned board, unsigned ink = 0xFFFFFF);
// Indoor light: a soft key light from the front, ambient, and warm point lights.
void LightIndoors(unsigned ambient, std::initializer_list<engine::Vector3> lamps, unsigned lampColor = 0xFFE2B8);
// A standing (or sitting) person of a few shapes, facing `yaw` degrees.
engine::GameObject* Person(engine::Transform* parent, const engine::Vector3& feet, float yaw, unsigned shirt,
                           unsigned trousers = 0x3D4B6B, bool sitting = false);
// The way out of an interior: a door with a trigger back to the city, and a button for it. The
// door stands against a wall at `door`, facing `yaw` (0 faces -z, towards the camera).
void ExitToCity(engine::Transform* room, const engine::Vector3& door, engine::GameObject* canvas, float yaw = 0.0f);

// A full-screen colour whose opacity follows its animator's state: each state names a rise from
// `from` to `to` over its `seconds` and, with `dip`, back again (a dip ends clear; a fade to a
// colour stays there). With `blockWhenDark` the screen takes no presses once it is mostly dark.
class StateFade : public engine::Component {
public:
    struct Curve {
        std::string state;
        float from = 0.0f, to = 1.0f;
        bool dip = false;
        float seconds = 1.0f;
    };
    engine::Ref<engine::ui::Image> image;
    std::vector<Curve> curves;
    bool blockWhenDark = false;
    void LateUpdate() override;
};
// A screen canvas holding a StateFade of `rgb` with those states; the canvas's animator is what
// the scene's steps play them on.
engine::GameObject* BuildStateFade(const std::string& name, unsigned rgb, const std::vector<StateFade::Curve>& curves,
                                   int sortingOrder, bool blockWhenDark = false);

}  // namespace content::flow
