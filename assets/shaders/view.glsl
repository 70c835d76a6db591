// What every shader of the world knows about the camera and the air. Its layout is that of ViewBlock.
layout(std140) uniform View {
    mat4 viewProjection;
    vec3 eye;
    float seconds;
    vec3 fogColor;
    float fogDensity;
    vec3 directionToSun;
    float cloudCover;
    vec3 sunColor;
    vec3 zenithColor;
    vec3 horizonColor;
    vec3 cloudColor;
};

// The share of a colour that comes through the fog.
float Clarity(vec3 fromEye) {
    return exp(-fogDensity * length(fromEye));
}
