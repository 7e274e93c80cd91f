// Baked batches: wrapped sun, ambient, point lights and fog, each only in the feature sets
// that use it, since a software rasteriser pays for both sides of every branch.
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
