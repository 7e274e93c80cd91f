// Static geometry's pixels take their corners' colour: all the work was done per corner.
in vec4 vColor;
out vec4 oColor;
void main() { oColor = vColor; }
