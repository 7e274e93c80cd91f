// Baked batches: vertices arrive in world space with their colour. Built per feature set
// (LIT, TEXTURED, FOG, POINTS, NEEDS_WORLD are defined ahead of this text).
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
