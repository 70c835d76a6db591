#pragma once

namespace Engine {

// How a sound is heard.
struct SoundSettings {
    float volume = 1;  // 0..1
    float pitch = 1;   // 2 is an octave up and twice as fast

    // A spatial sound comes from where it is; a flat one is the same in both ears.
    bool isSpatial = false;
    float minDistance = 2;   // metres; full volume within it
    float maxDistance = 40;  // metres; silent beyond it

    bool ignoresPause = false;
};

}
