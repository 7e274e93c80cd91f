// Static geometry: merged meshes that stay on the GPU. Each corner's colour is a palette cell of
// the slot's material, lit here with the sun and ambient light (the faces are flat, so a
// corner's light is its face's); a cell's alpha says how much light it takes (0 glows).
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in uint aCell;
uniform mat4 uViewProj;
uniform mat4 uModel;
uniform vec4 uTint;
uniform float uLit;
uniform vec3 uAmbient;
uniform vec3 uSunDir;
uniform vec3 uSunColor;
#if PALETTE
uniform sampler2D uPalette;
uniform int uPaletteWidth;
#endif
#if FOG > 0
uniform vec3 uCamPos;
uniform vec3 uFogColor;
uniform vec3 uFogParams;
#endif
out vec4 vColor;
void main() {
    vec4 world = uModel * vec4(aPos, 1.0);
    vec3 n = normalize(mat3(uModel) * aNormal);
    vec3 base = uTint.rgb;
    float lit = uLit;
#if PALETTE
    int c = int(aCell);
    vec4 cell = texelFetch(uPalette, ivec2(c % uPaletteWidth, c / uPaletteWidth), 0);
    base *= cell.rgb;
    lit *= cell.a;
#endif
    // The mesh shader's wrapped diffuse, so merged and single shapes light alike.
    float d = max((dot(n, -uSunDir) + 0.25) / 1.25, 0.0);
    vec3 light = uAmbient * (0.8 + 0.2 * n.y) + uSunColor * d;
    vec3 col = base * mix(vec3(1.0), light, lit);
#if FOG > 0
    float dist = length(world.xyz - uCamPos);
#if FOG == 1
    float f = clamp((uFogParams.z - dist) / max(uFogParams.z - uFogParams.y, 1e-4), 0.0, 1.0);
#elif FOG == 2
    float f = exp(-uFogParams.x * dist);
#else
    float f = exp(-(uFogParams.x * dist) * (uFogParams.x * dist));
#endif
    col = mix(uFogColor, col, f);
#endif
    vColor = vec4(col, 1.0);
    gl_Position = uViewProj * world;
}
