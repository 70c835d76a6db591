#include "view.glsl"

uniform vec3 uLight;  // the baked light where the model is
uniform vec3 uKeyDirection;
uniform vec4 uColor;
uniform vec3 uGlow;

in vec4 vNormalAndEmission;
in vec3 vFromEye;
in vec4 vColorAndShine;
in vec4 vGrain;
out vec4 oColor;

// Rounded waves of length 1, between -1 and 1.
vec3 Waves(vec3 at) {
    vec3 slope = abs(fract(at) * 2.0 - 1.0);
    return slope * slope * (6.0 - 4.0 * slope) - 1.0;
}

// Waves bent by longer ones: wood when drawn out, wear or cloth when not. Too fine to be seen, it fades.
float Grain(vec3 at) {
    vec3 broad = Waves(at.yzx * 0.31 + at.zxy * 0.17);
    vec3 fine = Waves(at + broad * 0.7);
    float clarity = clamp(1.5 - 2.0 * dot(fwidth(at), vec3(1.0)), 0.0, 1.0);
    return dot(fine, vec3(0.27 * clarity)) + 0.3 * broad.x * broad.y;
}

void main() {
    vec3 normal = normalize(vNormalAndEmission.xyz);
    vec3 sight = normalize(vFromEye);
    float grain = 1.0 + vGrain.w * Grain(vGrain.xyz);
    vec3 albedo = vColorAndShine.rgb * uColor.rgb * grain;
    float emission = vNormalAndEmission.w;
    float shine = vColorAndShine.a * grain;

    vec3 hemisphere = mix(vec3(0.42, 0.39, 0.38), vec3(0.64, 0.67, 0.73), normal.y * 0.5 + 0.5);
    float facing = max(-dot(normal, sight), 0.0);
    vec3 diffuse = hemisphere + vec3(0.38, 0.35, 0.3) * max(dot(normal, uKeyDirection), 0.0) + 0.14 * facing;

    // A highlight, and a sheen of the sky that picks out the edges of dark metal.
    vec3 mirrored = reflect(sight, normal);
    float highlight = 0.02 / (1.02 - dot(mirrored, uKeyDirection));
    float sheen = smoothstep(-0.3, 0.9, mirrored.y) * (0.1 + 0.22 * (1.0 - facing) * (1.0 - facing));
    vec3 gloss = shine * (0.55 * highlight + sheen) * (0.65 + albedo * 0.7);

    vec3 color = mix((albedo * diffuse + gloss) * uLight, albedo, emission) + uGlow;
    // What glows is seen from farther off.
    oColor = vec4(mix(fogColor, color, mix(Clarity(vFromEye), 1.0, emission * 0.5)), 1.0);
}
