/*
 * Holds the settings in one JSON object in memory: the constructor fills it from the file, the
 * getters and setters work on it alone, and Save writes it out whole. Settings pass through
 * Checked, which reports undeclared keys, while marks bypass it.
 */
#include "engine/storage/preferences.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/storage/json_file.h"

namespace Engine {

// Values are kept as they are, since each key has its own reader; only a number beyond a double, which the next save
// writes as its limit, is a loss.
Preferences::Preferences(Files& files) : _files(files) {
    JsonSalvage salvage(_files, FILE_NAME);
    ReadJsonFile(salvage, [&](const Json& root) {
        for (const Json::Member& member : root.AsObject()) {
            // Called only for its effect: it logs the loss and makes ReadJsonFile copy the file
            // aside.
            if (member.value.IsOutOfRange()) salvage.Number(member.value, member.key);
        }
        // A copy, since the root ends with the read. If the file is missing or damaged, the values
        // stay an empty object.
        _values = root;
    });
}

bool Preferences::IsDeclared(std::string_view key) const {
    return std::ranges::find(_declared, key) != _declared.end();
}

std::string_view Preferences::Checked(std::string_view key) const {
    // An empty list means that nothing was declared yet, so no key is reported. An undeclared key
    // is still used after the report.
    if (!_declared.empty() && !IsDeclared(key)) {
        Log::Exception(std::logic_error(fmt::format("The preference \"{}\" is not declared", key)));
    }
    return key;
}

bool Preferences::HasKey(std::string_view key) const {
    return !_values[Checked(key)].IsNull();
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const Json& value = _values[Checked(key)];
    // A number held as a double gives the fallback, even a whole one; GetFloat takes either kind.
    return value.IsInteger() ? value.AsInt() : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const Json& value = _values[Checked(key)];
    return value.IsNumber() ? value.AsFloat() : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const Json& value = _values[Checked(key)];
    return value.IsString() ? value.AsString() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    _values.Set(Checked(key), value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    _values.Set(Checked(key), value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    _values.Set(Checked(key), std::string(value));
}

void Preferences::DeleteKey(std::string_view key) {
    _values.Remove(Checked(key));
}

int Preferences::GetMark(std::string_view key) const {
    return _values[key].IsInteger() ? _values[key].AsInt() : 0;
}

void Preferences::SetMark(std::string_view key, int value) {
    // Relies on Declare having run: with an empty list no key names a setting, and each mark is
    // written.
    if (!IsDeclared(key)) _values.Set(key, value);
}

bool Preferences::Save() {
    return _files.Write(FILE_NAME, _values.Dump());
}

}
