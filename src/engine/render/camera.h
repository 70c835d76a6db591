#pragma once

#include "engine/render/active_list.h"

namespace Engine {

enum class CameraClear {
    Sky,  // the map's, or the background colour without a map
    Color,
    DepthOnly,  // draws over the cameras before it: held things never sink into a wall
};

struct CameraRay {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
};

// Looks along its object's z axis.
class Camera : public Listed<Camera> {
public:
    // The one whose view fills the screen: the running camera of the greatest depth that clears the colour.
    static Camera* Main(World& world);

    float Aspect() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    // The viewport runs from (0, 0) at the bottom left to (1, 1); the screen likewise, in pixels. z is the distance
    // ahead of the camera, negative behind it.
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;

    // Starts on the near plane.
    CameraRay ViewportRay(Vec2 point) const;

    float fieldOfView = 60;  // vertical, degrees
    float nearClip = 0.1f;
    float farClip = 400;
    LayerMask cullingMask = ALL_LAYERS;

    // Cameras draw in rising order of depth.
    int depth = 0;
    CameraClear clear = CameraClear::Sky;
    Color background{0, 0, 0, 1};

private:
    Vec2 PixelSize() const;

    // Half the view's width and height one metre ahead.
    Vec2 HalfExtent() const;
};

}
