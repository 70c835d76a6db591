#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/core/log.h"

namespace Engine {

namespace {

constexpr mode_t FILE_PERMISSIONS = 0644;
constexpr size_t READ_CHUNK_BYTES = 16384;
constexpr std::string_view RECORD_HEADING = "commit 1\n";
constexpr std::string_view RECORD_END = "end\n";
// The record holds the new text of every file of a commit.
constexpr size_t MAX_RECORD_BYTES = 4 * Files::MAX_FILE_BYTES;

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

std::string NameOf(std::string_view name) {
    if (name.starts_with('/')) name.remove_prefix(1);
    return std::string(name);
}

// What is wrong with a file that cannot be read, in the player's words.
std::string ReasonOf(int error) {
    switch (error) {
        case EACCES:
        case EPERM: return "нет прав на чтение";
        case ELOOP: return "ссылки на него замкнуты в круг";
        case EISDIR: return "это папка";
        case ENOTDIR: return "путь к нему проходит через файл, а не через папку";
        case EIO: return "ошибка чтения диска";
        default: return std::strerror(error);
    }
}

// Nothing for a regular file.
std::optional<std::string> KindOf(const struct stat& status) {
    if (S_ISREG(status.st_mode)) return std::nullopt;
    if (S_ISDIR(status.st_mode)) return "это папка";
    if (S_ISFIFO(status.st_mode)) return "это именованный канал, а не файл";
    if (S_ISSOCK(status.st_mode)) return "это сокет, а не файл";
    return "это устройство, а не файл";
}

std::optional<std::string> KindOf(int descriptor) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0) return ReasonOf(errno);
    return KindOf(status);
}

// What stands at a path that could not be opened, such as a socket, when it is no file; otherwise why it could not.
std::string ReasonAt(const std::string& path, int error) {
    struct stat status {};
    if (stat(path.c_str(), &status) == 0) {
        if (auto kind = KindOf(status)) return std::move(*kind);
    }
    return ReasonOf(error);
}

struct Reading {
    FileContents contents;
    // Why it could not be read, when it could not.
    std::string problem;
};

// Never waits on a pipe, nor reads a device or a file larger than a save can be.
Reading ReadWhole(const std::string& path, size_t limit = Files::MAX_FILE_BYTES) {
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    if (!file.IsOpen()) {
        if (errno == ENOENT) return {};
        return {{FileStatus::Unreadable, {}}, ReasonAt(path, errno)};
    }
    struct stat status {};
    if (fstat(file.Value(), &status) != 0) return {{FileStatus::Unreadable, {}}, ReasonOf(errno)};
    if (auto kind = KindOf(status)) return {{FileStatus::Unreadable, {}}, std::move(*kind)};
    const auto tooLarge = [] { return Reading{{FileStatus::Damaged, {}}, "он больше, чем может быть сохранение"}; };
    if (static_cast<size_t>(status.st_size) > limit) return tooLarge();

    Reading reading{{FileStatus::Read, {}}, {}};
    std::string& text = reading.contents.text;
    char chunk[READ_CHUNK_BYTES];
    while (const ssize_t count = read(file.Value(), chunk, sizeof chunk)) {
        if (count > 0) {
            text.append(chunk, static_cast<size_t>(count));
            if (text.size() > limit) return tooLarge();
        } else if (errno != EINTR) {
            return {{FileStatus::Unreadable, {}}, ReasonOf(errno)};
        }
    }
    return reading;
}

