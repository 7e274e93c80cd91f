// The sky gradient behind what was drawn: top, horizon and bottom colours by the ray's height.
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
