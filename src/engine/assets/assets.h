#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/audio_clip.h"
#include "engine/assets/content.h"
#include "engine/assets/texture.h"

namespace Engine {

// The baked assets, by name: the path under the assets folder without its extension. What it hands out only
// describes a file and lives for the run; the renderer and the sound device keep the decoded data.
class Assets {
public:
    // Found beside the program, or where it was installed.
    Assets();
    explicit Assets(std::string folder);
    ~Assets();

    const std::string& Folder() const { return _folder; }
    std::string PathOf(std::string_view file) const;
    bool Has(std::string_view file) const;

    // The names in a folder, sorted, of the files with an extension such as ".png".
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

    // Throws a ContentError for the first file that the build made and that is gone, so that a broken copy of the
    // game stops at its start and not in the middle of a match.
    void RequireComplete() const;

    // These throw a ContentError for a missing asset; given a node, it says where the name was written.
    std::string ReadFile(std::string_view file) const;
    ContentNode LoadContent(std::string_view name) const;
    const Sprite& GetSprite(std::string_view name);
    const Sprite& GetSprite(const ContentNode& name);
    const AudioClip& GetClip(std::string_view name);
    const AudioClip& GetClip(const ContentNode& name);
    // Their files are read side by side.
    std::vector<const AudioClip*> GetClips(std::span<const std::string> names);

    // Null for a missing asset.
    const Sprite* FindSprite(std::string_view name);
    const AudioClip* FindClip(std::string_view name);

private:
    struct Picture;

    // Safe on any thread.
    std::optional<AudioClip> ReadClip(std::string_view name) const;

    std::string _folder;
    std::map<std::string, std::unique_ptr<Picture>, std::less<>> _pictures;
    std::map<std::string, AudioClip, std::less<>> _clips;
};

}
