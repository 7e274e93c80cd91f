#pragma once
// What the renderer's own files share, and nothing else includes: the GL entry points, uniform
// setters, and the rules the bake and the draws must agree on.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

#include <cstdint>
#include <string>

#include "platform/render/Mesh.h"
#include "platform/render/RenderFrame.h"

namespace engine {

// A program of the two shaders with `defines` put in front of each; 0, logged, when either does
// not compile or they do not link.
unsigned LinkProgram(const char* vs, const char* fs, const std::string& defines);

inline GLint U(unsigned program, const char* name) { return glGetUniformLocation(program, name); }

inline void SetVec3(unsigned p, const char* n, const Vector3& v) { glUniform3f(U(p, n), v.x, v.y, v.z); }

// The sun's light as the mesh shader has it: none without a sun.
inline Vector3 SunLight(const RenderFrame& f) { return f.sun ? Vector3(f.sunColor) : Vector3(0.0f); }

// Culling on the CPU needs the eye as a point: an orthographic view leaves it to the GPU.
inline bool IsPerspective(const RenderFrame& f) { return f.projection[2][3] != 0.0f; }

// Flat meshes (floors) are drawn after the shapes and cast no shadow.
inline bool IsFlat(const DrawBatch& b) { return b.mesh->bounds.extents.y <= 0.0f; }

// Marks draws whose instances carry their sun and ambient light in their colours.
constexpr std::uint32_t kPrelit = 1u << 31;

}  // namespace engine
