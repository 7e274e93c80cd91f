#include "platform/backends/GLRenderer.h"

#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstring>

#include "platform/backends/UIPainter.h"
#include "platform/core/Image.h"
#include "platform/core/Log.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace engine {
namespace {

// Shaders are GLSL 330 core written to port to 300 es: explicit attribute locations, no
// removed built-ins, precision-free code that a "precision highp float;" line completes.
const char* kHeader = "#version 330 core\n";

// The mesh shaders are built per need (lit, textured, fog mode, point-light count): a
// software rasteriser runs both sides of every branch on each pixel, so a feature that is off
// must not be in the code at all.
const char* kMeshVS = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProj;
#if NEEDS_WORLD
out vec3 vWorld;
#endif
#if LIT
out vec3 vNormal;
#endif
#if TEXTURED
out vec2 vUV;
#endif
flat out vec4 vColor;
void main() {
    // Vertices arrive in world space: the batches are baked on the CPU.
#if NEEDS_WORLD
    vWorld = aPos;
#endif
#if LIT
    vNormal = aNormal;
#endif
#if TEXTURED
    vUV = aUV;
#endif
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

const char* kMeshFS = R"(
#if NEEDS_WORLD
in vec3 vWorld;
#endif
#if LIT
in vec3 vNormal;
uniform vec3 uAmbient;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
#if POINTS > 0
uniform vec4 uPointPos[POINTS];
uniform vec3 uPointColor[POINTS];
#endif
#endif
#if TEXTURED
in vec2 vUV;
uniform sampler2D uTex;
#endif
#if FOG > 0
uniform vec3 uCamPos;
uniform vec3 uFogColor;
uniform vec3 uFogParams;
#endif
flat in vec4 vColor;
out vec4 oColor;
void main() {
    vec4 base = vColor;
#if TEXTURED
    base *= texture(uTex, vUV);
#endif
    vec3 c = base.rgb;
#if LIT
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    // Wrapped diffuse keeps the shaded side soft, as the bright look wants.
    float d = max((dot(n, -uSunDir) + 0.25) / 1.25, 0.0);
    vec3 light = uAmbient * (0.8 + 0.2 * n.y) + uSunColor * d;
#if POINTS > 0
    for (int i = 0; i < POINTS; ++i) {
        vec3 L = uPointPos[i].xyz - vWorld;
        float dist = length(L);
        float att = clamp(1.0 - dist / uPointPos[i].w, 0.0, 1.0);
        light += uPointColor[i] * att * att * max(dot(n, L / max(dist, 1e-4)), 0.0);
    }
#endif
    c = base.rgb * light;
#endif
#if FOG > 0
    float dist = length(vWorld - uCamPos);
#if FOG == 1
    float f = clamp((uFogParams.z - dist) / max(uFogParams.z - uFogParams.y, 1e-4), 0.0, 1.0);
#elif FOG == 2
    float f = exp(-uFogParams.x * dist);
#else
    float f = exp(-(uFogParams.x * dist) * (uFogParams.x * dist));
#endif
    c = mix(uFogColor, c, f);
#endif
    oColor = vec4(c, base.a);
}
)";

// Planar shadows arrive flattened onto the ground already (convex outlines made on the CPU).
const char* kShadowVS = R"(
layout(location = 0) in vec3 aPos;
uniform mat4 uViewProj;
void main() { gl_Position = uViewProj * vec4(aPos, 1.0); }
)";

const char* kShadowFS = R"(
out vec4 oColor;
void main() { oColor = vec4(0.1, 0.12, 0.2, 0.22); }
)";

const char* kSkyVS = R"(
uniform mat4 uInvViewProj;
out vec2 vNdc;
out vec3 vDir;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    // The view ray through this corner; interpolated, it gives every pixel's ray cheaply.
    vec4 a = uInvViewProj * vec4(p, -1.0, 1.0);
    vec4 b = uInvViewProj * vec4(p, 1.0, 1.0);
    vDir = b.xyz / b.w - a.xyz / a.w;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* kSkyFS = R"(
in vec3 vDir;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
out vec4 oColor;
void main() {
    float y = normalize(vDir).y;
    // One pow for either half: both sides of a branch cost the same on a software rasteriser.
    vec3 c = mix(uHorizon, y >= 0.0 ? uTop : uBottom, pow(abs(y), 0.4));
    oColor = vec4(c, 1.0);
}
)";

const char* kSpriteVS = R"(
layout(location = 0) in vec4 iPosRot;
layout(location = 1) in vec2 iSize;
layout(location = 2) in vec4 iColor;
uniform mat4 uViewProj;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vUV;
out vec4 vColor;
void main() {
    vec2 corner = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1)) - 0.5;
    float r = radians(iPosRot.w);
    vec2 rc = vec2(corner.x * cos(r) - corner.y * sin(r), corner.x * sin(r) + corner.y * cos(r)) * iSize;
    vec3 w = iPosRot.xyz + uRight * rc.x + uUp * rc.y;
    vUV = vec2(corner.x + 0.5, 0.5 - corner.y);
    vColor = iColor;
    gl_Position = uViewProj * vec4(w, 1.0);
}
)";

