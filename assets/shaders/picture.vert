#include "view.glsl"

uniform mat4 uModel;

layout(location = 0) in vec2 aCorner;

out vec2 vUv;
out float vClarity;

void main() {
    vec4 position = uModel * vec4(aCorner * 0.5, 0.0, 1.0);
    // Neither side is a mirror image: the picture reads the same way from both.
    float side = dot(eye - uModel[3].xyz, cross(uModel[0].xyz, uModel[1].xyz)) > 0.0 ? -1.0 : 1.0;
    vUv = aCorner * vec2(side, -1.0) * 0.5 + 0.5;
    vClarity = Clarity(position.xyz - eye);
    gl_Position = viewProjection * position;
}
