// Billboards (sprite renderers and particles): instanced quads facing the camera, in runs of
// the same picture, far to near.
#include <vector>

#include "platform/backends/GLRenderer.h"
#include "platform/backends/GLRendererShared.h"

namespace engine {
namespace {

// Draws camera-facing quads by instancing: the buffer holds one record per sprite and no corners.
// InitSprites has to run first, to tie the attribute layout to spriteVbo; DrawSprites then packs
// each run of neighbours with the same image into that one buffer and draws it before refilling.
// The record is ten floats, and the byte offsets 0, 16 and 24 in InitSprites follow its fields, so
// the two must change together.
struct SpriteInstance {
    float posRot[4];
    float size[2];
    float color[4];
};

}  // namespace

void GLRenderer::InitSprites() {
    glGenVertexArrays(1, &spriteVao);
    glGenBuffers(1, &spriteVbo);
    glBindVertexArray(spriteVao);
    glBindBuffer(GL_ARRAY_BUFFER, spriteVbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(SpriteInstance), reinterpret_cast<void*>(0));
    // Divisor 1 advances the attribute once per sprite, so the four corners of a quad read the
    // same record.
    glVertexAttribDivisor(0, 1);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(SpriteInstance), reinterpret_cast<void*>(16));
    glVertexAttribDivisor(1, 1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(SpriteInstance), reinterpret_cast<void*>(24));
    glVertexAttribDivisor(2, 1);
    glBindVertexArray(0);
}

// Nothing is sorted here: blending is right only if f.sprites already comes far to near.
void GLRenderer::DrawSprites(const RenderFrame& f) {
    if (f.sprites.empty()) return;
    glUseProgram(spriteProgram);
    const Matrix4x4 vp = f.projection * f.view;
    glUniformMatrix4fv(U(spriteProgram, "uViewProj"), 1, GL_FALSE, &vp[0][0]);
    // The camera's right and up in world space: the rows of the view's rotation.
    SetVec3(spriteProgram, "uRight", Vector3(f.view[0][0], f.view[1][0], f.view[2][0]));
    SetVec3(spriteProgram, "uUp", Vector3(f.view[0][1], f.view[1][1], f.view[2][1]));
    glUniform1i(U(spriteProgram, "uTex"), 0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(spriteVao);
    std::vector<SpriteInstance> run;
    std::size_t i = 0;
    while (i < f.sprites.size()) {
        // Runs of the same picture go in one draw; the order stays far to near.
        const Image* img = f.sprites[i].image;
        run.clear();
        // Only neighbours merge: images A, A, B, A make three draws, since joining the last A to
        // the first two would break the depth order.
        for (; i < f.sprites.size() && f.sprites[i].image == img; ++i) {
            const auto& s = f.sprites[i];
            run.push_back({{s.position.x, s.position.y, s.position.z, s.rotation},
                           {s.size.x, s.size.y},
                           {s.color.r, s.color.g, s.color.b, s.color.a}});
        }
        glUniform1i(U(spriteProgram, "uTextured"), img ? 1 : 0);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, img ? TextureFor(*img) : whiteTexture);
        glBindBuffer(GL_ARRAY_BUFFER, spriteVbo);
        // Giving the buffer a whole new store lets the driver keep the old one for draws still in
        // flight.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(run.size() * sizeof(SpriteInstance)), run.data(),
                     GL_STREAM_DRAW);
        glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(run.size()));
    }
    // The depth mask also governs depth clears, so it must not stay off.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
}

}  // namespace engine
