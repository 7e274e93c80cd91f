#pragma once
// Writes a CPU-side picture as a PNG file (charts, tools); the backends own the image library.
#include <string>

#include "platform/core/Image.h"

namespace engine {

// False, with the reason in `error`, when the picture is empty or the file cannot be written.
bool WritePng(const std::string& path, const Image& image, std::string& error);

}  // namespace engine
