// Billboards (sprites and particles) as instanced quads facing the camera.
layout(location = 0) in vec4 iPosRot;
layout(location = 1) in vec2 iSize;
layout(location = 2) in vec4 iColor;
uniform mat4 uViewProj;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vUV;
out vec4 vColor;
void main() {
    vec2 corner = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1)) - 0.5;
    float r = radians(iPosRot.w);
    vec2 rc = vec2(corner.x * cos(r) - corner.y * sin(r), corner.x * sin(r) + corner.y * cos(r)) * iSize;
    vec3 w = iPosRot.xyz + uRight * rc.x + uUp * rc.y;
    vUV = vec2(corner.x + 0.5, 0.5 - corner.y);
    vColor = iColor;
    gl_Position = uViewProj * vec4(w, 1.0);
}
