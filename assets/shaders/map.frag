// Variants: CUT_OUT, WATER.
#include "view.glsl"

uniform sampler2D uTexture;
uniform sampler2D uLightmap;

in vec2 vUv;
centroid in vec2 vLightmapUv;
in vec3 vFromEye;
flat in vec3 vTint;  // includes the lightmap's range
out vec4 oColor;

void main() {
#ifdef WATER
    vec4 near = texture(uTexture, vUv + seconds * vec2(0.021, 0.013));
    vec4 far = texture(uTexture, vUv.yx * 0.63 - seconds * vec2(0.011, 0.017));
    vec4 surface = (near + far) * 0.5;
#else
    vec4 surface = texture(uTexture, vUv);
#endif
#ifdef CUT_OUT
    // Below one half, so that thin wires survive being averaged into the smaller mip levels.
    if (surface.a < 0.4) discard;
    surface.rgb /= surface.a;
#endif
    vec3 color = surface.rgb * vTint * texture(uLightmap, vLightmapUv).rgb;
#ifdef WATER
    // The two layers' difference stands in for the slope of the ripples, which mirror the sky and the sun.
    vec3 normal = normalize(vec3(near.g - far.g, 0.8, far.r - near.b));
    vec3 mirrored = reflect(normalize(vFromEye), normal);
    float grazing = 1.0 - clamp(mirrored.y, 0.0, 1.0);
    color = mix(color, horizonColor, 0.55 * grazing * grazing * grazing);
    color += sunColor * 0.6 * smoothstep(0.985, 1.0, dot(mirrored, directionToSun));
#endif
    oColor = vec4(mix(fogColor, color, Clarity(vFromEye)), 1.0);
}
