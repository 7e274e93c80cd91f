# Sources of platform/backends, relative to platform/.
list(APPEND BACKEND_SOURCES
  backends/GLRenderer.cpp
  backends/GLRendererBake.cpp
  backends/GLRendererEffects.cpp
  backends/GLRendererInstances.cpp
  backends/GLRendererPrograms.cpp
  backends/GLRendererShadows.cpp
  backends/GLRendererSky.cpp
  backends/GLRendererSprites.cpp
  backends/GLRendererStatic.cpp
  backends/GLRendererTextures.cpp
  backends/NullBackend.cpp
  backends/PngFile.cpp
  backends/SdlBackend.cpp
  backends/SdlKeys.cpp
  backends/UIPainter.cpp
)

# The shaders are built into the game: a build step writes their texts into one source, again
# whenever a shader file or the step itself changes.
set(BACKEND_SHADERS
  effects.frag
  fullscreen.vert
  mesh.frag
  mesh.vert
  shadow.frag
  shadow.vert
  sky.frag
  sky.vert
  sprite.frag
  sprite.vert
  static.frag
  static.vert
)
list(TRANSFORM BACKEND_SHADERS PREPEND ${CMAKE_CURRENT_LIST_DIR}/shaders/)
set(BACKEND_EMBEDDED_SHADERS ${CMAKE_CURRENT_BINARY_DIR}/backends/ShaderSources.cpp)
string(REPLACE ";" "," BACKEND_SHADER_LIST "${BACKEND_SHADERS}")
add_custom_command(
  OUTPUT ${BACKEND_EMBEDDED_SHADERS}
  COMMAND ${CMAKE_COMMAND} -DINPUTS=${BACKEND_SHADER_LIST} -DOUTPUT=${BACKEND_EMBEDDED_SHADERS}
          -P ${CMAKE_CURRENT_LIST_DIR}/shaders/Embed.cmake
  DEPENDS ${BACKEND_SHADERS} ${CMAKE_CURRENT_LIST_DIR}/shaders/Embed.cmake
  COMMENT "Embedding the shaders"
  VERBATIM)
list(APPEND BACKEND_SOURCES ${BACKEND_EMBEDDED_SHADERS})
