#include "view.glsl"

uniform sampler2D uClouds;  // red: density; green: how much light reaches the place

in vec3 vDirection;
out vec4 oColor;

void main() {
    vec3 direction = normalize(vDirection);
    float height = max(direction.y, 0.0);
    vec3 color = mix(zenithColor, horizonColor, (1.0 - height) * (1.0 - height) * (1.0 - height));

    float sunGap = 1.0 - dot(direction, directionToSun);
    float halo = 0.5 / (1.0 + 60.0 * sunGap);
    color += sunColor * (halo + 2.0 * smoothstep(0.0007, 0.0004, sunGap));

    vec2 cloud = textureLod(uClouds, direction.xz / (height + 0.22) * 0.24 + seconds * 0.002, 0.0).rg;
    float edge = mix(0.68, 0.25, cloudCover);
    float cover = smoothstep(edge, edge + 0.16, cloud.r) * min(cloudCover * 8.0, 0.92) * min(height * 6.0, 1.0);
    vec3 litCloud = mix(mix(zenithColor, cloudColor, 0.62), cloudColor, cloud.g) + sunColor * halo;
    color = mix(color, litCloud, cover);

    // Distant ground ends in the fog's colour, so the sky must begin in it.
    oColor = vec4(mix(fogColor, color, min(height * 10.0, 1.0)), 1.0);
}
