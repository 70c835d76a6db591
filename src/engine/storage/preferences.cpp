#include "engine/storage/preferences.h"

#include "engine/storage/json_file.h"

namespace Engine {

Preferences::Preferences(Files& files) : _files(files) {
    ReadJsonFile(_files, FILE_NAME, [this](const Json& root) { _values = root; });
}

bool Preferences::HasKey(std::string_view key) const {
    return !_values[key].IsNull();
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const Json& value = _values[key];
    return value.IsInteger() ? value.AsInt() : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const Json& value = _values[key];
    return value.IsNumber() ? value.AsFloat() : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const Json& value = _values[key];
    return value.IsString() ? value.AsString() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    _values.Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    _values.Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    _values.Set(key, std::string(value));
}

void Preferences::DeleteKey(std::string_view key) {
    _values.Remove(key);
}

bool Preferences::Save() {
    return _files.Write(FILE_NAME, _values.Dump());
}

}
