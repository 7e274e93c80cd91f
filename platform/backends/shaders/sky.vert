// The sky as a grid over the screen whose corners carry the gradient's colour: the pixels only
// blend their corners' colours (a software rasteriser would otherwise work out a power for each).
uniform mat4 uInvViewProj;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
out vec3 vColor;
const int kColumns = 8;
const int kRows = 24;
void main() {
    int cell = gl_VertexID / 6;
    int corner = gl_VertexID - cell * 6;
    // Two triangles per cell: (0,0) (1,0) (1,1) and (0,0) (1,1) (0,1).
    int cx = (corner == 1 || corner == 2 || corner == 4) ? 1 : 0;
    int cy = (corner == 2 || corner == 4 || corner == 5) ? 1 : 0;
    vec2 p = vec2(float(cell % kColumns + cx) / float(kColumns), float(cell / kColumns + cy) / float(kRows)) * 2.0 - 1.0;
    vec4 a = uInvViewProj * vec4(p, -1.0, 1.0);
    vec4 b = uInvViewProj * vec4(p, 1.0, 1.0);
    float y = normalize(b.xyz / b.w - a.xyz / a.w).y;
    // One pow for either half, as the top and bottom meet at the horizon.
    vColor = mix(uHorizon, y >= 0.0 ? uTop : uBottom, pow(abs(y), 0.4));
    gl_Position = vec4(p, 1.0, 1.0);
}
