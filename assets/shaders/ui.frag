// FEATURES is a sum of UiFeature bits (engine/ui/draw_list.h). Each sum is its own program, because a software
// rasteriser pays for every branch. All colours are premultiplied.
#define PICTURE ((FEATURES & 1) != 0)
#define SHAPE ((FEATURES & 2) != 0)
#define GLOW ((FEATURES & 4) != 0)
#define ARC ((FEATURES & 8) != 0)
#define CARD ((FEATURES & 16) != 0)
#define GLYPH ((FEATURES & 32) != 0)

uniform sampler2D picture;
uniform sampler2D secondPicture;

in vec4 vUvs;
in vec2 vLocal;
in vec4 vColor;
flat in vec4 vShape;
flat in vec4 vEffect;
flat in vec4 vGlowColor;
flat in vec4 vBorderColor;

out vec4 result;

float Saturate(float value) {
    return clamp(value, 0.0, 1.0);
}

void main() {
    vec4 color = vColor;

#if GLOW
    float glow = 1.0 - Saturate(length(vUvs.zw));
    color = mix(color, vGlowColor, glow * glow * (3.0 - 2.0 * glow));
    // A little noise hides the bands of a wide, dark gradient.
    float noise = fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))) - 0.5;
    color.rgb += noise / 255.0 * color.a;
#endif

#if CARD
    vec4 face = mix(texture(secondPicture, vUvs.zw) * vEffect.w, texture(picture, vUvs.xy), vEffect.y);
    // A broad streak and a thin one sweep across the card as the gloss grows.
    float across = dot(vLocal / vShape.xy, vec2(0.5, 0.25)) + 0.6 - vEffect.z;
    float streaks = 0.5 * smoothstep(0.0, 1.0, 1.0 - abs(across) * 3.5)
                  + 0.3 * smoothstep(0.0, 1.0, 1.0 - abs(across - 0.36) * 14.0);
    face.rgb = mix(face.rgb, vec3(face.a), Saturate((streaks + 0.06) * vEffect.z));
    color *= face;
#elif PICTURE
    color *= texture(picture, vUvs.xy, -0.5);
#elif GLYPH
    color *= Saturate((texture(picture, vUvs.xy).r - vEffect.y) * vEffect.x + 0.5);
#endif

#if SHAPE
    vec2 corner = abs(vLocal) - vShape.xy + vShape.z;
    float depth = vShape.z - length(max(corner, 0.0)) - min(max(corner.x, corner.y), 0.0);
    float border = Saturate(vShape.w - depth + 0.5) * Saturate(vShape.w);
    color = color * (1.0 - vBorderColor.a * border) + vBorderColor * border;
    float coverage = Saturate(depth * vEffect.x + 0.5);
    color *= coverage * coverage * (3.0 - 2.0 * coverage);
#endif

#if ARC
    // The distance to the nearer side of a sector that points along effect.yz; effect.w is the cosine of its half.
    vec2 turned = vec2(abs(vLocal.x * vEffect.z - vLocal.y * vEffect.y), dot(vLocal, vEffect.yz));
    float side = turned.y * sqrt(1.0 - vEffect.w * vEffect.w) - turned.x * vEffect.w;
    color *= Saturate(side + 0.5);
#endif

    result = color;
}
