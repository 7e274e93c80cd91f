// The renderer's lifetime and the frame: where it is drawn, in which order its passes run, and
// reading it back. Each pass and the bake have files of their own.
#include "platform/backends/GLRenderer.h"

#include <chrono>
#include <cstring>

#include "platform/backends/GLRendererShared.h"
#include "platform/backends/UIPainter.h"
#include "platform/core/Log.h"

namespace engine {

GLRenderer::~GLRenderer() { Shutdown(); }

bool GLRenderer::Init() {
    if (!BuildPrograms()) return false;
    glGenVertexArrays(1, &emptyVao);
    InitSprites();
    InitBakeBuffers();
    CreateWhiteTexture();
    // The window's buffers (those of framebuffer 0) can take the frame when they have depth
    // and stencil; the frame target stands in otherwise.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GLint depthBits = 0, stencilBits = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &depthBits);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE,
                                          &stencilBits);
    while (glGetError() != GL_NO_ERROR) {
    }
    windowDepthStencil = depthBits >= 16 && stencilBits >= 8;
    ready = true;
    return true;
}

void GLRenderer::Shutdown() {
    if (!ready) return;
    WaitForLastFrame();
    mergedValid = false;
    mergedFrom.clear();
    for (auto& [id, t] : textures) glDeleteTextures(1, &t.id);
    textures.clear();
    DestroyTarget(scene);
    DestroyTarget(final);
    DeletePrograms();
    FreeAllStatic();
    for (BufferSet& b : sets) {
        glDeleteVertexArrays(1, &b.shadowVao);
        glDeleteBuffers(1, &b.shadowVbo);
        glDeleteVertexArrays(1, &b.mergedVao);
        glDeleteBuffers(1, &b.mergedVbo);
        glDeleteBuffers(1, &b.mergedEbo);
        b = {};
    }
    glDeleteVertexArrays(1, &emptyVao);
    glDeleteVertexArrays(1, &spriteVao);
    glDeleteBuffers(1, &spriteVbo);
    glDeleteTextures(1, &whiteTexture);
    ready = false;
}

void GLRenderer::EnsureTarget(Target& t, int w, int h, bool withDepth) {
    if (t.fbo && t.width == w && t.height == h) return;
    DestroyTarget(t);
    t.width = w;
    t.height = h;
    glGenFramebuffers(1, &t.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glGenTextures(1, &t.color);
    glBindTexture(GL_TEXTURE_2D, t.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    if (withDepth) {
        glGenTextures(1, &t.depth);
        glBindTexture(GL_TEXTURE_2D, t.depth);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH24_STENCIL8, w, h, 0, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, t.depth, 0);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("[Render] the frame target is incomplete");
}

void GLRenderer::DestroyTarget(Target& t) {
    if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
    if (t.color) glDeleteTextures(1, &t.color);
    if (t.depth) glDeleteTextures(1, &t.depth);
    t = {};
}

void GLRenderer::DrawWorld(const RenderFrame& f) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    const auto t0 = std::chrono::steady_clock::now();
    // A frame that shows the same things from the same place keeps last frame's buffers.
    if (!SameAsLastMerge(f)) MergeBatches(f);
    mergeMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    // Static chunks first, near to far: they hide most of what the batches would shade.
    DrawStatic(f);
    DrawBatches(f, false);
    // Hands the opaque work to the rasteriser's threads now: a software rasteriser only starts
    // shading a scene when it is flushed, and the rest of the frame is binned meanwhile.
    glFlush();
    // The sky goes behind what is drawn: only the pixels still at the far plane get it.
    if (f.drawSky) {
        DrawSky(f);
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_TRUE);
        glEnable(GL_CULL_FACE);
    }
    if (f.shadows) DrawShadows(f);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawBatches(f, true);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    DrawSprites(f);
}

void GLRenderer::Draw(const RenderFrame& f, int width, int height, UIPainter* ui, bool toWindow) {
    if (!ready || width <= 0 || height <= 0) return;
    WaitForLastFrame();
    ++frameNumber;
    const bool post = f.hasCamera && f.effects.Any();
    // Straight into the window's back buffer: a copy of the whole frame costs a software
    // rasteriser about as much as shading it. Colour effects read the scene from a texture.
    const bool direct = toWindow && windowDepthStencil;
    if (post || !direct) EnsureTarget(scene, width, height, true);
    if (post && !direct) EnsureTarget(final, width, height, false);
    lastUsedPost = post;
    lastToWindow = direct;
    lastWidth = width;
    lastHeight = height;

    glBindFramebuffer(GL_FRAMEBUFFER, post || !direct ? scene.fbo : 0);
    glViewport(0, 0, width, height);
    glDepthMask(GL_TRUE);
    glStencilMask(0xff);
    glClearColor(f.clearColor.r, f.clearColor.g, f.clearColor.b, 1.0f);
    glClearStencil(0);
    // The sky covers every pixel, so its frames need no colour clear.
    const bool sky = f.hasCamera && f.drawSky;
    glClear((sky ? 0u : GL_COLOR_BUFFER_BIT) | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (f.hasCamera) DrawWorld(f);
    const unsigned out = direct ? 0u : (post ? final.fbo : scene.fbo);
    if (post) {
        glBindFramebuffer(GL_FRAMEBUFFER, out);
        glViewport(0, 0, width, height);
        DrawPost(f, scene);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, out);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    if (ui && f.ui) ui->Paint(*f.ui, width, height, *this);
    glBindVertexArray(0);

    if (!direct) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, out);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    CollectGarbage();
    CollectStaticGarbage();
    frameFence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

void GLRenderer::WaitForLastFrame() {
    if (!frameFence) return;
    auto* fence = static_cast<GLsync>(frameFence);
    // A second at most: a lost fence must not hang the game.
    glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, 1'000'000'000ull);
    glDeleteSync(fence);
    frameFence = nullptr;
}

void GLRenderer::Finish() const { glFinish(); }

bool GLRenderer::ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) const {
    const Target& out = lastUsedPost ? final : scene;
    if (!ready || lastWidth <= 0 || (!lastToWindow && !out.fbo)) return false;
    width = lastWidth;
    height = lastHeight;
    std::vector<std::uint8_t> flipped(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, lastToWindow ? 0u : out.fbo);
    if (lastToWindow) glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // GL rows run bottom to top.
    rgba.resize(flipped.size());
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::memcpy(&rgba[static_cast<std::size_t>(y) * row], &flipped[static_cast<std::size_t>(height - 1 - y) * row], row);
    for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    return true;
}

}  // namespace engine
