#pragma once

#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/world.h"

namespace Engine {

// Damaged: larger than any save can be, and so kept aside unread.
enum class FileStatus { Read, Missing, Unreadable, Damaged };

// The folder cannot be played on: another copy of the game has it, or a save in it cannot be read. The text is for
// the player.
class FolderRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct FileContents {
    FileStatus status = FileStatus::Missing;
    std::string text;
};

class Files;

// While one is alive, what is written stays off the disk, so that a step that spans frames (a spin that decides its
// prize where it stops) reaches it whole or not at all. It must not outlive its Files.
class [[nodiscard]] CommitHold {
public:
    CommitHold() = default;
    CommitHold(CommitHold&& other) noexcept
        : _files(std::exchange(other._files, nullptr)), _number(std::exchange(other._number, 0)) {}
    CommitHold& operator=(CommitHold&& other) noexcept;
    CommitHold(const CommitHold&) = delete;
    CommitHold& operator=(const CommitHold&) = delete;
    ~CommitHold() { Release(); }

    void Release();
    explicit operator bool() const { return _files != nullptr; }

private:
    friend class Files;
    CommitHold(Files& files, int number) : _files(&files), _number(number) {}

    Files* _files = nullptr;
    int _number = 0;
};

// Whole text files in the player's data folder. Names are relative to it; a leading slash is allowed. Failures are
// logged here, so a caller only needs the result.
//
// A write is collected, and the disk gets all that was collected since the last commit as one commit: at the end of
// every frame, and at Close. A kill at any moment leaves every file as it was before a commit or after it. A commit
// that changes several files first writes a record of them all, which the next start rolls forward when the kill came
// before the files were replaced. What could not be written stays owed, and goes with the next commit.
class Files final : public System {
public:
    static constexpr std::string_view COMMIT_RECORD = "Saves.commit";
    // Held by the copy of the game that plays on the folder, for as long as it runs. It holds no text.
    static constexpr std::string_view LOCK = "Orvandel.lock";
    // No save comes near this; a larger file is damaged.
    static constexpr std::size_t MAX_FILE_BYTES = std::size_t{64} << 20;

    // Makes the folder when it can, and takes it for this copy of the game. Then it checks that each of the `saves`,
    // and the commit record, is either missing or a regular file that can be read, and rolls forward a commit that a
    // kill left unfinished. Throws FolderRefused, having changed nothing, when another copy holds the folder or one
    // of those files cannot be read: playing on defaults would overwrite the player's progress.
    explicit Files(std::string folder, const std::vector<std::string>& saves = {});
    ~Files() override;
    Files(const Files&) = delete;
    Files& operator=(const Files&) = delete;

    const std::string& Folder() const { return _folder; }
    std::string PathOf(std::string_view name) const;
    // Also true when it cannot be told, and for a file whose first text is still owed.
    bool Exists(std::string_view name) const;

    // What the file holds once the owed writes are made. An unreadable file may still hold the player's progress, so
    // writes to it are refused until a read succeeds.
    FileContents Read(std::string_view name);

    // Owes the text to the file, to be written with the next commit. False, and nothing owed, when the file must not
    // be replaced.
    bool Write(std::string_view name, std::string_view text);

    // Raised before each commit and when a hold begins: whoever puts off its writes makes them now.
    Event<> BeforeCommit;

    // Writes what is owed, unless a hold is alive. True when nothing is owed afterwards. After a failure, what is owed
    // is tried again once something new is written, and at Close, rather than on every frame.
    bool Commit();
    bool IsHeld() const { return !_finishers.empty(); }
    // `finishNow` ends the step at once, should the program end during it; it must release the hold.
    CommitHold Hold(std::function<void()> finishNow = nullptr);

    // Before the program ends: finishes the steps that are held, and commits what is owed. A step that does not
    // finish is given up: the disk gets what was owed when the first hold began, and every later write is refused.
    bool Close();

    // Keeps the file as NAME.corrupt (NAME.corrupt.2, ... when taken). KeepAside removes the original, CopyAside
    // leaves it. When the copy cannot be made the original stays, and writes to it are refused.
    bool KeepAside(std::string_view name);
    bool CopyAside(std::string_view name);

    void OnPhase(FramePhase phase) override;

private:
    friend class CommitHold;

    bool CommitAll(std::map<std::string, std::string>& owed);
    void TakeFolder();
    void RollForward();

    std::string _folder;
    int _lock = -1;
    bool _isLockNew = false;
    std::set<std::string> _protectedPaths;
    // By path: the text that each file is owed.
    std::map<std::string, std::string> _owed;
    std::map<std::string, std::string> _owedBeforeHold;
    std::map<int, std::function<void()>> _finishers;
    int _lastHold = 0;
    bool _isRecordOnDisk = false;
    bool _hasFailed = false;
    bool _isOwedAnew = false;
    bool _isClosed = false;
};

}
