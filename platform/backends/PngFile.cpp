/*
 * Checks a picture's pixel buffer against its size, then hands it to stb_image_write.
 */
#include "platform/backends/PngFile.h"

#include <stb_image_write.h>

namespace engine {

bool WritePng(const std::string& path, const Image& image, std::string& error) {
    // Four bytes a pixel: 2 by 3 needs exactly 24, or stb would read past the buffer.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4) {
        error = "the picture is empty or its pixels do not match its size";
        return false;
    }
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace engine
