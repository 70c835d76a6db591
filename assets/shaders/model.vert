#include "view.glsl"

uniform mat4 uModel;
uniform mat3 uNormalMatrix;

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 aColor;
layout(location = 3) in vec2 aFinish;  // emission, shine
layout(location = 4) in vec4 aGrain;   // its place in the pattern, and how strong that is

// The finish rides along with the normal and the colour: the rasteriser sets up whole vectors of four.
out vec4 vNormalAndEmission;
out vec3 vFromEye;
out vec4 vColorAndShine;
out vec4 vGrain;

void main() {
    vec4 position = uModel * vec4(aPosition, 1.0);
    vNormalAndEmission = vec4(uNormalMatrix * aNormal, aFinish.x);
    vFromEye = position.xyz - eye;
    vColorAndShine = vec4(aColor, aFinish.y);
    vGrain = aGrain;
    gl_Position = viewProjection * position;
}
