#pragma once
// The texts of the shader files in platform/backends/shaders/, built into the game by
// shaders/Embed.cmake: a file named mesh.vert is kMeshVert. Each is GLSL 330 core kept within
// GLSL ES 300, without its #version line, which the renderer puts in front with a feature set's
// defines.
namespace engine::shaders {

extern const char kEffectsFrag[];     // the colour effects pass
extern const char kFullscreenVert[];  // the effects pass's one triangle
extern const char kMeshFrag[];
extern const char kMeshVert[];
extern const char kShadowFrag[];
extern const char kShadowVert[];
extern const char kSkyFrag[];
extern const char kSkyVert[];  // the sky's grid of gradient colours
extern const char kSpriteFrag[];
extern const char kSpriteVert[];
extern const char kStaticFrag[];
extern const char kStaticVert[];  // merged static geometry, lit per corner from its palette

}  // namespace engine::shaders
