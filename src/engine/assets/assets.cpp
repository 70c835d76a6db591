/*
 * Finds asset files under one folder and hands out descriptions of pictures and sounds, cached by
 * name. The Get methods wrap the Find methods and turn a null into a ContentError. A Find method
 * looks in its map first, and reads the file only for a name that is not there; a failure is not
 * remembered, so the next call tries the file again. Entries are not removed while the Assets
 * object lives, so the pointers and references stay valid that long.
 */
#include "engine/assets/assets.h"

#include <fmt/core.h>
#include <stb/stb_image.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/side_by_side.h"
#include "engine/platform/folders.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace Engine {

// The sprite points at the texture beside it, so a Picture must stay at its address once linked.
// The map therefore holds it by unique_ptr, which can move without moving the Picture.
struct Assets::Picture {
    Texture texture;
    Sprite sprite;
};

Assets::Assets() : Assets(Folders::FindAssets()) {}

Assets::Assets(std::string folder) : _folder(std::move(folder)) {}

// Defined here because destroying the map needs the complete Picture, which the header only
// declares.
Assets::~Assets() = default;

std::string Assets::PathOf(std::string_view file) const {
    return fmt::format("{}/{}", _folder, file);
}

bool Assets::Has(std::string_view file) const {
    std::error_code ignored;
    return std::filesystem::is_regular_file(PathOf(file), ignored);
}

std::vector<std::string> Assets::List(std::string_view folder, std::string_view extension) const {
    std::vector<std::string> names;
    std::error_code ignored;
    // A folder that cannot be opened gives an empty list instead of an exception. Subfolders are
    // not entered. For the folder "sounds", a file "hit.ogg" becomes "sounds/hit", the form that
    // FindClip takes.
    for (const auto& entry : std::filesystem::directory_iterator(PathOf(folder), ignored)) {
        if (entry.path().extension() == extension) {
            names.push_back(fmt::format("{}/{}", folder, entry.path().stem().string()));
        }
    }
    std::ranges::sort(names);
    return names;
}

std::string Assets::ReadFile(std::string_view file) const {
    const std::ifstream stream(PathOf(file), std::ios::binary);
    if (!stream) throw ContentError(fmt::format("{}: the file is missing or cannot be read", PathOf(file)));
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void Assets::RequireComplete() const {
    std::istringstream manifest(ReadFile("manifest.txt"));
    for (std::string file; std::getline(manifest, file);) {
        if (!Has(file)) throw ContentError(fmt::format("{}: the file is missing", PathOf(file)));
    }
}

ContentNode Assets::LoadContent(std::string_view name) const {
    const std::string file = fmt::format("{}.yaml", name);
    return ContentNode::Parse(ReadFile(file), "assets/" + file);
}

const Sprite* Assets::FindSprite(std::string_view name) {
    if (const auto known = _pictures.find(name); known != _pictures.end()) return &known->second->sprite;

    auto picture = std::make_unique<Picture>();
    Texture& texture = picture->texture;
    texture.name = name;
    texture.path = PathOf(name) + ".png";
    // Reads the size from the file's header without decoding the pixels.
    if (!stbi_info(texture.path.c_str(), &texture.width, &texture.height, nullptr)) return nullptr;
    // "ui/star" becomes "star". Without a slash rfind gives npos, and npos + 1 wraps to 0, which
    // keeps the whole name.
    picture->sprite.name = name.substr(name.rfind('/') + 1);
    picture->sprite.texture = &texture;
    picture->sprite.rect = Rect::FromMinMax({0, 0}, {texture.width, texture.height});
    return &_pictures.emplace(name, std::move(picture)).first->second->sprite;
}

std::optional<AudioClip> Assets::ReadClip(std::string_view name) const {
    AudioClip clip{.name = std::string(name), .path = PathOf(name) + ".ogg"};
    stb_vorbis* stream = stb_vorbis_open_filename(clip.path.c_str(), nullptr, nullptr);
    if (!stream) return std::nullopt;
    clip.length = stb_vorbis_stream_length_in_seconds(stream);
    stb_vorbis_close(stream);
    return clip;
}

const AudioClip* Assets::FindClip(std::string_view name) {
    if (const auto known = _clips.find(name); known != _clips.end()) return &known->second;
    std::optional<AudioClip> clip = ReadClip(name);
    return clip ? &_clips.emplace(name, std::move(*clip)).first->second : nullptr;
}

std::vector<const AudioClip*> Assets::GetClips(std::span<const std::string> names) {
    // Each header takes longer to read than a thread to start.
    std::vector<std::optional<AudioClip>> read(names.size());
    // The threads only look into _clips, and each writes just its own slot of `read`. The map is
    // changed below, after they are done, on the calling thread.
    DoSideBySide(names.size(), [&](std::size_t index) {
        if (!_clips.contains(names[index])) read[index] = ReadClip(names[index]);
    });
    std::vector<const AudioClip*> clips;
    for (std::size_t index = 0; index < names.size(); ++index) {
        // If a name is listed twice, the second emplace changes nothing and both results point to
        // the same clip. A clip that could not be read has an empty slot, and GetClip then tries
        // it once more and throws.
        if (read[index]) _clips.emplace(names[index], std::move(*read[index]));
        clips.push_back(&GetClip(names[index]));
    }
    return clips;
}

const Sprite& Assets::GetSprite(std::string_view name) {
    if (const Sprite* sprite = FindSprite(name)) return *sprite;
    throw ContentError(fmt::format("{}.png: the picture is missing or cannot be read", PathOf(name)));
}

const Sprite& Assets::GetSprite(const ContentNode& name) {
    if (const Sprite* sprite = FindSprite(name.Text())) return *sprite;
    // Fail does not return, so no value is needed after it.
    name.Fail(fmt::format("there is no picture \"{}\"", name.Text()));
}

const AudioClip& Assets::GetClip(std::string_view name) {
    if (const AudioClip* clip = FindClip(name)) return *clip;
    throw ContentError(fmt::format("{}.ogg: the sound is missing or cannot be read", PathOf(name)));
}

const AudioClip& Assets::GetClip(const ContentNode& name) {
    if (const AudioClip* clip = FindClip(name.Text())) return *clip;
    name.Fail(fmt::format("there is no sound \"{}\"", name.Text()));
}

}
