#pragma once

namespace Engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutQuart,
    InOutSine,
    InOutCirc,
    InBack,
    OutBack
};

// Maps 0..1 onto 0..1; the Back eases overshoot on the way.
float Evaluate(Ease ease, float t);

}
