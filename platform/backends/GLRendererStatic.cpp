// Static geometry: each merged mesh gets buffers of its own on its first draw and keeps them
// while it is drawn, so a moving camera bakes and uploads nothing for it. Draws go near to far,
// one per chunk and material slot; their shadows (flattened on the CPU when the sun turns) are
// kept the same way.
#include <string>

#include "platform/backends/GLRenderer.h"
#include "platform/backends/GLRendererShared.h"
#include "platform/backends/ShaderSources.h"
#include "platform/core/Image.h"
#include "platform/core/Log.h"
#include "platform/render/StaticMesh.h"

namespace engine {
namespace {

// Buffers of meshes not drawn for this many frames are freed (their district streamed out, or
// far out of view); a mesh seen again is uploaded again.
constexpr std::uint64_t kStaticIdleFrames = 300;

}  // namespace

// Looks the mesh up by id and uploads it only when the id is new; later calls just stamp lastUsed,
// which keeps CollectStaticGarbage away. Vertices changed under the same id are therefore not
// uploaded again. An upload ends with no vertex array bound, so callers bind the one they need
// afterwards.
GLRenderer::StaticGpu& GLRenderer::StaticBuffers(const StaticMesh& mesh) {
    auto [it, added] = staticMeshes.try_emplace(mesh.id);
    StaticGpu& gpu = it->second;
    gpu.lastUsed = frameNumber;
    if (!added) return gpu;
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vbo);
    glGenBuffers(1, &gpu.ebo);
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(StaticVertex)), mesh.vertices.data(),
                 GL_STATIC_DRAW);
    // The index buffer binding is stored in the vertex array, so this must come while gpu.vao is
    // bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    const GLsizei stride = sizeof(StaticVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(StaticVertex, position)));
    glEnableVertexAttribArray(1);
    // Normalised signed bytes: 127 reaches the shader as 1.0.
    glVertexAttribPointer(1, 3, GL_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(StaticVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribIPointer(2, 1, GL_UNSIGNED_SHORT, stride, reinterpret_cast<void*>(offsetof(StaticVertex, cell)));
    glBindVertexArray(0);
    // Kept so that FreeStatic takes off exactly what was added here; shadow vertices are not
    // counted.
    gpu.bytes = mesh.vertices.size() * sizeof(StaticVertex) + mesh.indices.size() * sizeof(std::uint32_t);
    staticBytes += gpu.bytes;
    return gpu;
}

// Frees the GL objects and blanks the record but leaves the map entry, which the caller must
// erase: StaticBuffers would otherwise find it and return buffers named 0.
void GLRenderer::FreeStatic(StaticGpu& gpu) {
    glDeleteVertexArrays(1, &gpu.vao);
    glDeleteBuffers(1, &gpu.vbo);
    glDeleteBuffers(1, &gpu.ebo);
    // These exist only once the mesh has cast a shadow through DrawStaticShadows.
    if (gpu.shadowVao) glDeleteVertexArrays(1, &gpu.shadowVao);
    if (gpu.shadowVbo) glDeleteBuffers(1, &gpu.shadowVbo);
    staticBytes -= gpu.bytes;
    gpu = {};
}

// Sweeps only on frame numbers divisible by 120, so buffers outlive the idle limit by a little. A
// mesh last used in frame 100 is 260 frames idle at frame 360 and stays; at frame 480 it is 380
// idle and goes.
void GLRenderer::CollectStaticGarbage() {
    if (frameNumber % 120 != 0) return;
    for (auto it = staticMeshes.begin(); it != staticMeshes.end();) {
        if (frameNumber - it->second.lastUsed > kStaticIdleFrames) {
            FreeStatic(it->second);
            it = staticMeshes.erase(it);
        } else {
            ++it;
        }
    }
}

void GLRenderer::FreeAllStatic() {
    for (auto& [id, gpu] : staticMeshes) FreeStatic(gpu);
    staticMeshes.clear();
    // A program that failed to link has id 0, which glDeleteProgram ignores.
    for (auto& [key, p] : staticPrograms) glDeleteProgram(p.id);
    staticPrograms.clear();
}

// Picks the program by palette use and fog mode, building it on first need, and makes it current.
// Null means it did not build; the caller then skips the draw.
GLRenderer::MeshProgram* GLRenderer::UseStaticProgram(const RenderFrame& f, bool palette) {
    // Fog that is off or has a mode of 0 or less gives 0, modes 1 and 2 stay, and higher ones
    // become 3. With a palette and mode 5 the key is 1 | (3 << 1) = 7.
    const int fog = !f.fog || f.fogMode <= 0 ? 0 : (f.fogMode <= 2 ? f.fogMode : 3);
    const auto key = static_cast<std::uint32_t>((palette ? 1 : 0) | (fog << 1));
    auto [it, added] = staticPrograms.try_emplace(key);
    MeshProgram& prog = it->second;
    // A failed build stays in the map with id 0, so it is neither retried nor logged on every
    // draw.
    if (added)
        prog.id = LinkProgram(shaders::kStaticVert, shaders::kStaticFrag,
                              "#define PALETTE " + std::to_string(palette ? 1 : 0) + "\n#define FOG " + std::to_string(fog) + "\n");
    if (!prog.id) return nullptr;
    const unsigned p = prog.id;
    glUseProgram(p);
    // Uniforms live in the program object, so one setting per frame serves all its draws, provided
    // they share the same RenderFrame.
    if (prog.uniformsFrame == frameNumber) return &prog;
    prog.uniformsFrame = frameNumber;
    const Matrix4x4 vp = f.projection * f.view;
    glUniformMatrix4fv(U(p, "uViewProj"), 1, GL_FALSE, &vp[0][0]);
    SetVec3(p, "uAmbient", Vector3(f.ambient));
    SetVec3(p, "uSunDir", f.sunDirection);
    SetVec3(p, "uSunColor", SunLight(f));
    SetVec3(p, "uCamPos", f.cameraPosition);
    SetVec3(p, "uFogColor", Vector3(f.fogColor));
    glUniform3f(U(p, "uFogParams"), f.fogDensity, f.fogStart, f.fogEnd);
    glUniform1i(U(p, "uPalette"), 0);
    return &prog;
}

// Walks the draws in the order given, joins neighbours that differ only in index range into one
// multi-draw, and resends only the program, matrix, palette and buffers that changed.
void GLRenderer::DrawStatic(const RenderFrame& f) {
    // DrawStaticShadows adds to this count, so shadows drawn before this call in a frame would
    // drop out of it.
    staticTriangles = 0;
    if (f.staticDraws.empty()) return;
    const StaticMesh* bound = nullptr;
    unsigned program = 0;
    const Image* palette = nullptr;
    const Matrix4x4* model = nullptr;
    const auto sameState = [](const StaticDraw& a, const StaticDraw& b) {
        return a.mesh == b.mesh && a.palette == b.palette && a.color == b.color && a.lit == b.lit && a.model == b.model;
    };
    for (std::size_t i = 0; i < f.staticDraws.size();) {
        const StaticDraw& d = f.staticDraws[i];
        // The ranges of one chunk drawn alike go in one call.
        std::size_t end = i + 1;
        while (end < f.staticDraws.size() && sameState(f.staticDraws[end], d)) ++end;
        if (!d.mesh) {
            i = end;
            continue;
        }
        const bool textured = d.palette != nullptr;
        const MeshProgram* prog = UseStaticProgram(f, textured);
        if (!prog) {
            i = end;
            continue;
        }
        const unsigned p = prog->id;
        // What a program holds from an earlier draw is set again after a switch.
        if (p != program) {
            // The buffers in `bound` need no such reset: the vertex array binding belongs to the
            // context, not to the program.
            program = p;
            palette = nullptr;
            model = nullptr;
        }
        if (!model || *model != d.model) {
            glUniformMatrix4fv(U(p, "uModel"), 1, GL_FALSE, &d.model[0][0]);
            model = &d.model;
        }
        glUniform4f(U(p, "uTint"), d.color.r, d.color.g, d.color.b, 1.0f);
        glUniform1f(U(p, "uLit"), d.lit ? 1.0f : 0.0f);
        // The palette's width is a uniform of the program, so it travels with the texture and is
        // sent again after a program switch.
        if (textured && d.palette != palette) {
            glActiveTexture(GL_TEXTURE0);
            glBindTexture(GL_TEXTURE_2D, TextureFor(*d.palette));
            glUniform1i(U(p, "uPaletteWidth"), std::max(d.palette->width, 1));
            palette = d.palette;
        }
        if (d.mesh != bound) {
            glBindVertexArray(StaticBuffers(*d.mesh).vao);
            bound = d.mesh;
        }
        multiCounts.clear();
        multiOffsets.clear();
        for (std::size_t k = i; k < end; ++k) {
            const StaticDraw& r = f.staticDraws[k];
            if (r.count == 0) continue;
            multiCounts.push_back(static_cast<GLsizei>(r.count));
            // GL wants the offset in bytes: a range starting at index 300 begins at byte 1200.
            multiOffsets.push_back(reinterpret_cast<const void*>(static_cast<std::size_t>(r.first) * sizeof(std::uint32_t)));
            staticTriangles += r.count / 3;
        }
        // A group made up of empty ranges alone has nothing to submit.
        if (!multiCounts.empty())
            glMultiDrawElements(GL_TRIANGLES, multiCounts.data(), GL_UNSIGNED_INT, multiOffsets.data(),
                                static_cast<GLsizei>(multiCounts.size()));
        i = end;
    }
    glBindVertexArray(0);
}

// Draws each mesh's flattened triangles, uploading them again only when its shadow key has
// changed. DrawShadows calls this even when no moving shape casts a shadow.
void GLRenderer::DrawStaticShadows(const RenderFrame& f) {
    // The shadow pass's program and stencil are bound by the caller.
    for (const StaticMesh* mesh : f.staticShadows) {
        const std::vector<Vector3>& tris = mesh->ShadowTriangles(f.sunDirection);
        if (tris.empty()) continue;
        // This also stamps the mesh as used, so one that only casts a shadow this frame keeps its
        // buffers.
        StaticGpu& gpu = StaticBuffers(*mesh);
        if (!gpu.shadowVao) {
            glGenVertexArrays(1, &gpu.shadowVao);
            glGenBuffers(1, &gpu.shadowVbo);
            glBindVertexArray(gpu.shadowVao);
            glBindBuffer(GL_ARRAY_BUFFER, gpu.shadowVbo);
            glEnableVertexAttribArray(0);
            // The vertex array remembers the buffer by name, so the uploads below can replace its
            // contents without setting the attribute again.
            glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vector3), reinterpret_cast<void*>(0));
        }
        glBindVertexArray(gpu.shadowVao);
        // A new key means other triangles, as after a turn of the sun; while it holds, the draw
        // reuses what is on the GPU.
        if (gpu.shadowKey != mesh->ShadowKey()) {
            glBindBuffer(GL_ARRAY_BUFFER, gpu.shadowVbo);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(tris.size() * sizeof(Vector3)), tris.data(), GL_STATIC_DRAW);
            gpu.shadowKey = mesh->ShadowKey();
        }
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(tris.size()));
        staticTriangles += tris.size() / 3;
    }
}

}  // namespace engine
