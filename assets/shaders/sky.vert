uniform mat4 uScreenToDirection;

layout(location = 0) in vec2 aCorner;

out vec3 vDirection;

void main() {
    vDirection = (uScreenToDirection * vec4(aCorner, 1.0, 1.0)).xyz;
    // On the far plane, so that only the pixels left empty are shaded.
    gl_Position = vec4(aCorner, 1.0, 1.0);
}
