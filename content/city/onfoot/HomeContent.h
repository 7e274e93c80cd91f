#pragma once
// The player's flat ("Home"): the living room, the bathroom with its bath, the bedroom and the hall
// with the front door; the player on foot, the girl with every pose the home plays, the dog, the
// rooms' named sounds, the scripted volumes and buttons (CameraRotete), the button hub with the
// bath (But) and the first visit's opening (GameStart).
namespace engine {
class GameObject;
class Transform;
}

namespace content::onfoot {
// Builds the flat into the scene; returns its HUD canvas (the wardrobe goes on it too).
engine::GameObject* BuildHomeFlat();
// The frame the story's part of the home is laid out in (a room of its own with its floor at 0,
// its coffee table at (-3, 4.6) and its television west of that), set in the flat so that the
// phone lies on the flat's coffee table and Diana's stools stand on its living-room floor.
engine::Transform* BuildHomeStoryRoom();
}  // namespace content::onfoot
