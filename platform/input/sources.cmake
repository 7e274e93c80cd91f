# Sources of platform/input, relative to platform/.
list(APPEND PLATFORM_SOURCES
  input/DebugCommands.cpp
  input/Input.cpp
  input/InputBindings.cpp
  input/InputSystem.cpp
  input/KeyNames.cpp
  input/ScenarioPlayer.cpp
  input/ScriptSteered.cpp
  input/StateRegistry.cpp
)
