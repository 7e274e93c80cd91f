# Sources of platform/nav, relative to platform/.
list(APPEND PLATFORM_SOURCES
  nav/NavMeshAgent.cpp
  nav/NavMeshBuilder.cpp
  nav/NavMeshController.cpp
  nav/NavMeshSurface.cpp
  nav/NavMeshWorld.cpp
)
