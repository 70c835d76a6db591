#include "view.glsl"

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aLightmapUv;

out vec4 vUvs;
out vec3 vFromEye;

void main() {
    vUvs = vec4(aUv, aLightmapUv);
    vFromEye = aPosition - eye;
    gl_Position = viewProjection * vec4(aPosition, 1.0);
}