const char* kSpriteFS = R"(
in vec2 vUV;
in vec4 vColor;
uniform int uTextured;
uniform sampler2D uTex;
out vec4 oColor;
void main() {
    vec4 c = vColor;
    if (uTextured == 1) c *= texture(uTex, vUV);
    else c.a *= smoothstep(0.5, 0.3, length(vUV - 0.5));
    if (c.a < 0.004) discard;
    oColor = c;
}
)";

const char* kPostFS = R"(
in vec2 vNdc;
uniform sampler2D uColor;
uniform sampler2D uDepth;
uniform vec2 uTexel;
uniform vec2 uClip;
uniform int uDof;
uniform vec3 uDofParams;
uniform int uFilter;
uniform vec4 uFilterColor;
uniform int uBcg;
uniform vec3 uBcgParams;
uniform int uVignette;
uniform vec2 uVignetteParams;
out vec4 oColor;
void main() {
    vec2 uv = vNdc * 0.5 + 0.5;
    vec3 c = texture(uColor, uv).rgb;
    if (uDof == 1) {
        float z = texture(uDepth, uv).r * 2.0 - 1.0;
        float n = uClip.x, f = uClip.y;
        float dist = 2.0 * n * f / ((f + n) - z * (f - n));
        float blur = clamp((abs(dist - uDofParams.x) - uDofParams.y) / max(uDofParams.y, 1e-3), 0.0, 1.0) * uDofParams.z;
        if (blur > 0.01) {
            vec3 sum = c;
            float radius = blur * 4.0;
            for (int i = 0; i < 12; ++i) {
                float a = float(i) * 0.5236;
                float rr = radius * (0.5 + 0.5 * float(i & 1));
                sum += texture(uColor, uv + vec2(cos(a), sin(a)) * rr * uTexel).rgb;
            }
            c = sum / 13.0;
        }
    }
    if (uFilter == 1) {
        float lum = dot(c, vec3(0.299, 0.587, 0.114));
        c = mix(c, lum * uFilterColor.rgb * 1.15, uFilterColor.a);
    }
    if (uBcg == 1) {
        c = (c - 0.5) * uBcgParams.y + 0.5 + uBcgParams.x;
        c = pow(max(c, vec3(0.0)), vec3(1.0 / max(uBcgParams.z, 1e-3)));
    }
    if (uVignette == 1) {
        float d = length(uv - 0.5) * 1.4142;
        c *= 1.0 - uVignetteParams.x * smoothstep(1.0 - uVignetteParams.y - 0.25, 1.0, d);
    }
    oColor = vec4(clamp(c, 0.0, 1.0), 1.0);
}
)";

