// The colour effects (vignette, colour filter, brightness-contrast-gamma, depth of field) in one
// full-screen pass that reads the scene's colour and depth from the frame target.
#include "platform/backends/GLRenderer.h"
#include "platform/backends/GLRendererShared.h"

namespace engine {

// Runs the effects in a single draw: the colour and depth textures of src go to units 0 and 1,
// each effect's switch and settings go in as uniforms, and three vertices set off the pass. The
// result lands in whichever framebuffer is bound on entry. Depth testing is left off on return.
void GLRenderer::DrawPost(const RenderFrame& f, const Target& src) {
    const unsigned p = postProgram;
    glUseProgram(p);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, src.color);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, src.depth);
    // Binds go to the active unit, so returning to unit 0 keeps later ones off the depth slot.
    glActiveTexture(GL_TEXTURE0);
    glUniform1i(U(p, "uColor"), 0);
    glUniform1i(U(p, "uDepth"), 1);
    glUniform2f(U(p, "uTexel"), 1.0f / static_cast<float>(src.width), 1.0f / static_cast<float>(src.height));
    glUniform2f(U(p, "uClip"), f.nearClip, f.farClip);
    const PostEffects& e = f.effects;
    glUniform1i(U(p, "uDof"), e.depthOfField ? 1 : 0);
    glUniform3f(U(p, "uDofParams"), e.focusDistance, e.focusRange, e.maxBlur);
    glUniform1i(U(p, "uFilter"), e.colorFilter ? 1 : 0);
    glUniform4f(U(p, "uFilterColor"), e.filterColor.r, e.filterColor.g, e.filterColor.b, e.filterAmount);
    glUniform1i(U(p, "uBcg"), e.bcg ? 1 : 0);
    glUniform3f(U(p, "uBcgParams"), e.brightness, e.contrast, e.gamma);
    glUniform1i(U(p, "uVignette"), e.vignette ? 1 : 0);
    glUniform2f(U(p, "uVignetteParams"), e.vignetteIntensity, e.vignetteSmoothness);
    glDisable(GL_DEPTH_TEST);
    // The core profile needs a vertex array bound even when no attribute is read.
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace engine
