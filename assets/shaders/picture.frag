// Variant: TWO_PICTURES.
#include "view.glsl"

uniform sampler2D uMainTexture;
uniform sampler2D uSecondTexture;
uniform float uBlend;
uniform vec3 uLight;
uniform vec4 uColor;
uniform vec3 uGlow;

in vec2 vUv;
in float vClarity;
out vec4 oColor;

void main() {
    vec4 picture = texture(uMainTexture, vUv);
#ifdef TWO_PICTURES
    picture = mix(picture, texture(uSecondTexture, vUv), uBlend);
#endif
    // The clear part must not write depth; the outline is blended, which keeps it smooth.
    if (picture.a < 0.08) discard;
    vec3 color = picture.rgb * uColor.rgb * uLight + uGlow * picture.a;
    oColor = vec4(mix(fogColor * picture.a, color, vClarity), picture.a) * uColor.a;
}
