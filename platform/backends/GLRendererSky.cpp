// The sky: a gradient drawn behind what is already there, on the pixels still at the far plane,
// as a grid whose corners carry the colour.
#include "platform/backends/GLRenderer.h"
#include "platform/backends/GLRendererShared.h"

namespace engine {
namespace {
// The grid of shaders/sky.vert.
constexpr int kSkyColumns = 8, kSkyRows = 24;
}  // namespace

void GLRenderer::DrawSky(const RenderFrame& f) {
    glUseProgram(skyProgram);
    const Matrix4x4 inv = glm::inverse(f.projection * f.view);
    glUniformMatrix4fv(U(skyProgram, "uInvViewProj"), 1, GL_FALSE, &inv[0][0]);
    SetVec3(skyProgram, "uTop", Vector3(f.skyTop));
    SetVec3(skyProgram, "uHorizon", Vector3(f.skyHorizon));
    SetVec3(skyProgram, "uBottom", Vector3(f.skyBottom));
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, kSkyColumns * kSkyRows * 6);
}

}  // namespace engine