// A stale file of that name is removed first, and the new one is made afresh, so that a link left in its place is
// never followed and no other file is ever written into.
bool CreateAndSync(const std::string& path, std::string_view text) {
    if (unlink(path.c_str()) != 0 && errno != ENOENT) return false;
    const Descriptor file(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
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

// A rename or a removal survives a power cut only once the folder is synced.
void SyncFolder(const std::string& folder) {
    if (const Descriptor directory(folder, O_RDONLY | O_DIRECTORY); directory.IsOpen()) fsync(directory.Value());
}

// Leaves the file either as it was or with the whole new text.
bool ReplaceWhole(const std::string& path, std::string_view text) {
    const std::string temporary = path + ".tmp";
    if (!CreateAndSync(temporary, text) || std::rename(temporary.c_str(), path.c_str()) != 0) {
        Log::Error("Could not write {}: {}", path, std::strerror(errno));
        unlink(temporary.c_str());
        return false;
    }
    return true;
}

void MakeFolder(const std::string& folder) {
    std::error_code reportedByTheWrite;
    std::filesystem::create_directories(folder, reportedByTheWrite);
}

std::string WriteRecord(const std::map<std::string, std::string>& owed) {
    std::string record(RECORD_HEADING);
    for (const auto& [name, text] : owed) record += fmt::format("{}\n{}\n{}\n", name, text.size(), text);
    record += RECORD_END;
    return record;
}

// Nothing when the record is not whole: it is renamed into place only once synced, so that means a damaged disk.
std::optional<std::map<std::string, std::string>> ReadRecord(std::string_view record) {
    const auto takeLine = [&record]() -> std::optional<std::string_view> {
        const size_t end = record.find('\n');
        if (end == std::string_view::npos) return std::nullopt;
        const std::string_view line = record.substr(0, end);
        record.remove_prefix(end + 1);
        return line;
    };
    if (!record.starts_with(RECORD_HEADING)) return std::nullopt;
    record.remove_prefix(RECORD_HEADING.size());

    std::map<std::string, std::string> owed;
    while (record != RECORD_END) {
        const auto name = takeLine();
        const auto size = takeLine();
        size_t count = 0;
        if (!name || name->empty() || name->starts_with('/') || name->find("..") != std::string_view::npos || !size ||
            std::from_chars(size->data(), size->data() + size->size(), count).ec != std::errc() ||
            record.size() <= count || record[count] != '\n') {
            return std::nullopt;
        }
        owed[std::string(*name)] = std::string(record.substr(0, count));
        record.remove_prefix(count + 1);
    }
    return owed;
}

// The first free name, or an earlier copy of the very same text: a fault met on every start is kept once. Without a
// text, the first free name.
std::string AsidePathFor(const std::string& path, const std::string* text) {
    for (int number = 1;; ++number) {
        std::string candidate = path + ".corrupt" + (number == 1 ? "" : "." + std::to_string(number));
        std::error_code unknownCountsAsFree;
        if (!std::filesystem::exists(std::filesystem::symlink_status(candidate, unknownCountsAsFree))) {
            return candidate;
        }
        const FileContents earlier = ReadWhole(candidate).contents;
        if (text && earlier.status == FileStatus::Read && earlier.text == *text) return candidate;
    }
}

FolderRefused UnreadableSave(const std::string& path, std::string_view problem) {
    return FolderRefused(
        fmt::format("Сохранение не прочитать:\n{}\n({}).\nИгра не запущена, чтобы не потерять прогресс:\n"
                    "уберите или исправьте этот файл и запустите игру снова.",
                    path, problem));
}

}

CommitHold& CommitHold::operator=(CommitHold&& other) noexcept {
    if (this != &other) {
        Release();
        _files = std::exchange(other._files, nullptr);
        _number = std::exchange(other._number, 0);
    }
    return *this;
}

void CommitHold::Release() {
    if (Files* files = std::exchange(_files, nullptr)) files->_finishers.erase(_number);
}

Files::Files(std::string folder, const std::vector<std::string>& saves)
    : _folder(folder.empty() ? "." : std::move(folder)) {
    TakeFolder();
    try {
        for (const std::string& name : saves) {
            const Reading reading = ReadWhole(PathOf(name), 0);
            if (reading.contents.status == FileStatus::Unreadable) throw UnreadableSave(PathOf(name), reading.problem);
        }
        RollForward();
    } catch (...) {
        if (_isLockNew) unlink(PathOf(LOCK).c_str());
        close(std::exchange(_lock, -1));
        throw;
    }
}

Files::~Files() {
    if (_lock >= 0) close(_lock);
}

// The system ends the lock with the process that holds it, so a kill leaves none behind.
void Files::TakeFolder() {
    MakeFolder(_folder);
    const std::string path = PathOf(LOCK);
    bool isFile = true;
    int lock = -1;
    // Made only where there is none, so that a start that is refused can leave the folder as it found it.
    for (int attempt = 0; attempt < 2 && lock < 0; ++attempt) {
        lock = open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (lock >= 0 || errno != ENOENT) break;
        lock = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, FILE_PERMISSIONS);
        _isLockNew = lock >= 0;
        if (lock < 0 && errno != EEXIST) break;
    }
    // There is no folder, and none can be made: nothing can be read or written there, as in a folder that cannot be
    // written.
    if (lock < 0 && errno == ENOENT && access(_folder.c_str(), F_OK) != 0) return;
    if (lock < 0 && (errno == EACCES || errno == EPERM || errno == EROFS || errno == ENOSPC || errno == EDQUOT)) {
        lock = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        // A folder that cannot be written and has no lock yet is locked as a whole.
        if (lock < 0 && errno == ENOENT) {
            isFile = false;
            lock = open(_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            // There is no folder, and none can be made: nothing can be read or written there.
            if (lock < 0 && errno == ENOENT) return;
        }
    }
    if (lock < 0 && errno == ENOTDIR) {
        throw FolderRefused(fmt::format("Папка сохранений\n{}\n— это файл, а не папка.", _folder));
    }
    if (lock < 0) {
        // The lock is never opened through a link.
        const std::string reason = errno == ELOOP ? "это ссылка, а не файл" : ReasonAt(path, errno);
        throw FolderRefused(fmt::format("Папку сохранений не занять:\n{}\n({}).", path, reason));
    }
    if (const auto kind = isFile ? KindOf(lock) : std::nullopt) {
        close(lock);
        throw FolderRefused(fmt::format("Папку сохранений не занять:\n{}\n({}).", path, *kind));
    }
    if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        close(lock);
        if (error == EWOULDBLOCK) {
            throw FolderRefused(
                fmt::format("Игра уже запущена с папкой сохранений\n{}.\nЗакройте ту игру, прежде чем "
                            "запускать её снова, или укажите другую папку.",
                            _folder));
        }
        // Some file systems lock nothing; the game still plays there.
        Log::Warning("Could not lock {}: {}", path, std::strerror(error));
        return;
    }
    _lock = lock;
}

