list(APPEND PLATFORM_SOURCES kits/typewriter/TypewriterText.cpp)
