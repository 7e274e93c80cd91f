#pragma once
// Waypoint markers on the HUD. Each marker points at a target: while the target is on the
// screen a ring sits over it with the distance below; while it is off the screen (or too near
// its edge for the ring and the distance to fit) an arrow at the screen's edge points the way,
// with the distance beside it; for a target behind the camera the arrow points to the side it
// lies on, or down when it is straight behind. The
// distance is in whole metres from `LocalPlayer` (the camera when that is empty). A marker with
// `Hide` set, or whose target is gone, shows nothing. The HUD draws into its own screen canvas
// (made under its object) unless it is given one.
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/TransformRef.h"

namespace engine {

class Camera;
namespace ui {
class Canvas;
class Image;
class Text;
}  // namespace ui

struct WaypointMarker {
    bool Hide = false;
    TransformRef m_Target;
    Vector3 offset{0.0f, 2.0f, 0.0f};  // world metres from the target's origin to the point marked
    Color color{1.0f, 0.78f, 0.2f, 1.0f};
};

class WaypointMarkerHud : public Component {
public:
    std::vector<WaypointMarker> markers;
    TransformRef LocalPlayer;
    Ref<Camera> camera;        // the main camera when empty
    Ref<ui::Canvas> canvas;    // made under this object when empty
    int sortingOrder = 40;
    // Canvas units: the gap the edge arrows keep from the screen's edge, and the sizes.
    float edgeMargin = 56.0f;
    float ringSize = 54.0f;
    float arrowSize = 62.0f;
    int fontSize = 24;

    // What a marker shows this frame (after the HUD's late update).
    struct View {
        bool visible = false;
        bool onScreen = false;
        Vector2 screen{0.0f};  // pixels, origin bottom left: the ring's or the arrow's centre
        float arrowDegrees = 0.0f;  // counter-clockwise from pointing up
        int metres = 0;
        std::string label;  // the distance as shown
    };
    const View& GetView(std::size_t index) const;

    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Widgets {
        Ref<GameObject> root, ring, arrow, label;
        Ref<ui::Text> text;
        int shownMetres = -1;
        int shown = -1;  // 0 hidden, 1 ring, 2 arrow
    };
    void EnsureWidgets();
    void Show(Widgets& w, int mode);
    void Lay(std::size_t index, const WaypointMarker& marker, Camera* cam, const Vector3& from);

    std::vector<Widgets> widgets;
    std::vector<View> views;
};

}  // namespace engine
