# Sources of platform/render, relative to platform/.
list(APPEND PLATFORM_SOURCES
  render/Camera.cpp
  render/Display.cpp
  render/Light.cpp
  render/Material.cpp
  render/Mesh.cpp
  render/MeshRenderer.cpp
  render/Primitives.cpp
  render/RenderCollector.cpp
  render/RenderRegistry.cpp
  render/RenderSettings.cpp
  render/Renderer.cpp
  render/SpriteRenderer.cpp
  render/StaticBatch.cpp
  render/StaticGeometryBuilder.cpp
  render/StaticMesh.cpp
  render/StaticMeshBuilder.cpp
)
