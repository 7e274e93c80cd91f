#include "platform/app/Application.h"

namespace engine {
namespace {
std::string gDataPath = ".";
bool gQuit = false;
}  // namespace

const std::string& Application::persistentDataPath() { return gDataPath; }
void Application::SetPersistentDataPath(std::string path) { gDataPath = std::move(path); }
std::string Application::version() { return "0.1.0"; }
std::string Application::identifier() { return "com.sorvik.game"; }
void Application::Quit() { gQuit = true; }
bool Application::QuitRequested() { return gQuit; }
void Application::ClearQuit() { gQuit = false; }

}  // namespace engine
