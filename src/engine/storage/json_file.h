#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "engine/storage/files.h"
#include "engine/storage/json.h"

namespace Engine {

// Takes from a file whatever can be read. A value that cannot stand for its type takes its default and is logged,
// and then the file is copied aside once, since the next save would lose that value for good. A missing or null
// value is no loss: it takes its default silently.
class JsonSalvage {
public:
    JsonSalvage(Files& files, std::string_view name);

    // `what` names the value in the log. Nothing when it is missing or cannot be read. A number that the type cannot
    // hold stops at its limit, and an int below `lowest`, which play never makes, reads as `lowest`.
    std::optional<int> Int(const Json& value, std::string_view what, int lowest = std::numeric_limits<int>::min());
    std::optional<float> Float(const Json& value, std::string_view what);
    // A number of either kind, for a reader that keeps the value as it is; one beyond a double is a loss.
    std::optional<double> Number(const Json& value, std::string_view what);
    std::optional<bool> Bool(const Json& value, std::string_view what);
    std::optional<std::string> Text(const Json& value, std::string_view what);
    // Null when it is missing or no array.
    const Json::Elements* Array(const Json& value, std::string_view what);
    // A null value when it is no object, whose members then read as missing.
    const Json& Object(const Json& value, std::string_view what);

    // An entry that the reader leaves out for reasons of its own.
    void Drop(std::string_view what, const Json& value);
    // A loss that the caller has logged in its own words.
    void NoteLoss() { _isWhole = false; }

    bool IsWhole() const { return _isWhole; }
    // The file was there but held no JSON object, and has been kept aside whole.
    bool IsKeptAside() const { return _isKeptAside; }

    // After a loss, copies the file aside; the first time only, as the file on disk stays the same until a save.
    void CopyAsideOnLoss();

private:
    friend FileStatus ReadJsonFile(JsonSalvage& salvage, const std::function<void(const Json&)>& read);
    void Lose(std::string_view what, const Json& value, std::string_view outcome);
    template <class T>
    std::optional<T> Kept(std::optional<T> read, const Json& value, std::string_view what);

    Files& _files;
    std::string _name;
    bool _isWhole = true;
    bool _isKeptAside = false;
    bool _isCopied = false;
};

// Hands the file's root object to `read`, which should take its values through `salvage`, and copies the file aside
// after a loss. When the text is no JSON object, or `read` meets a wrong type through a strict accessor, the file is
// kept aside whole and counts as missing; `read` should therefore change nothing until it has read every value.
FileStatus ReadJsonFile(JsonSalvage& salvage, const std::function<void(const Json&)>& read);
// For a reader that takes the values as they are, such as the preferences.
FileStatus ReadJsonFile(Files& files, std::string_view name, const std::function<void(const Json&)>& read);

}