unsigned Compile(GLenum type, const char* body, const std::string& defines) {
    const unsigned s = glCreateShader(type);
    const char* parts[] = {kHeader, defines.c_str(), body};
    glShaderSource(s, 3, parts, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        Log::Error(std::string("[Render] shader does not compile: ") + log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

unsigned Link(const char* vs, const char* fs, const std::string& defines = {}) {
    const unsigned v = Compile(GL_VERTEX_SHADER, vs, defines), f = Compile(GL_FRAGMENT_SHADER, fs, defines);
    if (!v || !f) return 0;
    const unsigned p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        Log::Error(std::string("[Render] shaders do not link: ") + log);
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

GLint U(unsigned program, const char* name) { return glGetUniformLocation(program, name); }

// The sun's light as the mesh shader has it: none without a sun.
Vector3 SunLight(const RenderFrame& f) { return f.sun ? Vector3(f.sunColor) : Vector3(0.0f); }

// Marks draws whose instances carry their sun and ambient light in their colours.
constexpr std::uint32_t kPrelit = 1u << 31;

// Casters whose bounds are under this radius on screen, in pixels, cast outlines of at most
// this many corners.
constexpr float kPlainShadowPixels = 14.0f;
constexpr std::size_t kPlainShadowCorners = 6;

// A quad laid out as primitives build it (corners at (0,0), (1,0), (1,1), (0,1) of its sides):
// its pieces are found by interpolating its corners.
bool IsQuad(const Mesh& m) {
    if (m.vertices.size() != 4 || m.indices.size() != 6) return false;
    const Vector3 a = m.vertices[2].position - m.vertices[1].position, b = m.vertices[3].position - m.vertices[0].position;
    return Vec3::SqrMagnitude(a - b) <= 1e-8f * (Vec3::SqrMagnitude(a) + 1.0f);
}

// Which of the frame's point lights (of those in `candidates`) reach a box.
std::uint32_t LightsReaching(const RenderFrame& f, std::uint32_t candidates, const Vector3& center, const Vector3& extents) {
    std::uint32_t lights = 0;
    for (std::size_t l = 0; l < f.pointLights.size() && l < 32; ++l) {
        if (!(candidates & (1u << l))) continue;
        const PointLightData& pl = f.pointLights[l];
        const Vector3 gap = glm::max(glm::abs(pl.position - center) - extents, Vector3(0.0f));
        if (Vec3::SqrMagnitude(gap) < pl.range * pl.range) lights |= 1u << l;
    }
    return lights;
}
void SetVec3(unsigned p, const char* n, const Vector3& v) { glUniform3f(U(p, n), v.x, v.y, v.z); }

struct SpriteInstance {
    float posRot[4];
    float size[2];
    float color[4];
};

}  // namespace

GLRenderer::~GLRenderer() { Shutdown(); }

bool GLRenderer::Init() {
    shadowProgram = Link(kShadowVS, kShadowFS);
    skyProgram = Link(kSkyVS, kSkyFS);
    spriteProgram = Link(kSpriteVS, kSpriteFS);
    postProgram = Link(kSkyVS, kPostFS);
    if (!UseMeshProgram(RenderFrame{}, true, false, 0) || !shadowProgram || !skyProgram || !spriteProgram || !postProgram) return false;
    glGenVertexArrays(1, &emptyVao);
    glGenVertexArrays(1, &spriteVao);
    glGenBuffers(1, &spriteVbo);
    glBindVertexArray(spriteVao);
    glBindBuffer(GL_ARRAY_BUFFER, spriteVbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(SpriteInstance), reinterpret_cast<void*>(0));
    glVertexAttribDivisor(0, 1);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(SpriteInstance), reinterpret_cast<void*>(16));
    glVertexAttribDivisor(1, 1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(SpriteInstance), reinterpret_cast<void*>(24));
    glVertexAttribDivisor(2, 1);
    glBindVertexArray(0);
    // Two sets of buffers, baked into by turns: a set is refilled in place while the GPU may
    // still read the other, and no frame's bake allocates (and faults in) fresh memory.
    for (int i = 0; i < 2; ++i) {
        BufferSet& b = sets[i];
        glGenVertexArrays(1, &b.mergedVao);
        glGenBuffers(1, &b.mergedVbo);
        glGenBuffers(1, &b.mergedEbo);
        glBindVertexArray(b.mergedVao);
        glBindBuffer(GL_ARRAY_BUFFER, b.mergedVbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.mergedEbo);
        const GLsizei stride = sizeof(MergedVertex);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MergedVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MergedVertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MergedVertex, uv)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MergedVertex, color)));
        glGenVertexArrays(1, &b.shadowVao);
        glGenBuffers(1, &b.shadowVbo);
        glBindVertexArray(b.shadowVao);
        glBindBuffer(GL_ARRAY_BUFFER, b.shadowVbo);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vector3), reinterpret_cast<void*>(0));
    }
    glBindVertexArray(0);
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &whiteTexture);
    glBindTexture(GL_TEXTURE_2D, whiteTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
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
    mergedValid = false;
    mergedFrom.clear();
    for (auto& [id, t] : textures) glDeleteTextures(1, &t.id);
    textures.clear();
    DestroyTarget(scene);
    DestroyTarget(final);
    for (auto& [key, p] : meshPrograms) glDeleteProgram(p.id);
    meshPrograms.clear();
    for (unsigned p : {shadowProgram, skyProgram, spriteProgram, postProgram}) glDeleteProgram(p);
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

bool GLRenderer::UseMeshProgram(const RenderFrame& f, bool lit, bool textured, std::uint32_t lights) {
    const int fog = !f.fog || f.fogMode <= 0 ? 0 : (f.fogMode <= 2 ? f.fogMode : 3);
    if (!lit) lights = 0;
    const int points = std::popcount(lights);
    const auto key = static_cast<std::uint32_t>((lit ? 1 : 0) | (textured ? 2 : 0) | (fog << 2) | (points << 4));
    auto [it, added] = meshPrograms.try_emplace(key);
    MeshProgram& prog = it->second;
    if (added) {
        const bool world = points > 0 || fog > 0;
        const std::string defines = "#define LIT " + std::to_string(lit ? 1 : 0) + "\n#define TEXTURED " +
                                    std::to_string(textured ? 1 : 0) + "\n#define FOG " + std::to_string(fog) +
                                    "\n#define POINTS " + std::to_string(points) + "\n#define NEEDS_WORLD " +
                                    std::to_string(world ? 1 : 0) + "\n";
        prog.id = Link(kMeshVS, kMeshFS, defines);  // a failure stays cached: logged once
    }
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
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

const std::vector<Vector4>& GLRenderer::FacePlanes(const Mesh& mesh) {
    auto [it, added] = facePlanes.try_emplace(mesh.id);
    std::vector<Vector4>& out = it->second;
    if (added || out.size() != mesh.indices.size() / 3) {
        out.clear();
        for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
            const Vector3 a = mesh.vertices[mesh.indices[t]].position, b = mesh.vertices[mesh.indices[t + 1]].position,
                          c = mesh.vertices[mesh.indices[t + 2]].position;
            const Vector3 n = Vec3::Cross(b - a, c - a);
            out.push_back(Vector4(n, Vec3::Dot(n, a)));
        }
    }
    return out;
}

bool GLRenderer::Faceted(const Mesh& mesh) {
    auto [it, added] = faceted.try_emplace(mesh.id, true);
    if (added)
        for (std::size_t t = 0; t + 2 < mesh.indices.size() && it->second; t += 3) {
            const Vector3& n = mesh.vertices[mesh.indices[t]].normal;
            it->second = mesh.vertices[mesh.indices[t + 1]].normal == n && mesh.vertices[mesh.indices[t + 2]].normal == n;
        }
    return it->second;
}

void GLRenderer::AppendInstance(const Mesh& mesh, const InstanceData& inst, bool cull, const Vector3& eye, bool prelit) {
    // Triangles facing away from the eye are left out here, with the corners only they use,
    // rather than culled after the rasteriser has shaded their corners. Which side is which
    // is affine-invariant: the eye in the mesh's own space against each face's plane. The
    // margin keeps faces seen edge-on; the GPU still culls.
    const glm::mat3 basis(inst.model);
    // A mirroring transform turns every triangle's winding round on screen: it is turned back,
    // so that the GPU keeps the faces that face the eye and lights their outer side.
    const bool mirrored = glm::determinant(basis) < 0.0f;
    const std::size_t second = mirrored ? 2 : 1, third = mirrored ? 1 : 2;
    kept.clear();
    if (cull) {
        const Vector3 local = Vector3(glm::inverse(inst.model) * Vector4(eye, 1.0f));
        const std::vector<Vector4>& planes = FacePlanes(mesh);
        for (std::size_t t = 0; t < planes.size(); ++t) {
            const Vector4& pl = planes[t];
            const float side = pl.x * local.x + pl.y * local.y + pl.z * local.z - pl.w;
            if (side <= 1e-4f * (std::fabs(pl.w) + 1.0f)) kept.push_back(static_cast<std::uint32_t>(t));
        }
        if (kept.empty()) return;
    }
    remap.assign(mesh.vertices.size(), cull ? ~0u : 0u);
    const auto base = static_cast<std::uint32_t>(mergedVertices.size());
    auto next = base;
    if (cull) {
        for (std::uint32_t t : kept)
            for (std::size_t k : {std::size_t{0}, second, third}) {
                std::uint32_t& slot = remap[mesh.indices[t * 3 + k]];
                if (slot == ~0u) slot = next++;
                mergedIndices.push_back(slot);
            }
    } else {
        for (std::size_t v = 0; v < remap.size(); ++v) remap[v] = next++;
        for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3)
            for (std::size_t k : {std::size_t{0}, second, third}) mergedIndices.push_back(base + mesh.indices[t + k]);
    }
    mergedVertices.resize(next);
    // Normals of a rotated and scaled mesh: rotate, and divide by the squared scale.
    const Vector3 s2(glm::dot(basis[0], basis[0]), glm::dot(basis[1], basis[1]), glm::dot(basis[2], basis[2]));
    const Vector3 inv = 1.0f / glm::max(s2, Vector3(1e-8f));
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        if (remap[i] == ~0u) continue;
        const Vertex& v = mesh.vertices[i];
        const Vector3 p = Vector3(inst.model * Vector4(v.position, 1.0f));
        const Vector3 n = basis * (v.normal * inv);
        Vector3 c(inst.color);
        if (prelit) {
            // The mesh shader's sun and ambient light, which is the same on every pixel of a flat
            // face: worked out once here, it leaves the pixels nothing to do but take the colour.
            const Vector3 u = Vec3::Normalize(n);
            const float d = std::max((Vec3::Dot(u, -sunDirection) + 0.25f) / 1.25f, 0.0f);
            c *= ambientLight * (0.8f + 0.2f * u.y) + sunLight * d;
        }
        mergedVertices[remap[i]] = {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {v.uv.x, v.uv.y}, {c.x, c.y, c.z, inst.color.a}};
    }
}

