#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/assets/content.h"

namespace Engine {

// The clips of an animator and the rules that lead from one to another. Each clip is a state of the same name.
// It is written in YAML: docs/models.md.
struct AnimatorController {
    // Throws a ContentError.
    static AnimatorController Read(const ContentNode& node);

    // Counted from the part's pose at rest.
    struct Track {
        std::size_t part = 0;
        std::array<Curve, 3> position, rotation;
        Curve scale;
    };
    struct ValueTrack {
        std::size_t value = 0;
        Curve curve;
    };
    struct Clip {
        std::string name;
        float length = 0;
        bool isLooping = false;
        std::vector<Track> tracks;
        std::vector<ValueTrack> values;
    };
    struct Condition {
        std::size_t parameter = 0;
        int value = 0;
        bool isTrigger = false;
    };
    struct Transition {
        std::vector<std::size_t> from;
        std::size_t to = 0;
        std::vector<Condition> conditions;
        bool waitsForEnd = false;
        float fade = 0.1f;
    };

    // The first is the one to start in.
    std::vector<Clip> clips;
    std::vector<Transition> transitions;
    std::vector<std::string> parts, values, parameters;
};

}
