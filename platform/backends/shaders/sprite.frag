// A sprite's picture, or a soft round dot where it has none.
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