bool GLRenderer::SplitQuad(const RenderFrame& f, const Mesh& quad, const Matrix4x4& model, std::uint32_t lights,
                           bool perspective, const Vector3& eye, std::size_t batch, std::size_t instance) {
    const Vector3 c0 = Vector3(model * Vector4(quad.vertices[0].position, 1.0f));
    const Vector3 eu = Vector3(model * Vector4(quad.vertices[1].position, 1.0f)) - c0;
    const Vector3 ev = Vector3(model * Vector4(quad.vertices[3].position, 1.0f)) - c0;
    // Pieces of half the shortest reach keep the lit parts close around each light.
    float reach = 1e30f;
    for (std::size_t l = 0; l < f.pointLights.size() && l < 32; ++l)
        if (lights & (1u << l)) reach = std::min(reach, f.pointLights[l].range);
    const float side = std::max(reach * 0.5f, 1e-3f);
    const auto pieces = [&](const Vector3& edge) {
        return static_cast<std::uint32_t>(std::clamp(std::ceil(Vec3::Magnitude(edge) / side), 1.0f, 32.0f));
    };
    const std::uint32_t nu = pieces(eu), nv = pieces(ev);
    if (nu * nv < 4) return false;
    if (perspective) {
        // Facing away: nothing of it would be kept whole, and nothing is kept in pieces.
        const Vector3 local = Vector3(glm::inverse(model) * Vector4(eye, 1.0f));
        const Vector4& pl = FacePlanes(quad)[0];
        if (pl.x * local.x + pl.y * local.y + pl.z * local.z - pl.w > 1e-4f * (std::fabs(pl.w) + 1.0f)) return true;
    }
    for (std::uint32_t iv = 0; iv < nv; ++iv)
        for (std::uint32_t iu = 0; iu < nu; ++iu) {
            const float s0 = static_cast<float>(iu) / static_cast<float>(nu), s1 = static_cast<float>(iu + 1) / static_cast<float>(nu);
            const float t0 = static_cast<float>(iv) / static_cast<float>(nv), t1 = static_cast<float>(iv + 1) / static_cast<float>(nv);
            const Vector3 a = c0 + eu * s0 + ev * t0, b = c0 + eu * s1 + ev * t0, c = c0 + eu * s1 + ev * t1,
                          d = c0 + eu * s0 + ev * t1;
            const Vector3 lo = glm::min(glm::min(a, b), glm::min(c, d)), hi = glm::max(glm::max(a, b), glm::max(c, d));
            const Vector3 center = (lo + hi) * 0.5f;
            const std::uint32_t reached = LightsReaching(f, lights, center, (hi - lo) * 0.5f);
            refs.push_back({Vec3::SqrMagnitude(center - eye), reached ? reached : kPrelit, static_cast<std::uint32_t>(batch),
                            static_cast<std::uint32_t>(instance), iu | (iv << 8) | (nu << 16) | (nv << 24)});
        }
    return true;
}

