// Textures of images: uploaded on first use and again when an image's version changes, and freed
// once an image has not been drawn for a while.
#include <cstdint>

#include "platform/backends/GLRenderer.h"
#include "platform/backends/GLRendererShared.h"
#include "platform/core/Image.h"

namespace engine {

void GLRenderer::CreateWhiteTexture() {
    // What untextured draws sample, so that every draw can bind a texture.
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &whiteTexture);
    glBindTexture(GL_TEXTURE_2D, whiteTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

unsigned GLRenderer::TextureFor(const Image& image) {
    if (image.id == 0 || image.width <= 0 || image.height <= 0 ||
        image.rgba.size() < static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4)
        return whiteTexture;
    auto [it, added] = textures.try_emplace(image.id);
    GpuTexture& t = it->second;
    t.lastUsed = frameNumber;
    if (added) {
        glGenTextures(1, &t.id);
        glBindTexture(GL_TEXTURE_2D, t.id);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        t.version = image.version + 1;  // forces the upload below
    }
    if (t.version != image.version) {
        glBindTexture(GL_TEXTURE_2D, t.id);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.rgba.data());
        t.version = image.version;
    }
    return t.id;
}

void GLRenderer::CollectGarbage() {
    // Textures of images no longer drawn go after a while; an image seen again is re-uploaded.
    if (frameNumber % 300 != 0) return;
    for (auto it = textures.begin(); it != textures.end();) {
        if (frameNumber - it->second.lastUsed > 600) {
            glDeleteTextures(1, &it->second.id);
            it = textures.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
