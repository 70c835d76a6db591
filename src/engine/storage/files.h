#pragma once

#include <set>
#include <string>
#include <string_view>

namespace Engine {

enum class FileStatus { Read, Missing, Unreadable };

struct FileContents {
    FileStatus status = FileStatus::Missing;
    std::string text;
};

// Whole text files in the player's data folder. Names are relative to it; a leading slash is allowed.
// Failures are logged here, so a caller only needs the result.
class Files {
public:
    // The folder is made by the first write.
    explicit Files(std::string folder);

    const std::string& Folder() const { return _folder; }
    std::string PathOf(std::string_view name) const;
    // Also true when it cannot be told.
    bool Exists(std::string_view name) const;

    // An unreadable file may still hold the player's progress, so writes to it are refused until a read succeeds.
    FileContents Read(std::string_view name);

    // Writes a temporary file, syncs it and renames it, so the file is always either the old one or the new one.
    bool Write(std::string_view name, std::string_view text);

    // Keeps the file as NAME.corrupt (NAME.corrupt.2, ... when taken). KeepAside removes the original, CopyAside
    // leaves it. When the copy cannot be made the original stays, and writes to it are refused.
    bool KeepAside(std::string_view name);
    bool CopyAside(std::string_view name);

private:
    std::string _folder;
    std::set<std::string> _protectedPaths;
};

}
