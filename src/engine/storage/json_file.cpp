#include "engine/storage/json_file.h"

#include "engine/core/log.h"

namespace Engine {

FileStatus ReadJsonFile(Files& files, std::string_view name, const std::function<void(const Json&)>& read) {
    const FileContents contents = files.Read(name);
    if (contents.status != FileStatus::Read) return contents.status;
    try {
        const Json root = Json::Parse(contents.text);
        if (!root.IsObject()) throw JsonError("expected an object");
        read(root);
        return FileStatus::Read;
    } catch (const JsonError& error) {
        Log::Error("{} is damaged: {}", files.PathOf(name), error.what());
        files.KeepAside(name);
        return FileStatus::Missing;
    }
}

}
