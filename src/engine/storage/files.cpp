#include "engine/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/core/log.h"

namespace Engine {

namespace {

constexpr mode_t FILE_PERMISSIONS = 0644;
constexpr size_t READ_CHUNK_BYTES = 16384;

class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : _value(open(path.c_str(), flags | O_CLOEXEC, FILE_PERMISSIONS)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        const int earlierError = errno;
        if (IsOpen()) close(_value);
        errno = earlierError;
    }

    bool IsOpen() const { return _value >= 0; }
    int Value() const { return _value; }

private:
    int _value;
};

FileContents ReadWhole(const std::string& path) {
    const Descriptor file(path, O_RDONLY);
    if (!file.IsOpen()) return {errno == ENOENT ? FileStatus::Missing : FileStatus::Unreadable, {}};

    FileContents contents{FileStatus::Read, {}};
    char chunk[READ_CHUNK_BYTES];
    while (const ssize_t count = read(file.Value(), chunk, sizeof chunk)) {
        if (count > 0) {
            contents.text.append(chunk, static_cast<size_t>(count));
        } else if (errno != EINTR) {
            return {FileStatus::Unreadable, {}};
        }
    }
    return contents;
}

bool WriteAndSync(const std::string& path, std::string_view text) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.IsOpen()) return false;
    while (!text.empty()) {
        const ssize_t count = write(file.Value(), text.data(), text.size());
        if (count >= 0) {
            text.remove_prefix(static_cast<size_t>(count));
        } else if (errno != EINTR) {
            return false;
        }
    }
    return fsync(file.Value()) == 0;
}

bool ReplaceWhole(const std::string& folder, const std::string& path, std::string_view text) {
    std::error_code reportedByTheWrite;
    std::filesystem::create_directories(folder, reportedByTheWrite);

    const std::string temporary = path + ".tmp";
    if (!WriteAndSync(temporary, text) || std::rename(temporary.c_str(), path.c_str()) != 0) {
        Log::Error("Could not write {}: {}", path, std::strerror(errno));
        unlink(temporary.c_str());
        return false;
    }
    // The rename itself survives a power cut only once the folder is synced.
    if (const Descriptor directory(folder, O_RDONLY); directory.IsOpen()) fsync(directory.Value());
    return true;
}

// The first free name, or an earlier copy of the very same text: a fault met on every start is kept once.
std::string AsidePathFor(const std::string& path, const std::string& text) {
    for (int number = 1;; ++number) {
        std::string candidate = path + ".corrupt" + (number == 1 ? "" : "." + std::to_string(number));
        std::error_code unknownCountsAsFree;
        if (!std::filesystem::exists(candidate, unknownCountsAsFree)) return candidate;
        const FileContents earlier = ReadWhole(candidate);
        if (earlier.status == FileStatus::Read && earlier.text == text) return candidate;
    }
}

}

Files::Files(std::string folder) : _folder(folder.empty() ? "." : std::move(folder)) {}

std::string Files::PathOf(std::string_view name) const {
    if (name.starts_with('/')) name.remove_prefix(1);
    return (std::filesystem::path(_folder) / name).string();
}

bool Files::Exists(std::string_view name) const {
    return access(PathOf(name).c_str(), F_OK) == 0 || errno != ENOENT;
}

FileContents Files::Read(std::string_view name) {
    const std::string path = PathOf(name);
    FileContents contents = ReadWhole(path);
    if (contents.status == FileStatus::Unreadable) {
        Log::Error("Could not read {}: {}", path, std::strerror(errno));
        _protectedPaths.insert(path);
    } else {
        _protectedPaths.erase(path);
    }
    return contents;
}

bool Files::Write(std::string_view name, std::string_view text) {
    const std::string path = PathOf(name);
    const FileContents current = ReadWhole(path);
    if (current.status == FileStatus::Unreadable || _protectedPaths.contains(path)) {
        Log::Error("Could not write {}: what it holds could not be read or kept, so it is left as it is", path);
        return false;
    }
    // Reading is far cheaper than syncing, and one change often asks for the same save several times.
    if (current.status == FileStatus::Read && current.text == text) return true;
    return ReplaceWhole(_folder, path, text);
}

bool Files::CopyAside(std::string_view name) {
    const FileContents contents = Read(name);
    if (contents.status != FileStatus::Read) return false;

    const std::string path = PathOf(name);
    const std::string aside = AsidePathFor(path, contents.text);
    if (!ReplaceWhole(_folder, aside, contents.text)) {
        _protectedPaths.insert(path);
        return false;
    }
    Log::Warning("{} is kept as {}", path, aside);
    return true;
}

bool Files::KeepAside(std::string_view name) {
    return CopyAside(name) && unlink(PathOf(name).c_str()) == 0;
}

}
