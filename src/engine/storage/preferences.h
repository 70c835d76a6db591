#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/storage/json.h"

namespace Engine {

class Files;

// Small settings by key. They are read once, when the store is made, and reach the disk only with Save.
// A key that is missing or holds another type reads as the fallback.
class Preferences {
public:
    static constexpr std::string_view FILE_NAME = "Preferences.json";

    explicit Preferences(Files& files);

    // Names every setting of the program; `keys` must outlive the store. From then on the use of any other key is
    // logged as a bug, so that the list cannot fall behind the code.
    void Declare(std::span<const std::string_view> keys) { _declared = keys; }
    bool IsDeclared(std::string_view key) const;

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);

    // A mark's key is the player's own text. One that names a setting is never written.
    int GetMark(std::string_view key) const;
    void SetMark(std::string_view key, int value);

    bool Save();

private:
    std::string_view Checked(std::string_view key) const;

    Files& _files;
    std::span<const std::string_view> _declared;
    Json _values = Json::Object();
};

}