void GLRenderer::AppendCell(const Mesh& quad, const InstanceData& inst, std::uint32_t cell, const Vector3& eye, bool prelit) {
    Mesh& piece = cellMesh;
    piece.vertices = quad.vertices;
    piece.indices = quad.indices;
    // Neighbours work out their shared corners alike, bit for bit, so no crack opens between them.
    const float nu = static_cast<float>((cell >> 16) & 255u), nv = static_cast<float>(cell >> 24);
    const float iu = static_cast<float>(cell & 255u), iv = static_cast<float>((cell >> 8) & 255u);
    const float s0 = iu / nu, t0 = iv / nv, s1 = (iu + 1.0f) / nu, t1 = (iv + 1.0f) / nv;
    const Vertex& o = quad.vertices[0];
    const Vector3 du = quad.vertices[1].position - o.position, dv = quad.vertices[3].position - o.position;
    const Vector2 tu = quad.vertices[1].uv - o.uv, tv = quad.vertices[3].uv - o.uv;
    const float st[4][2] = {{s0, t0}, {s1, t0}, {s1, t1}, {s0, t1}};
    for (std::size_t k = 0; k < 4; ++k) {
        piece.vertices[k].position = o.position + du * st[k][0] + dv * st[k][1];
        piece.vertices[k].uv = o.uv + tu * st[k][0] + tv * st[k][1];
    }
    AppendInstance(piece, inst, false, eye, prelit);
}

const std::vector<Vector3>& GLRenderer::UniquePositions(const Mesh& mesh) {
    auto [it, added] = uniquePositions.try_emplace(mesh.id);
    std::vector<Vector3>& out = it->second;
    if (added || out.empty() != mesh.vertices.empty()) {
        out.clear();
        for (const Vertex& v : mesh.vertices) out.push_back(v.position);
        const auto less = [](const Vector3& a, const Vector3& b) {
            return a.x != b.x ? a.x < b.x : a.y != b.y ? a.y < b.y : a.z < b.z;
        };
        std::sort(out.begin(), out.end(), less);
        out.erase(std::unique(out.begin(), out.end()), out.end());
    }
    return out;
}

std::size_t GLRenderer::HullOf(std::vector<Vector2>& points) {
    const auto cross = [](const Vector2& o, const Vector2& a, const Vector2& b) {
        return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    };
    std::sort(points.begin(), points.end(), [](const Vector2& a, const Vector2& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    // Andrew's monotone chain: the lower hull, then the upper.
    hull.assign(points.size() * 2, Vector2(0.0f));
    std::size_t k = 0;
    for (const Vector2& p : points) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0.0f) --k;
        hull[k++] = p;
    }
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i]) <= 0.0f) --k;
        hull[k++] = points[i];
    }
    return k;
}