std::string Files::PathOf(std::string_view name) const {
    return (std::filesystem::path(_folder) / NameOf(name)).string();
}

bool Files::Exists(std::string_view name) const {
    return _owed.contains(NameOf(name)) || access(PathOf(name).c_str(), F_OK) == 0 || errno != ENOENT;
}

FileContents Files::Read(std::string_view name) {
    if (const auto owed = _owed.find(NameOf(name)); owed != _owed.end()) return {FileStatus::Read, owed->second};
    const std::string path = PathOf(name);
    Reading reading = ReadWhole(path);
    switch (reading.contents.status) {
        case FileStatus::Unreadable:
            Log::Error("Could not read {}: {}", path, reading.problem);
            _protectedPaths.insert(path);
            break;
        case FileStatus::Damaged: {
            Log::Error("{} is damaged: it is larger than any save can be ({} MiB)", path, MAX_FILE_BYTES >> 20);
            const std::string aside = AsidePathFor(path, nullptr);
            if (std::rename(path.c_str(), aside.c_str()) == 0) {
                SyncFolder(_folder);
                Log::Warning("{} is kept as {}", path, aside);
                _protectedPaths.erase(path);
            } else {
                Log::Error("Could not keep {} as {}: {}", path, aside, std::strerror(errno));
                _protectedPaths.insert(path);
            }
            break;
        }
        case FileStatus::Read:
        case FileStatus::Missing: _protectedPaths.erase(path); break;
    }
    return reading.contents;
}

bool Files::Write(std::string_view name, std::string_view text) {
    const std::string path = PathOf(name);
    if (_isClosed) {
        Log::Warning("Not written {}: the game is closing in the middle of a step", path);
        return false;
    }
    std::string key = NameOf(name);
    if (const auto owed = _owed.find(key); owed != _owed.end()) {
        _isOwedAnew = _isOwedAnew || owed->second != text;
        owed->second = text;
        return true;
    }
    const FileContents current = ReadWhole(path).contents;
    if (current.status == FileStatus::Unreadable || current.status == FileStatus::Damaged ||
        _protectedPaths.contains(path)) {
        Log::Error("Could not write {}: what it holds could not be read or kept, so it is left as it is", path);
        return false;
    }
    // One change often asks for the same save several times.
    if (current.status != FileStatus::Read || current.text != text) {
        _owed.emplace(std::move(key), text);
        _isOwedAnew = true;
    }
    return true;
}

