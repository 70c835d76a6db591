#pragma once

#include <vector>

#include "engine/assets/texture.h"
#include "engine/scene/component.h"

namespace Engine {

// The game's wishes about what the renderer keeps loaded; they are met at its next frame. Whatever the objects of a
// new scene show, inactive ones included, is loaded without asking.
struct VideoMemory {
    // For a picture that nothing shows yet, so that its first sight costs no frame.
    void Preload(const Texture& texture) {
        if (std::ranges::find(wanted, &texture, &Handle<const Texture>::Get) == wanted.end())
            wanted.emplace_back(texture);
    }

    // For a picture that a scene still being read will show: other threads decode it at once, and nothing waits.
    void ReadAhead(const Texture& texture) { readAhead.emplace_back(texture); }

    // Frees the pictures and meshes that no object refers to.
    void ReleaseUnused() {
        wanted.clear();
        isReleaseDue = true;
    }

    std::vector<Handle<const Texture>> wanted;
    std::vector<Handle<const Texture>> readAhead;
    bool isReleaseDue = false;
    // What only the persistent scene's inactive objects show counts as unused, as it does behind a map: a closed menu
    // gives its pictures back while a map loads, and takes them in again when it opens.
    bool isKeptSceneHidden = false;
};

// Pictures that count as shown by its object: loaded with the scene, and kept as long as the object is.
class KeptPictures : public Component {
public:
    std::vector<const Sprite*> sprites;
};

}
