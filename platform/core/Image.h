#pragma once
// A CPU-side RGBA8 picture: procedural sprites and icons are drawn into these, and the backend
// uploads each as a texture, again whenever its version changes.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4, rows top to bottom
    std::uint32_t id = 0;            // unique per image, 0 for none
    std::uint32_t version = 0;       // bump after changing the pixels
    std::string name;

    static std::uint32_t NextId() {
        static std::uint32_t next = 1;
        return next++;
    }
};

}  // namespace engine