std::size_t GLRenderer::PlainHull(std::vector<Vector2>& h, std::size_t k, std::size_t corners) {
    // The corner whose triangle with its neighbours is smallest goes first, so the outline loses
    // the least area each time.
    std::size_t n = k > 0 ? k - 1 : 0;  // the last point repeats the first
    const auto area = [&](std::size_t i) {
        const Vector2 &a = h[(i + n - 1) % n], &b = h[i], &c = h[(i + 1) % n];
        return std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
    };
    while (n > corners) {
        std::size_t least = 0;
        float leastArea = area(0);
        for (std::size_t i = 1; i < n; ++i)
            if (const float a = area(i); a < leastArea) leastArea = a, least = i;
        h.erase(h.begin() + static_cast<std::ptrdiff_t>(least));
        --n;
    }
    if (n == 0) return 0;
    h[n] = h[0];
    return n + 1;
}

void GLRenderer::AppendShadows(const RenderFrame& f, const Mesh& mesh, const std::vector<InstanceData>& instances) {
    // Every mesh part is convex, so its shadow on a plane is the convex hull of its flattened
    // corners: one layer of a few triangles, where the flattened mesh itself would cover each
    // shadow pixel twice with many thin triangles.
    const std::vector<Vector3>& corners = UniquePositions(mesh);
    const Vector3 sun = f.sunDirection;
    const float plane = f.shadowPlaneY, y = plane + 0.01f;
    if (corners.size() < 3) return;
    if (sun != hullSun || plane != hullPlane || hulls.size() > 4096) {
        hulls.clear();
        hullSun = sun;
        hullPlane = plane;
    }
    const auto emit = [&](const Vector2* h, std::size_t k, const Vector2& offset) {
        // The last point repeats the first; fewer than three corners cast nothing.
        for (std::size_t i = 1; i + 2 < k; ++i)
            shadowVertices.insert(shadowVertices.end(),
                                  {Vector3(h[0].x + offset.x, y, h[0].y + offset.y), Vector3(h[i].x + offset.x, y, h[i].y + offset.y),
                                   Vector3(h[i + 1].x + offset.x, y, h[i + 1].y + offset.y)});
    };
    // Flattening along the sun is one affine map for a shape wholly above the ground, so its
    // outline depends on its rotation and scale alone and moves with its place: shapes turned
    // and sized alike (most of a scene, and every frame of a still one) share one outline.
    const auto flatten = [&](const Vector3& w) { return Vector2(w.x - sun.x * (w.y / sun.y), w.z - sun.z * (w.y / sun.y)); };
    const bool perspective = f.projection[2][3] != 0.0f;
    const float pixelsPerUnit = f.projection[1][1] * static_cast<float>(f.height) * 0.5f;
    for (const InstanceData& inst : instances) {
        const glm::mat3 basis(inst.model);
        const Vector3 t(inst.model[3]);
        const Bounds wb = TransformBounds(mesh.bounds, inst.model);
        // Every triangle costs a software rasteriser far more than its few pixels: the outline
        // of a small caster keeps only its main corners.
        const bool small = perspective && Vec3::Magnitude(wb.extents) * pixelsPerUnit <
                                              kPlainShadowPixels * Vec3::Distance(wb.center, f.cameraPosition);
        if (wb.center.y - wb.extents.y >= plane) {
            HullKey key;
            key.mesh = mesh.id;
            key.plain = small;
            std::memcpy(key.basis, &basis[0][0], sizeof key.basis);
            auto [it, added] = hulls.try_emplace(key);
            if (added) {
                hullPoints.clear();
                for (const Vector3& c : corners) hullPoints.push_back(flatten(basis * c));
                std::size_t k = HullOf(hullPoints);
                if (small) k = PlainHull(hull, k, kPlainShadowCorners);
                it->second.assign(hull.begin(), hull.begin() + static_cast<std::ptrdiff_t>(k));
            }
            emit(it->second.data(), it->second.size(), flatten(t - Vector3(0, plane, 0)));
            continue;
        }
        hullPoints.clear();
        for (const Vector3& c : corners) {
            const Vector3 w = Vector3(inst.model * Vector4(c, 1.0f));
            const float h = std::max(w.y - plane, 0.0f);
            const Vector3 p = w - sun * (h / sun.y);
            hullPoints.push_back({p.x, p.z});
        }
        std::size_t k = HullOf(hullPoints);
        if (small) k = PlainHull(hull, k, kPlainShadowCorners);
        emit(hull.data(), k, Vector2(0.0f));
    }
}

