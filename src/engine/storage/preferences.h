#pragma once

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

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);

    bool Save();

private:
    Files& _files;
    Json _values = Json::Object();
};

}
