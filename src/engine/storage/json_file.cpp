/*
 * Reads a JSON object from a file and tracks what the next save would destroy. ReadJsonFile parses
 * the text and hands the root to a callback, whose typed reads can share one JsonSalvage. A read
 * that loses something ends in Lose, which logs it and clears _isWhole. That flag then decides
 * whether the file is copied aside; text that is no JSON object is kept aside instead and counts
 * as missing.
 */
#include "engine/storage/json_file.h"

#include <cmath>

#include "engine/core/log.h"

namespace Engine {

namespace {

// Enough to recognise the value in the log, however long it is.
constexpr size_t SHOWN_VALUE_BYTES = 80;

}

JsonSalvage::JsonSalvage(Files& files, std::string_view name) : _files(files), _name(name) {}

void JsonSalvage::Lose(std::string_view what, const Json& value, std::string_view outcome) {
    std::string shown = value.DumpLine();
    if (shown.size() > SHOWN_VALUE_BYTES) shown = shown.substr(0, SHOWN_VALUE_BYTES) + "...";
    Log::Warning("{}: {} = {} {}", _files.PathOf(_name), what, shown, outcome);
    _isWhole = false;
}

template <class T>
std::optional<T> JsonSalvage::Kept(std::optional<T> read, const Json& value, std::string_view what) {
    // Nothing read from a null value is a missing key and passes silently. A caller that has
    // already logged a changed value arrives with a result, so it is not logged twice.
    if (!read && !value.IsNull()) Lose(what, value, "cannot be read and takes its default");
    return read;
}

// A fraction, or a number beyond the range, does not survive the next save, so it counts as a loss.
std::optional<int> JsonSalvage::Int(const Json& value, std::string_view what, int lowest) {
    std::optional<int> read = value.ToInt();
    if (read && *read < lowest) read = lowest;
    // Compared after the clamp, so one test catches every change: 2.5 reads as 2, -3 with a lowest
    // of 0 reads as 0, and both are logged.
    if (const std::optional<double> number = value.ToNumber(); read && *number != *read) {
        Lose(what, value, fmt::format("is read as {}", *read));
    }
    return Kept(read, value, what);
}

std::optional<float> JsonSalvage::Float(const Json& value, std::string_view what) {
    const std::optional<float> read = value.ToFloat();
    // Tests the range, not equality as Int does: 0.1 as a float differs slightly from 0.1 as a
    // double, and such rounding must not count as a loss.
    if (const std::optional<double> number = value.ToNumber();
        read && std::abs(*number) > std::numeric_limits<float>::max()) {
        Lose(what, value, fmt::format("is read as {}", *read));
    }
    return Kept(read, value, what);
}

// Only a number beyond a double is changed by the next save.
std::optional<double> JsonSalvage::Number(const Json& value, std::string_view what) {
    const std::optional<double> read = value.ToNumber();
    if (value.IsOutOfRange()) Lose(what, value, fmt::format("is read as {}", *read));
    return Kept(read, value, what);
}

std::optional<bool> JsonSalvage::Bool(const Json& value, std::string_view what) {
    return Kept(value.ToBool(), value, what);
}

std::optional<std::string> JsonSalvage::Text(const Json& value, std::string_view what) {
    return Kept(value.ToText(), value, what);
}

const Json::Elements* JsonSalvage::Array(const Json& value, std::string_view what) {
    if (value.IsNull()) return nullptr;
    // Points into the value, so it must not be kept after the document is gone.
    if (value.IsArray()) return &value.AsArray();
    Lose(what, value, "cannot be read and is left out");
    return nullptr;
}

const Json& JsonSalvage::Object(const Json& value, std::string_view what) {
    // Static, since the reference returned must outlive the call.
    static const Json missing;
    if (value.IsNull() || value.IsObject()) return value;
    Lose(what, value, "cannot be read and is left out");
    return missing;
}

void JsonSalvage::Drop(std::string_view what, const Json& value) {
    Lose(what, value, "cannot be read and is left out");
}

void JsonSalvage::CopyAsideOnLoss() {
    if (_isWhole || _isCopied) return;
    _isCopied = true;
    _files.CopyAside(_name);
}

FileStatus ReadJsonFile(JsonSalvage& salvage, const std::function<void(const Json&)>& read) {
    Files& files = salvage._files;
    const FileContents contents = files.Read(salvage._name);
    // Too large to be a save: it has been kept aside unread.
    if (contents.status == FileStatus::Damaged) {
        salvage._isWhole = false;
        salvage._isKeptAside = true;
        // Counts as copied, so that a later CopyAsideOnLoss does nothing.
        salvage._isCopied = true;
        return FileStatus::Missing;
    }
    if (contents.status != FileStatus::Read) return contents.status;
    try {
        const Json root = Json::Parse(contents.text);
        // Lands in the catch below, like a parse error or a strict accessor that throws inside
        // `read`.
        if (!root.IsObject()) throw JsonError("expected an object");
        read(root);
    } catch (const JsonError& error) {
        Log::Error("{} is damaged: {}", files.PathOf(salvage._name), error.what());
        salvage._isWhole = false;
        salvage._isKeptAside = true;
        salvage._isCopied = true;
        files.KeepAside(salvage._name);
        return FileStatus::Missing;
    }
    // Covers the losses noted so far; one noted later needs another call.
    salvage.CopyAsideOnLoss();
    return FileStatus::Read;
}

FileStatus ReadJsonFile(Files& files, std::string_view name, const std::function<void(const Json&)>& read) {
    JsonSalvage salvage(files, name);
    return ReadJsonFile(salvage, read);
}

}
