#pragma once
// The story's part of the home: the bed's SLEEP button (the night passes: the counter goes on and
// the home starts again in the morning), the phone on the table ringing with Diana's call once the
// counter is 1, and Diana on her stool from 2 on, the way out to the city beside her.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content::story {
// `girl`: the flat's girl, who is Diana (none: a Diana of the story's own comes in at 2).
void BuildHomeStory(engine::Transform* room, engine::GameObject* canvas, engine::GameObject* girl);
}
