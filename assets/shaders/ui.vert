// The attributes are those of UiVertex (engine/ui/draw_list.h).
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 uvs;
layout(location = 2) in vec2 local;
layout(location = 3) in vec4 shape;
layout(location = 4) in vec4 effect;
layout(location = 5) in vec4 color;
layout(location = 6) in vec4 glowColor;
layout(location = 7) in vec4 borderColor;

uniform vec2 screenSize;

out vec4 vUvs;
out vec2 vLocal;
out vec4 vColor;
flat out vec4 vShape;
flat out vec4 vEffect;
flat out vec4 vGlowColor;
flat out vec4 vBorderColor;

void main() {
    gl_Position = vec4(position.xy * 2.0 / screenSize - position.z, 0.0, position.z);
    vUvs = uvs;
    vLocal = local;
    vColor = color;
    vShape = shape;
    vEffect = effect;
    vGlowColor = glowColor;
    vBorderColor = borderColor;
}
