#include "view.glsl"

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aLightmapUv;
layout(location = 3) in vec3 aTint;  // includes the lightmap's range

out vec2 vUv;
// A multisampled pixel at an edge must not read the chart next door.
centroid out vec2 vLightmapUv;
out vec3 vFromEye;
flat out vec3 vTint;

void main() {
    vUv = aUv;
    vLightmapUv = aLightmapUv;
    vFromEye = aPosition - eye;
    vTint = aTint;
    gl_Position = viewProjection * vec4(aPosition, 1.0);
}
