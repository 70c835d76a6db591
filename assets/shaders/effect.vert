#include "view.glsl"

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aPoint;
layout(location = 2) in vec4 aColor;  // premultiplied; an alpha of 0 adds light
layout(location = 3) in float aShape;

out vec2 vPoint;
out vec4 vColor;
flat out int vShape;

void main() {
    vPoint = aPoint;
    vShape = int(aShape);
    vColor = vec4(mix(fogColor * aColor.a, aColor.rgb, Clarity(aPosition - eye)), aColor.a);
    gl_Position = viewProjection * vec4(aPosition, 1.0);
}
