/*
 * Registers the metro scene and then the city story in one call.
 */
#include "content/city/story/StoryContent.h"

#include "content/city/story/CityStory.h"
#include "content/city/story/MetroScene.h"

namespace content::story {

void RegisterStoryContent() {
    RegisterMetroScene();
    RegisterCityStory();
}

}  // namespace content::story
