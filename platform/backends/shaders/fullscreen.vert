// One triangle over the whole screen, for the sky and the colour effects pass: no buffer needed.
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