CommitHold Files::Hold(std::function<void()> finishNow) {
    BeforeCommit.Raise();
    if (!IsHeld()) _owedBeforeHold = _owed;
    _finishers[++_lastHold] = finishNow ? std::move(finishNow) : [] {};
    return CommitHold(*this, _lastHold);
}

bool Files::Commit() {
    BeforeCommit.Raise();
    if (IsHeld() || _isClosed || (_hasFailed && !_isOwedAnew)) return _owed.empty();
    return CommitAll(_owed);
}

bool Files::Close() {
    if (_isClosed) return true;
    for (auto finishers = _finishers; auto& [number, finishNow] : finishers) {
        try {
            finishNow();
        } catch (const std::exception& failure) {
            Log::Exception(failure);
        }
    }
    BeforeCommit.Raise();
    if (!IsHeld()) return CommitAll(_owed);
    Log::Warning("The game closes in the middle of a step, which is given up");
    _isClosed = true;
    return CommitAll(_owedBeforeHold);
}

void Files::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Output) Commit();
}

bool Files::CommitAll(std::map<std::string, std::string>& owed) {
    _isOwedAnew = false;
    _hasFailed = !owed.empty();
    if (owed.empty()) return true;
    MakeFolder(_folder);
    const std::string record = PathOf(COMMIT_RECORD);
    const bool needsRecord = owed.size() > 1 || _isRecordOnDisk;
    if (needsRecord) {
        if (!ReplaceWhole(record, WriteRecord(owed))) {
            for (const auto& [name, text] : owed) Log::Error("Could not write {}: it stays owed", PathOf(name));
            return false;
        }
        SyncFolder(_folder);
        _isRecordOnDisk = true;
    }
    // Once the record is on disk the commit is made, and the files follow it.
    bool isWhole = true;
    for (const auto& [name, text] : owed) isWhole = ReplaceWhole(PathOf(name), text) && isWhole;
    SyncFolder(_folder);
    if (!isWhole) return false;
    if (needsRecord && unlink(record.c_str()) == 0) {
        SyncFolder(_folder);
        _isRecordOnDisk = false;
    }
    owed.clear();
    _hasFailed = false;
    return true;
}

void Files::RollForward() {
    const std::string record = PathOf(COMMIT_RECORD);
    const Reading reading = ReadWhole(record, MAX_RECORD_BYTES);
    if (reading.contents.status == FileStatus::Missing) return;
    _isRecordOnDisk = true;
    // It may hold the player's last step, which a later start can still finish.
    if (reading.contents.status == FileStatus::Unreadable) throw UnreadableSave(record, reading.problem);
    const auto owed = reading.contents.status == FileStatus::Read ? ReadRecord(reading.contents.text) : std::nullopt;
    if (!owed) {
        Log::Error("{} is damaged, so the commit it records is lost", record);
        if (unlink(record.c_str()) == 0) _isRecordOnDisk = false;
        return;
    }
    Log::Warning("Finishing the commit that {} records", record);
    _owed = *owed;
    CommitAll(_owed);
}

bool Files::CopyAside(std::string_view name) {
    const FileContents contents = Read(name);
    if (contents.status != FileStatus::Read) return false;

    const std::string path = PathOf(name);
    const std::string aside = AsidePathFor(path, &contents.text);
    MakeFolder(_folder);
    if (!ReplaceWhole(aside, contents.text)) {
        _protectedPaths.insert(path);
        return false;
    }
    SyncFolder(_folder);
    Log::Warning("{} is kept as {}", path, aside);
    return true;
}

bool Files::KeepAside(std::string_view name) {
    if (!CopyAside(name)) return false;
    _owed.erase(NameOf(name));
    return unlink(PathOf(name).c_str()) == 0;
}

}