bool GLRenderer::SameAsLastMerge(const RenderFrame& f) const {
    if (!mergedValid || f.cameraPosition != mergedEye || f.shadows != mergedShadows ||
        f.batches.size() != mergedFrom.size() || (f.projection[2][3] != 0.0f) != mergedPerspective)
        return false;
    if (f.sunDirection != sunDirection || SunLight(f) != sunLight || Vector3(f.ambient) != ambientLight) return false;
    if (f.shadows && f.shadowPlaneY != mergedPlane) return false;
    // Which lights reach which instances was settled when baking.
    if (f.pointLights.size() != mergedLights.size()) return false;
    for (std::size_t i = 0; i < mergedLights.size(); ++i)
        if (Vector4(f.pointLights[i].position, f.pointLights[i].range) != mergedLights[i]) return false;
    for (std::size_t i = 0; i < f.batches.size(); ++i) {
        const DrawBatch& a = f.batches[i];
        const DrawBatch& b = mergedFrom[i];
        if (a.mesh != b.mesh || a.meshId != b.meshId || a.texture != b.texture || a.textureId != b.textureId ||
            a.transparent != b.transparent || a.lit != b.lit || a.castsShadows != b.castsShadows ||
            a.instances.size() != b.instances.size() ||
            std::memcmp(a.instances.data(), b.instances.data(), a.instances.size() * sizeof(InstanceData)) != 0)
            return false;
    }
    return true;
}

void GLRenderer::MergeBatches(const RenderFrame& f) {
    mergedFrom = f.batches;
    mergedEye = f.cameraPosition;
    mergedPerspective = f.projection[2][3] != 0.0f;
    mergedShadows = f.shadows;
    sunDirection = f.sunDirection;
    sunLight = SunLight(f);
    ambientLight = Vector3(f.ambient);
    mergedPlane = f.shadowPlaneY;
    mergedLights.clear();
    for (const PointLightData& l : f.pointLights) mergedLights.push_back(Vector4(l.position, l.range));
    mergedValid = true;
    mergedVertices.clear();
    mergedIndices.clear();
    shadowVertices.clear();
    ranges.clear();
    // Batches drawn with the same state become one range whose instances are in one order
    // across meshes: opaque near to far (what is in front hides the rest before it is shaded),
    // see-through far to near. Opaque shapes go first and flat floors after them, so that
    // hidden floor pixels fail the depth test before they are shaded.
    const auto flat = [](const DrawBatch& b) { return b.mesh->bounds.extents.y <= 0.0f; };
    const auto sameState = [&](const DrawBatch& a, const DrawBatch& b) {
        return a.transparent == b.transparent && a.lit == b.lit && a.texture == b.texture && flat(a) == flat(b);
    };
    groupOf.assign(f.batches.size(), -1);
    std::vector<std::size_t> leaders;
    for (std::size_t i = 0; i < f.batches.size(); ++i) {
        const DrawBatch& b = f.batches[i];
        if (!b.mesh || b.instances.empty()) continue;
        for (std::size_t g = 0; g < leaders.size() && groupOf[i] < 0; ++g)
            if (sameState(f.batches[leaders[g]], b)) groupOf[i] = static_cast<int>(g);
        if (groupOf[i] < 0) {
            groupOf[i] = static_cast<int>(leaders.size());
            leaders.push_back(i);
        }
    }
    const auto rank = [&](std::size_t g) {
        const DrawBatch& b = f.batches[leaders[g]];
        return b.transparent ? 2 : flat(b) ? 1 : 0;
    };
    std::vector<std::size_t> order(leaders.size());
    for (std::size_t g = 0; g < order.size(); ++g) order[g] = g;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return rank(a) < rank(b); });
    const Vector3 cp = f.cameraPosition;
    // Culling on the CPU needs the eye as a point: an orthographic view leaves it to the GPU.
    const bool perspective = f.projection[2][3] != 0.0f;
    const std::size_t lightCount = std::min<std::size_t>(f.pointLights.size(), RenderFrame::kMaxPointLights);
    const std::uint32_t allLights = (1u << lightCount) - 1u;
    for (std::size_t g : order) {
        const DrawBatch& lead = f.batches[leaders[g]];
        // Opaque instances are drawn in runs by the point lights within their reach: a light
        // adds exactly nothing beyond its range, and each one costs on every pixel shaded.
        // See-through ones keep all lights so their far-to-near order stays whole.
        const bool split = lead.lit && !lead.transparent && lightCount > 0;
        refs.clear();
        for (std::size_t i = 0; i < f.batches.size(); ++i) {
            if (groupOf[i] != static_cast<int>(g)) continue;
            const DrawBatch& b = f.batches[i];
            for (std::size_t k = 0; k < b.instances.size(); ++k) {
                const Matrix4x4& m = b.instances[k].model;
                const float d = Vec3::SqrMagnitude(Vector3(m[3]) - cp);
                std::uint32_t lights = lead.lit ? allLights : 0u;
                if (split) {
                    const Bounds wb = TransformBounds(b.mesh->bounds, m);
                    lights = LightsReaching(f, allLights, wb.center, wb.extents);
                    // A floor much larger than the lights' reach is cut into pieces, each shaded
                    // with only the lights that reach it: most of it then needs none.
                    if (lights != 0 && flat(b) && IsQuad(*b.mesh) && SplitQuad(f, *b.mesh, m, lights, perspective, cp, i, k))
                        continue;
                }
                // Flat-faced shapes that no point light reaches take their light with the colour.
                if (lead.lit && !lead.transparent && lights == 0 && Faceted(*b.mesh)) lights = kPrelit;
                refs.push_back({lead.transparent ? -d : d, lights, static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(k)});
            }
        }
        std::stable_sort(refs.begin(), refs.end(), [](const InstanceRef& a, const InstanceRef& b) {
            return a.lights != b.lights ? a.lights < b.lights : a.key < b.key;
        });
        for (std::size_t start = 0; start < refs.size();) {
            Range r;
            r.firstIndex = mergedIndices.size();
            r.lit = lead.lit;
            r.transparent = lead.transparent;
            r.texture = lead.texture;
            r.prelit = refs[start].lights == kPrelit;
            r.lights = r.prelit ? 0u : refs[start].lights;
            std::size_t end = start;
            for (; end < refs.size() && refs[end].lights == refs[start].lights; ++end) {
                const DrawBatch& b = f.batches[refs[end].batch];
                const InstanceData& inst = b.instances[refs[end].instance];
                if (refs[end].cell) AppendCell(*b.mesh, inst, refs[end].cell, cp, r.prelit);
                else AppendInstance(*b.mesh, inst, perspective, cp, r.prelit);
            }
            r.count = mergedIndices.size() - r.firstIndex;
            ranges.push_back(r);
            start = end;
        }
    }
    for (const DrawBatch& b : f.batches)
        // Flat meshes (floors) lie on the ground themselves and cast nothing.
        if (f.shadows && b.mesh && b.castsShadows && !b.transparent && b.lit && !flat(b))
            AppendShadows(f, Mesh::LowDetail(*b.mesh), b.instances);  // a shadow needs no fine shape
    current = 1 - current;
    BufferSet& set = sets[current];
    const auto upload = [](GLenum target, unsigned buffer, std::size_t& capacity, const void* data, std::size_t bytes) {
        glBindBuffer(target, buffer);
        if (bytes > capacity) {
            capacity = std::max(bytes, capacity + capacity / 2);
            glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_DYNAMIC_DRAW);
        }
        if (bytes > 0) glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
    };
    glBindVertexArray(set.shadowVao);
    upload(GL_ARRAY_BUFFER, set.shadowVbo, set.shadowBytes, shadowVertices.data(), shadowVertices.size() * sizeof(Vector3));
    glBindVertexArray(set.mergedVao);
    upload(GL_ARRAY_BUFFER, set.mergedVbo, set.vertexBytes, mergedVertices.data(),
           mergedVertices.size() * sizeof(MergedVertex));
    upload(GL_ELEMENT_ARRAY_BUFFER, set.mergedEbo, set.indexBytes, mergedIndices.data(),
           mergedIndices.size() * sizeof(std::uint32_t));
}

