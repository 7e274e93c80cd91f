// The colour effects in one full-screen pass: depth of field, colour filter,
// brightness-contrast-gamma and vignette, each switched by its uniform.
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
