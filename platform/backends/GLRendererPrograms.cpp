// The shader programs: compiled from the embedded shader files, the mesh program once per feature
// set, with the frame's uniforms set once per frame and program.
#include <bit>
#include <cstdio>
#include <string>

#include "platform/backends/GLRenderer.h"
#include "platform/backends/GLRendererShared.h"
#include "platform/backends/ShaderSources.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

// Shaders are GLSL 330 core written to port to 300 es: explicit attribute locations, no
// removed built-ins, precision-free code that a "precision highp float;" line completes.
const char* kHeader = "#version 330 core\n";

// Keeps a shader or program whose compile or link went well; otherwise logs GL's reason after
// `failure` and deletes it, giving 0.
unsigned Checked(unsigned id, GLenum status, decltype(&glGetShaderiv) getStatus, decltype(&glGetShaderInfoLog) getLog,
                 decltype(&glDeleteShader) destroy, const char* failure) {
    GLint ok = 0;
    getStatus(id, status, &ok);
    if (ok) return id;
    char log[2048];
    getLog(id, sizeof log, nullptr, log);
    Log::Error(std::string(failure) + log);
    destroy(id);
    return 0;
}

unsigned Compile(GLenum type, const char* body, const std::string& defines) {
    const unsigned s = glCreateShader(type);
    const char* parts[] = {kHeader, defines.c_str(), body};
    glShaderSource(s, 3, parts, nullptr);
    glCompileShader(s);
    return Checked(s, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, glDeleteShader,
                   "[Render] shader does not compile: ");
}

}  // namespace

unsigned LinkProgram(const char* vs, const char* fs, const std::string& defines) {
    const unsigned v = Compile(GL_VERTEX_SHADER, vs, defines), f = Compile(GL_FRAGMENT_SHADER, fs, defines);
    if (!v || !f) return 0;
    const unsigned p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    glDeleteShader(v);
    glDeleteShader(f);
    return Checked(p, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, glDeleteProgram,
                   "[Render] shaders do not link: ");
}

namespace {

// The mesh shaders are built per need (lit, textured, fog mode, point-light count): a software
// rasteriser runs both sides of every branch on each pixel, so a feature that is off must not be
// in the code at all.
std::string MeshDefines(bool lit, bool textured, int fog, int points) {
    const bool world = points > 0 || fog > 0;
    return "#define LIT " + std::to_string(lit ? 1 : 0) + "\n#define TEXTURED " + std::to_string(textured ? 1 : 0) +
           "\n#define FOG " + std::to_string(fog) + "\n#define POINTS " + std::to_string(points) +
           "\n#define NEEDS_WORLD " + std::to_string(world ? 1 : 0) + "\n";
}

}  // namespace

bool GLRenderer::BuildPrograms() {
    shadowProgram = LinkProgram(shaders::kShadowVert, shaders::kShadowFrag, {});
    skyProgram = LinkProgram(shaders::kSkyVert, shaders::kSkyFrag, {});
    spriteProgram = LinkProgram(shaders::kSpriteVert, shaders::kSpriteFrag, {});
    postProgram = LinkProgram(shaders::kFullscreenVert, shaders::kEffectsFrag, {});
    return UseMeshProgram(RenderFrame{}, true, false, 0) && shadowProgram && skyProgram && spriteProgram && postProgram;
}

void GLRenderer::DeletePrograms() {
    for (auto& [key, p] : meshPrograms) glDeleteProgram(p.id);
    meshPrograms.clear();
    for (unsigned p : {shadowProgram, skyProgram, spriteProgram, postProgram}) glDeleteProgram(p);
}

bool GLRenderer::UseMeshProgram(const RenderFrame& f, bool lit, bool textured, std::uint32_t lights) {
    const int fog = !f.fog || f.fogMode <= 0 ? 0 : (f.fogMode <= 2 ? f.fogMode : 3);
    if (!lit) lights = 0;
    const int points = std::popcount(lights);
    const auto key = static_cast<std::uint32_t>((lit ? 1 : 0) | (textured ? 2 : 0) | (fog << 2) | (points << 4));
    auto [it, added] = meshPrograms.try_emplace(key);
    MeshProgram& prog = it->second;
    // A failure stays cached: logged once.
    if (added) prog.id = LinkProgram(shaders::kMeshVert, shaders::kMeshFrag, MeshDefines(lit, textured, fog, points));
    if (!prog.id) return false;
    const unsigned p = prog.id;
    glUseProgram(p);
    if (prog.lightsFrame != frameNumber || prog.lights != lights) {
        // The point lights this draw's instances are within reach of, in order.
        prog.lightsFrame = frameNumber;
        prog.lights = lights;
        int slot = 0;
        for (std::size_t i = 0; i < f.pointLights.size() && i < 32; ++i) {
            if (!(lights & (1u << i))) continue;
            const auto& l = f.pointLights[i];
            char pos[32], col[32];
            std::snprintf(pos, sizeof pos, "uPointPos[%d]", slot);
            std::snprintf(col, sizeof col, "uPointColor[%d]", slot);
            glUniform4f(U(p, pos), l.position.x, l.position.y, l.position.z, l.range);
            glUniform3f(U(p, col), l.color.r, l.color.g, l.color.b);
            ++slot;
        }
    }
    if (prog.uniformsFrame == frameNumber) return true;
    prog.uniformsFrame = frameNumber;
    const Matrix4x4 vp = f.projection * f.view;
    glUniformMatrix4fv(U(p, "uViewProj"), 1, GL_FALSE, &vp[0][0]);
    SetVec3(p, "uCamPos", f.cameraPosition);
    SetVec3(p, "uAmbient", Vector3(f.ambient));
    SetVec3(p, "uSunDir", f.sunDirection);
    SetVec3(p, "uSunColor", SunLight(f));
    SetVec3(p, "uFogColor", Vector3(f.fogColor));
    glUniform3f(U(p, "uFogParams"), f.fogDensity, f.fogStart, f.fogEnd);
    glUniform1i(U(p, "uTex"), 0);
    return true;
}

}  // namespace engine
