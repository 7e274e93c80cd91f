// One flat shadow colour; the stencil sees that each pixel is darkened once.
out vec4 oColor;
void main() { oColor = vec4(0.1, 0.12, 0.2, 0.22); }
