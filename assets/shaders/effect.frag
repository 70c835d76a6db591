// The values of EffectShape.
const int SQUARE = 0;
const int GLOW = 1;
const int DISC = 2;
const int STAR = 3;
const int RING = 4;

in vec2 vPoint;  // -1..1 across the quad
in vec4 vColor;
flat in int vShape;
out vec4 oColor;

void main() {
    float inside = max(1.0 - dot(vPoint, vPoint), 0.0);
    float cover = 1.0;
    if (vShape == GLOW) {
        cover = inside * inside;
    } else if (vShape == DISC) {
        cover = min(inside * 5.0, 1.0);
    } else if (vShape == STAR) {
        vec2 root = sqrt(abs(vPoint));
        cover = clamp((1.12 - root.x - root.y) * 3.0, 0.0, 1.0) * inside + 0.4 * inside * inside * inside;
    } else if (vShape == RING) {
        cover = smoothstep(0.0, 0.12, inside) * smoothstep(0.5, 0.12, inside);
    }
    oColor = vColor * cover;
}
