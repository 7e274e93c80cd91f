#pragma once
// The story's scenes and the story's parts of other scenes (the metro's station, the home's
// call, the city's places), registered once at start-up.
namespace content::story {
void RegisterStoryContent();
}