void GLRenderer::DrawBatches(const RenderFrame& f, bool transparent) {
    glBindVertexArray(sets[current].mergedVao);
    for (const Range& r : ranges) {
        if (r.transparent != transparent || r.count == 0) continue;
        if (!UseMeshProgram(f, r.lit && !r.prelit, r.texture != nullptr, r.lights)) continue;
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, r.texture ? TextureFor(*r.texture) : whiteTexture);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(r.count), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(r.firstIndex * sizeof(std::uint32_t)));
    }
}

void GLRenderer::DrawShadows(const RenderFrame& f) {
    if (shadowVertices.empty()) return;
    // Planar shadows on the ground, each pixel darkened once (the stencil counts).
    glUseProgram(shadowProgram);
    const Matrix4x4 vp = f.projection * f.view;
    glUniformMatrix4fv(U(shadowProgram, "uViewProj"), 1, GL_FALSE, &vp[0][0]);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, 0, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(sets[current].shadowVao);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(shadowVertices.size()));
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
}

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
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(run.size() * sizeof(SpriteInstance)), run.data(),
                     GL_STREAM_DRAW);
        glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(run.size()));
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
}

void GLRenderer::DrawPost(const RenderFrame& f, const Target& src) {
    const unsigned p = postProgram;
    glUseProgram(p);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, src.color);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, src.depth);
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
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void GLRenderer::Draw(const RenderFrame& f, int width, int height, UIPainter* ui, bool toWindow) {
    if (!ready || width <= 0 || height <= 0) return;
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
    if (f.hasCamera) {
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
        DrawBatches(f, false);
        // Hands the opaque work to the rasteriser's threads now: a software rasteriser only starts
        // shading a scene when it is flushed, and the rest of the frame is binned meanwhile.
        glFlush();
        // The sky goes behind what is drawn: only the pixels still at the far plane get it.
        if (sky) {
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
