#pragma once
// The player's flat ("Home"): the living room, the bathroom with its bath, the bedroom and the hall
// with the front door; the player on foot, the girl with every pose the home plays, the dog, the
// rooms' named sounds, the scripted volumes and buttons (CameraRotete), the button hub with the
// bath (But) and the first visit's opening (GameStart).
namespace engine {
class GameObject;
}

namespace content::onfoot {
// Builds the flat into the scene; returns its HUD canvas (the wardrobe goes on it too).
engine::GameObject* BuildHomeFlat();
}  // namespace content::onfoot
