#include "view.glsl"

uniform mat4 uModel;
uniform mat3 uNormalMatrix;

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 aColor;
layout(location = 3) in vec2 aFinish;  // emission, shine
layout(location = 4) in vec4 aGrain;   // its place in the pattern, and how strong that is

out vec3 vNormal;
out vec3 vFromEye;
out vec3 vColor;
out vec2 vFinish;
out vec4 vGrain;

void main() {
    vec4 position = uModel * vec4(aPosition, 1.0);
    vNormal = uNormalMatrix * aNormal;
    vFromEye = position.xyz - eye;
    vColor = aColor;
    vFinish = aFinish;
    vGrain = aGrain;
    gl_Position = viewProjection * position;
}
