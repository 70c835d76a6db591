/*
 * Checks how saves survive crashes, damage and odd things standing at their names, from raw files
 * up to JSON and preferences. Files takes hold of a folder, keeps writes in memory and puts them
 * on the disk in Commit or Close; several files go through the record Saves.commit, which a later
 * start finishes. ReadJsonFile and JsonSalvage read on top of Files and set damaged text aside,
 * and Preferences keeps typed values in one such file. Many tests block a temporary name to make a
 * commit stop at a chosen place, then compare the folder with what Files reports.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <climits>
#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <tuple>

#include "engine/core/log.h"
#include "engine/storage/json_file.h"
#include "engine/storage/preferences.h"
#include "support/privileges.h"
#include "support/temp_folder.h"

using namespace Engine;

namespace {

struct Storage : testing::Test {
    Testing::TempFolder folder;
    std::optional<Files> opened{std::in_place, folder.Path()};
    // Refers to the storage inside `opened`, so it must not be used between a reset and the next
    // emplace; after a restart it names the new object.
    Files& files = *opened;
    Log::Recorder log;

    // As the next start of the game would, once this one has let go of the folder.
    Files& Restart() {
        // The old holder has to go first, because a folder admits one Files at a time.
        opened.reset();
        return opened.emplace(folder.Path());
    }
};

// A start on the folder must be refused with a message that says each of `mentions`.
void ExpectRefused(const std::string& folder, const std::vector<std::string>& saves,
                   const std::vector<std::string>& mentions) {
    // An exception of another type is not caught here and fails the test by itself.
    try {
        const Files refused(folder, saves);
        ADD_FAILURE() << "the game started";
    } catch (const FolderRefused& refusal) {
        for (const std::string& mention : mentions) {
            EXPECT_NE(std::string(refusal.what()).find(mention), std::string::npos) << refusal.what();
        }
    }
}

// Every name in the folder, with what stands there.
std::map<std::string, std::string> Describe(const Testing::TempFolder& folder) {
    std::map<std::string, std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        const std::string name = entry.path().filename().string();
        // Links are asked about first, because is_regular_file follows them. Only regular files
        // are opened, so a pipe or an endless device in the folder cannot hang the snapshot.
        if (entry.is_symlink()) {
            found[name] = "link to " + std::filesystem::read_symlink(entry.path()).string();
        } else {
            found[name] = entry.is_regular_file() ? folder.Read(name) : "not a file";
        }
    }
    return found;
}

TEST_F(Storage, WritesIntoAFolderThatDoesNotExistYetWhenItCommits) {
    Files nested(folder.PathOf("a/b"));
    // "/save" and "save" name the same file; a leading slash does not lead out of the folder.
    EXPECT_EQ(nested.Read("/save").status, FileStatus::Missing);
    EXPECT_TRUE(nested.Write("/save", "a long first text"));
    EXPECT_TRUE(nested.Write("save", "short"));
    EXPECT_FALSE(folder.Has("a/b/save")) << "a write waits for the commit";
    EXPECT_TRUE(nested.Exists("save"));
    EXPECT_EQ(nested.Read("save").text, "short");

    EXPECT_TRUE(nested.Commit());
    EXPECT_EQ(folder.Read("a/b/save"), "short");
    EXPECT_FALSE(folder.Has("a/b/save.tmp"));
    EXPECT_FALSE(folder.Has("a/b/Saves.commit"));
    EXPECT_EQ(log.Count(Log::Level::Error), 0);
}

TEST_F(Storage, AFailedWriteLeavesTheOldFileWholeAndIsMadeWithTheNextCommit) {
    folder.Write("save", "old");
    // A commit writes the new text under the .tmp name first, so blocking that name stops it
    // before the old file is touched.
    folder.Block("save.tmp");
    EXPECT_TRUE(files.Write("save", "new"));
    EXPECT_FALSE(files.Commit());
    // Still false, since the write is still owed, but without a second attempt or a second log
    // line.
    EXPECT_FALSE(files.Commit());
    EXPECT_EQ(folder.Read("save"), "old");
    EXPECT_EQ(log.Count(Log::Level::Error), 1) << "an idle frame does not try again";
    EXPECT_EQ(files.Read("save").text, "new") << "what is owed is what the game goes on with";

    folder.Remove("save.tmp");
    // A new write is what makes the next commit try again, and it then takes the owed file along.
    files.Write("other", "x");
    EXPECT_TRUE(files.Commit());
    EXPECT_EQ(folder.Read("save"), "new");
    EXPECT_EQ(folder.Read("other"), "x");

    folder.Block("save.tmp");
    files.Write("save", "newer");
    EXPECT_FALSE(files.Commit());
    folder.Remove("save.tmp");
    // Closing tries once more even though nothing new has been written since the failure.
    EXPECT_TRUE(files.Close());
    EXPECT_EQ(folder.Read("save"), "newer");
}

TEST_F(Storage, ACommitOfSeveralFilesIsWholeEvenWhenItStopsHalfWay) {
    folder.Write("a", "a1");
    folder.Write("b", "b1");
    files.Write("a", "a2");
    files.Write("b", "b2");
    files.Write("c", "c2");
    // The files are replaced one after another, so this lets "a" through and stops the commit at
    // "b". The record with the new texts is already on the disk by then.
    folder.Block("b.tmp");
    EXPECT_FALSE(files.Commit());
    EXPECT_EQ(folder.Read("a"), "a2");
    EXPECT_EQ(folder.Read("b"), "b1");
    EXPECT_TRUE(folder.Has("Saves.commit"));

    // The next start finds the record and makes the rest of the commit before anything is read.
    folder.Remove("b.tmp");
    Restart();
    EXPECT_EQ(folder.Read("a"), "a2");
    EXPECT_EQ(folder.Read("b"), "b2");
    EXPECT_EQ(folder.Read("c"), "c2");
    EXPECT_FALSE(folder.Has("Saves.commit"));
}

TEST_F(Storage, ARecordThatCannotBeFinishedYetIsWhatTheGameReads) {
    files.Write("a", "a2");
    files.Write("b", "b2");
    folder.Block("b.tmp");
    files.Commit();
    Files& restarted = Restart();
    // The start is not refused over an unfinished commit: the recorded text is served in place of
    // the file, and Close below tries to write it again.
    EXPECT_EQ(restarted.Read("b").text, "b2");

    folder.Remove("b.tmp");
    EXPECT_TRUE(restarted.Close());
    EXPECT_EQ(folder.Read("b"), "b2");
    EXPECT_FALSE(folder.Has("Saves.commit"));
}

TEST_F(Storage, ADamagedRecordIsDroppedAndTheFilesStayAsTheyWere) {
    folder.Write("a", "a1");
    // A sound record has a heading, then a name, a length in bytes and the text, and an end mark.
    // These four promise 99 bytes and hold fewer, lack the end mark, are no record at all, and
    // name a file outside the folder.
    for (const std::string record :
         {"commit 1\na\n99\nshort\nend\n", "commit 1\na\n2\na2\n", "junk", "commit 1\n../a\n2\na2\nend\n"}) {
        folder.Write("Saves.commit", record);
        Restart();
        EXPECT_EQ(folder.Read("a"), "a1");
        EXPECT_FALSE(folder.Has("Saves.commit"));
    }
    // One error for each of the four records.
    EXPECT_EQ(log.Count(Log::Level::Error), 4);
}

TEST_F(Storage, ARecordThatCannotBeReadIsLeftForALaterStart) {
    folder.Write("a", "a1");
    files.Write("a", "a2");
    files.Write("b", "b2");
    folder.Block("b.tmp");
    files.Commit();
    const std::string record = folder.Read("Saves.commit");
    // Makes sure that the blocked commit did leave a record, without which the rest would prove
    // nothing.
    ASSERT_NE(record, "");
    opened.reset();
    chmod(folder.PathOf("Saves.commit").c_str(), 0);
    // access returns 0 when reading is allowed, as it is for root in spite of mode 0. A link to
    // itself cannot be opened by root either.
    if (!access(folder.PathOf("Saves.commit").c_str(), R_OK)) {
        // Permissions bind nobody here; a name that cannot be read as a file stands in.
        std::filesystem::rename(folder.PathOf("Saves.commit"), folder.PathOf("kept"));
        std::filesystem::create_symlink(folder.PathOf("Saves.commit"), folder.PathOf("Saves.commit"));
    }
    const auto before = Describe(folder);

    EXPECT_THROW(opened.emplace(folder.Path()), FolderRefused);
    // Finishing or dropping the record blindly could lose the commit, so the start is refused and
    // both the record and the files remain.
    EXPECT_EQ(Describe(folder), before) << "nothing is written over it, nor over the files it would finish";

    std::filesystem::remove(folder.PathOf("Saves.commit"));
    if (folder.Has("kept")) std::filesystem::rename(folder.PathOf("kept"), folder.PathOf("Saves.commit"));
    chmod(folder.PathOf("Saves.commit").c_str(), 0644);
    folder.Remove("b.tmp");
    Restart();
    EXPECT_EQ(folder.Read("b"), "b2") << "the later start finishes it";
    EXPECT_FALSE(folder.Has("Saves.commit"));
}

TEST_F(Storage, OneCopyOfTheGameHoldsAFolderUntilItEnds) {
    files.Write("save", "mine");
    const auto before = Describe(folder);
    // The refusal has to say that the game is already running and which folder is meant.
    ExpectRefused(folder.Path(), {"save"}, {"уже запущена", folder.Path()});
    EXPECT_EQ(Describe(folder), before);
    // The temporary lets go of the other folder again at the end of the statement.
    EXPECT_NO_THROW(Files(folder.PathOf("other"))) << "another folder is free";

    // The system lets go of a folder whose game is killed.
    opened.reset();
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
        const Files held(folder.Path());
        const char mark = 1;
        // The byte tells the parent that the folder is held. The child leaves through _exit, so it
        // runs no destructors or test code that belongs to the parent.
        if (write(ready[1], &mark, 1) != 1) _exit(1);
        pause();
        _exit(0);
    }
    char mark = 0;
    // Blocks until the child holds the folder; without this wait the attempt below could come too
    // early and succeed.
    ASSERT_EQ(read(ready[0], &mark, 1), 1);
    EXPECT_THROW(opened.emplace(folder.Path()), FolderRefused) << "held by another process";
    // SIGKILL cannot be handled, so the child runs no cleanup, and the folder comes free only
    // because the system drops what the process held. The wait makes sure that the process is gone
    // before the next attempt.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    EXPECT_NO_THROW(opened.emplace(folder.Path()));
}

// Opening one fails outright.
void MakeSocket(const std::string& path) {
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{.sun_family = AF_UNIX};
    // At most one byte less than the array is copied, and the rest was zeroed by the initialiser,
    // so the path stays terminated.
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    EXPECT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << path;
    // Closing the socket leaves its name in the folder, which is all the tests need.
    close(listener);
}

TEST_F(Storage, WhatStandsAtTheLocksNameStopsTheStartAndSaysWhatItIs) {
    opened.reset();
    // The name of the lock has to be free before something else can be put there.
    folder.Remove(std::string(Files::LOCK));
    folder.Write("save", "mine");
    const std::string lock = folder.PathOf(std::string(Files::LOCK));
    using Make = void (*)(const std::string& path, const std::string& save);
    // Each entry pairs the words expected in the refusal with a way to make the trouble. The link
    // points at the real save, so a start that followed it would be working on the player's file.
    const std::tuple<const char*, Make> troubles[] = {
        {"это папка", [](const std::string& path, const std::string&) { std::filesystem::create_directory(path); }},
        {"это ссылка",
         [](const std::string& path, const std::string& save) { std::filesystem::create_symlink(save, path); }},
        {"это именованный канал", [](const std::string& path, const std::string&) { mkfifo(path.c_str(), 0644); }},
        {"это сокет", [](const std::string& path, const std::string&) { MakeSocket(path); }},
    };
    for (const auto& [reason, make] : troubles) {
        SCOPED_TRACE(reason);
        make(lock, folder.PathOf("save"));
        const auto before = Describe(folder);
        ExpectRefused(folder.Path(), {"save"}, {lock, reason});
        EXPECT_EQ(Describe(folder), before);
        // For the link this removes the link itself, and the save it points at stays.
        std::filesystem::remove(lock);
    }
}

// Even for root, once it has given up its capabilities.
bool PassesWithinPermissions(const std::function<bool()>& check) {
    // Empties the output buffers before the fork, so that the child does not inherit text which
    // could be printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // The exit code is the only thing that comes back: an expectation that failed in the child
        // would not be counted in the parent, so the check returns a bool.
        _exit(Testing::GiveUpCapabilities() && check() ? 0 : 1);
    }
    int status = 0;
    // A child that crashed or was killed counts as a failure too, because WIFEXITED is then false.
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// As in a folder that cannot be written, the game plays on, and what it cannot save is logged.
TEST_F(Storage, AFolderThatCannotBeMadeIsPlayedOnWithoutSaves) {
    const std::string parent = folder.PathOf("unwritable");
    std::filesystem::create_directory(parent);
    // Without write permission on the parent, the folder below it cannot be made. Root would pass
    // over that, hence the child without capabilities.
    chmod(parent.c_str(), 0555);
    EXPECT_TRUE(PassesWithinPermissions([&] {
        try {
            Files unmade(parent + "/Orvandel", {"save"});
            // The read finds nothing and the write is accepted into memory; only the commit
            // reports that it cannot reach the disk.
            return unmade.Read("save").status == FileStatus::Missing && unmade.Write("save", "x") && !unmade.Commit();
        } catch (const FolderRefused& refusal) {
            fmt::print(stderr, "{}\n", refusal.what());
            return false;
        }
    }));
    // Writable again, so that the temporary folder can be cleared away.
    chmod(parent.c_str(), 0755);
    EXPECT_TRUE(std::filesystem::is_empty(parent));
}

TEST_F(Storage, WhatCannotBeReadAtASaveNameStopsTheStartAndChangesNothing) {
    opened.reset();
    folder.Remove(std::string(Files::LOCK));
    folder.Write("GameData.json", R"({"BalanceSilver": 500})");
    // Taken while no lock file exists, so the comparison at the end of each round also shows that
    // a refused start leaves none behind.
    const auto fresh = Describe(folder);
    const std::vector<std::string> saves = {"GameData.json", "Preferences.json"};
    using Make = void (*)(const std::string& path);
    const std::tuple<const char*, Make, const char*> troubles[] = {
        {"folder", [](const std::string& path) { std::filesystem::create_directory(path); }, "это папка"},
        {"pipe", [](const std::string& path) { mkfifo(path.c_str(), 0644); }, "это именованный канал"},
        {"endless device", [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); },
         "это устройство"},
        {"loop of links", [](const std::string& path) { std::filesystem::create_symlink(path, path); },
         "ссылки на него замкнуты в круг"},
        {"socket", MakeSocket, "это сокет"},
    };
    for (const std::string name : {"GameData.json", "Preferences.json", "Saves.commit"}) {
        for (const auto& [trouble, make, reason] : troubles) {
            SCOPED_TRACE(name + ": " + trouble);
            const std::string path = folder.PathOf(name);
            // The real save steps aside so that the trouble can take any of the three names, its
            // own included.
            std::filesystem::rename(folder.PathOf("GameData.json"), folder.PathOf("kept"));
            // When the trouble takes the save's own name the text goes to "elsewhere", otherwise
            // back under the save's name. Either way there is a readable file that a refused start
            // could spoil.
            folder.Write(name == "GameData.json" ? "elsewhere" : "GameData.json", R"({"BalanceSilver": 500})");
            make(path);
            const auto before = Describe(folder);
            ExpectRefused(folder.Path(), saves, {path, reason});
            EXPECT_EQ(Describe(folder), before);
            // Handles a folder as well as a single name, and removes a link without following it
            // to the device.
            std::filesystem::remove_all(path);
            // Just one of these two names exists in a given round, depending on where the text was
            // put.
            folder.Remove("elsewhere");
            folder.Remove("GameData.json");
            std::filesystem::rename(folder.PathOf("kept"), folder.PathOf("GameData.json"));
            EXPECT_EQ(Describe(folder), fresh) << "the game had made no lock of its own";
        }
    }

    // What is merely missing is no trouble, even where a link leads nowhere.
    std::filesystem::create_symlink(folder.PathOf("nowhere"), folder.PathOf("Preferences.json"));
    Files started(folder.Path(), saves);
    EXPECT_EQ(started.Read("Preferences.json").status, FileStatus::Missing);
    EXPECT_EQ(started.Read("GameData.json").text, R"({"BalanceSilver": 500})");
}

TEST_F(Storage, DuringPlayAPipeOrADeviceReadsAsUnreadableAtOnce) {
    mkfifo(folder.PathOf("pipe").c_str(), 0644);
    std::filesystem::create_symlink("/dev/zero", folder.PathOf("zero"));
    // Opening a pipe that has no writer would normally wait, and the zero device has no end, so
    // reading either as a plain file would hang the game.
    for (const char* name : {"pipe", "zero"}) {
        EXPECT_EQ(files.Read(name).status, FileStatus::Unreadable) << name;
        // What could not be read must not be replaced either, so the write is refused at once and
        // not at the commit.
        EXPECT_FALSE(files.Write(name, "x")) << name;
    }
}

TEST_F(Storage, AFileLargerThanAnySaveIsKeptAsideUnreadAndCountsAsMissing) {
    folder.Write("save", "");
    // Stretches the empty file to one byte over the limit without writing that much data.
    ASSERT_EQ(truncate(folder.PathOf("save").c_str(), static_cast<off_t>(Files::MAX_FILE_BYTES) + 1), 0);
    folder.Write("small", std::string(1000, ' ') + R"({"n": 1})");
    EXPECT_EQ(ReadJsonFile(files, "small", [](const Json& root) { root["n"].AsInt(); }), FileStatus::Read);

    bool wasRead = false;
    // The size alone decides: the callback is not called, and the file is moved to the .corrupt
    // name at its full length, which frees the name for a new save.
    EXPECT_EQ(ReadJsonFile(files, "save", [&](const Json&) { wasRead = true; }), FileStatus::Missing);
    EXPECT_FALSE(wasRead);
    EXPECT_FALSE(folder.Has("save"));
    EXPECT_EQ(std::filesystem::file_size(folder.PathOf("save.corrupt")), Files::MAX_FILE_BYTES + 1);
    EXPECT_EQ(log.Count("larger than any save"), 1);
    EXPECT_TRUE(files.Write("save", "{}"));
    EXPECT_TRUE(files.Commit());
    EXPECT_EQ(folder.Read("save"), "{}");
}

TEST_F(Storage, TemporaryAndAsideFilesNeverFollowALink) {
    folder.Write("victim", "keep me");
    // The temporary names of a commit, of a copy kept aside and of the record. Writing through any
    // of these links would overwrite the victim.
    for (const char* link : {"save.tmp", "save.corrupt.tmp", "Saves.commit.tmp"}) {
        std::filesystem::create_symlink(folder.PathOf("victim"), folder.PathOf(link));
    }
    files.Write("save", "mine");
    // A second file makes the commit go through the record, so that its temporary name is used
    // too.
    files.Write("other", "mine too");
    EXPECT_TRUE(files.Commit());
    EXPECT_TRUE(files.CopyAside("save"));
    EXPECT_EQ(folder.Read("victim"), "keep me");
    EXPECT_EQ(folder.Read("save"), "mine");
    EXPECT_EQ(folder.Read("save.corrupt"), "mine");
    // The link must not have been renamed into place, where a later write could still follow it.
    EXPECT_FALSE(std::filesystem::is_symlink(folder.PathOf("save.corrupt")));
}

TEST_F(Storage, AHoldKeepsEveryWriteOffTheDiskUntilItIsReleased) {
    files.Write("before", "1");
    {
        const CommitHold hold = files.Hold();
        files.Write("during", "2");
        // The hold stops the whole commit, including the write made before it; otherwise the disk
        // could show half of a step.
        EXPECT_FALSE(files.Commit());
        EXPECT_FALSE(folder.Has("before"));
        EXPECT_FALSE(folder.Has("during"));
    }
    EXPECT_TRUE(files.Commit());
    EXPECT_EQ(folder.Read("before"), "1");
    EXPECT_EQ(folder.Read("during"), "2");
}

TEST_F(Storage, ClosingDuringAHeldStepFinishesItOrGivesItUp) {
    CommitHold finishing;
    // Close calls this function to let the step finish early. It writes what is still missing and
    // releases its own hold, which is why the variable is declared before it is assigned.
    finishing = files.Hold([&] {
        files.Write("prize", "won");
        finishing.Release();
    });
    files.Write("container", "spent");
    EXPECT_TRUE(files.Close());
    EXPECT_EQ(folder.Read("container"), "spent");
    EXPECT_EQ(folder.Read("prize"), "won");

    Files other(folder.PathOf("other"));
    other.Write("wallet", "100");
    // This hold has no function to finish it, so Close can only give the step up.
    const CommitHold stuck = other.Hold();
    other.Write("wallet", "50");
    other.Close();
    // The 100 written before the hold is saved and the 50 written during it is dropped.
    EXPECT_EQ(folder.Read("other/wallet"), "100") << "the step is given up whole";
    // Once closed, Files accepts no more writes, and the commit after it changes nothing.
    EXPECT_FALSE(other.Write("wallet", "20"));
    other.Commit();
    EXPECT_EQ(folder.Read("other/wallet"), "100");
}

TEST_F(Storage, AFileThatCouldNotBeReadIsNotOverwrittenUntilItHasBeen) {
    folder.Block("save");
    EXPECT_EQ(files.Read("save").status, FileStatus::Unreadable);
    folder.Remove("save");
    folder.Write("save", "progress");

    // The file could be read by now, but nobody has done so: a game that started from defaults
    // would wipe out the progress. The successful read below lifts the ban.
    EXPECT_FALSE(files.Write("save", "defaults"));
    EXPECT_EQ(files.Read("save").text, "progress");
    EXPECT_TRUE(files.Write("save", "more progress"));
    EXPECT_TRUE(files.Commit());
    EXPECT_EQ(folder.Read("save"), "more progress");
}

TEST_F(Storage, KeepsEveryDifferentDamagedFileOnce) {
    // The third text equals the first copy, so the file is removed from its name without a third
    // copy being made.
    for (const char* text : {"first", "second", "first"}) {
        folder.Write("save", text);
        EXPECT_TRUE(files.KeepAside("save"));
        EXPECT_FALSE(folder.Has("save"));
    }
    EXPECT_EQ(folder.Read("save.corrupt"), "first");
    EXPECT_EQ(folder.Read("save.corrupt.2"), "second");
    EXPECT_FALSE(folder.Has("save.corrupt.3"));
}

TEST_F(Storage, ADamagedFileThatCannotBeKeptAsideStays) {
    folder.Write("save", "damaged");
    // The copy is written under this name first, so keeping the file aside fails before the
    // original is removed. The write of defaults is then refused, as it would destroy the only
    // copy.
    folder.Block("save.corrupt.tmp");
    EXPECT_FALSE(files.KeepAside("save"));
    EXPECT_FALSE(files.Write("save", "defaults"));
    files.Commit();
    EXPECT_EQ(folder.Read("save"), "damaged");
}

TEST_F(Storage, WhatIsNotTheExpectedJsonIsKeptAsideAndCountsAsMissing) {
    // 200000 nested arrays would exhaust the stack of a parser that recursed without a limit; the
    // text counts as damaged instead.
    const std::string deep = R"({"x": )" + std::string(200000, '[') + std::string(200000, ']') + R"(, "n": 1})";
    // Some of these are not JSON, such as the cut-off object or the number with a leading zero.
    // Others parse but are not an object, or hold an `n` that the strict AsInt refuses, such as
    // "1" in quotes or 1.5.
    const std::string damaged[] = {
        "", "\xFF\xFE", R"({"n": 1)", "null", "[1]", R"({"n": "1"})", R"({"n": 1.5})", R"({"n": 01e999})", deep};
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text.substr(0, 20));
        folder.Write("save", text);
        EXPECT_EQ(ReadJsonFile(files, "save", [](const Json& root) { root["n"].AsInt(); }), FileStatus::Missing);
        EXPECT_TRUE(folder.Has("save.corrupt"));
        EXPECT_EQ(folder.Read("save.corrupt"), text);
        // Frees the name, or the next text would be kept under a numbered one.
        folder.Remove("save.corrupt");
    }
    EXPECT_EQ(log.Count(Log::Level::Error), std::ssize(damaged));
}

TEST(Json, AcceptsAByteOrderMarkAndStopsNumbersAtTheirLimits) {
    // 18446744073709551615 is the largest unsigned 64-bit value and -3e12 lies below any int, so
    // both stop at the limits of int. 7.0 has a fraction part but is whole, and is read as 7.
    const Json root = Json::Parse(
        "\xEF\xBB\xBF"
        R"({"big": 18446744073709551615, "low": -3e12, "whole": 7.0})");
    EXPECT_EQ(root["big"].AsInt(), INT_MAX);
    EXPECT_EQ(root["low"].AsInt(), INT_MIN);
    EXPECT_EQ(root["whole"].AsInt(), 7);
    // A missing key gives a value that can be indexed further, so the fallback comes through at
    // any depth.
    EXPECT_EQ(root["missing"]["deeper"].AsInt(3), 3);
}

// The library refuses such a number along with the whole text.
TEST(Json, ANumberBeyondADoubleIsOutOfRangeAndTheRestOfTheTextIsKept) {
    // 400 digits are about 1e400, while a double ends near 1.8e308.
    const std::string digits(400, '9');
    // The case of 1.8e308 lies just above the largest double, the e-3 still leaves about 1e397,
    // and the last exponent is itself too long for an integer type.
    const struct {
        std::string written;
        int integer;
        float real;
    } cases[] = {
        {"1e400", INT_MAX, FLT_MAX},
        {"-1E+400", INT_MIN, -FLT_MAX},
        {"1.8e308", INT_MAX, FLT_MAX},
        {digits, INT_MAX, FLT_MAX},
        {"-" + digits + ".5e-3", INT_MIN, -FLT_MAX},
        {"0.000" + digits + "e99999999999999999999", INT_MAX, FLT_MAX},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written.substr(0, 20));
        // The quoted "null" and "1e400" look like values but are text and must come back
        // unchanged. 1e-400 is merely too small and becomes 0, and 1e308 still fits.
        const Json root = Json::Parse(R"({"say \"null\"": null, "n": )" + c.written +
                                      R"(, "list": [null, 1e-400, 1e308, "1e400", )" + c.written + R"(], "after": 7})");
        for (const Json* number : {&root["n"], &root["list"].AsArray()[4]}) {
            EXPECT_TRUE(number->IsOutOfRange());
            EXPECT_TRUE(number->IsNumber());
            EXPECT_EQ(number->AsInt(), c.integer);
            EXPECT_EQ(number->ToInt(), c.integer);
            EXPECT_EQ(number->ToFloat(), c.real);
            // The number keeps the spelling it had in the text, although its value is cut to the
            // limit.
            EXPECT_EQ(number->ToText(), c.written);
            EXPECT_EQ(number->DumpLine(), c.written);
        }
        EXPECT_TRUE(root["say \"null\""].IsNull());
        EXPECT_TRUE(root["list"].AsArray()[0].IsNull());
        EXPECT_EQ(root["list"].AsArray()[1].ToNumber(), 0);
        EXPECT_EQ(root["list"].AsArray()[2].ToNumber(), 1e308);
        EXPECT_EQ(root["list"].AsArray()[3].ToText(), "1e400");
        EXPECT_EQ(root["after"].AsInt(), 7);
        // Written as the limit, which reads again.
        EXPECT_EQ(Json::Parse(root.Dump())["n"].ToNumber(), c.integer > 0 ? DBL_MAX : -DBL_MAX);
    }
    // An oversized number does not excuse other mistakes: a stray value after it, a point without
    // digits, a doubled sign and a missing brace are still errors.
    for (const char* damaged : {R"({"n": 1e400 1})", R"({"n": 1.e400})", R"({"n": --1e400})", R"({"n": 1e400)"}) {
        EXPECT_THROW(Json::Parse(damaged), JsonError) << damaged;
    }
}

TEST(Json, LenientReadsTakeWhatAPersonWouldMean) {
    // Halves go to the even neighbour: 40.5 gives 40, 41.5 gives 42 and -2.5 gives -2. Text is
    // taken as a number with spaces and a plus sign around it, but not with words, and ToText
    // returns it untouched.
    const struct {
        const char* text;
        std::optional<int> integer;
        std::optional<std::string> asText;
    } cases[] = {
        {"7", 7, "7"},
        {"40.5", 40, "40.5"},
        {"41.5", 42, "41.5"},
        {"-2.5", -2, "-2.5"},
        {"1239.9999", 1240, "1239.9999"},
        {"101.0", 101, "101"},
        {"1e12", INT_MAX, "1e+12"},
        {R"("1240")", 1240, "1240"},
        {R"(" +12 ")", 12, " +12 "},
        {R"("-0.5e1")", -5, "-0.5e1"},
        {R"("12 apples")", std::nullopt, "12 apples"},
        {R"("+-1")", std::nullopt, "+-1"},
        {R"("inf")", std::nullopt, "inf"},
        {R"("")", std::nullopt, ""},
        {"true", std::nullopt, std::nullopt},
        {"[1]", std::nullopt, std::nullopt},
        {"null", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Json value = Json::Parse(c.text);
        EXPECT_EQ(value.ToInt(), c.integer);
        EXPECT_EQ(value.ToText(), c.asText);
        EXPECT_EQ(value.ToFloat().has_value(), c.integer.has_value());
        // No number or text passes for a bool, only a real one does.
        EXPECT_EQ(value.ToBool().has_value(), std::string_view(c.text) == "true");
    }
}

TEST_F(Storage, AValueThatCannotBeReadCostsOnlyItselfAndTheFileIsCopiedOnce) {
    // Gold in quotes and silver with a fraction can still be understood, as 12 and 2. The name,
    // flag and list are of the wrong kind and are lost, so the defaults set below stand for them.
    const std::string text = R"({"gold": "12", "silver": 2.5, "name": [], "flag": 1, "list": 3, "kept": 4})";
    folder.Write("save", text);
    // The second read meets the same damage again and must find the copy from the first.
    for (int read = 0; read < 2; ++read) {
        JsonSalvage salvage(files, "save");
        int gold = 0, silver = 0, kept = 0;
        std::string name = "default";
        bool flag = true;
        const Json::Elements* list = nullptr;
        EXPECT_EQ(ReadJsonFile(salvage,
                               [&](const Json& root) {
                                   gold = salvage.Int(root["gold"], "gold").value_or(0);
                                   silver = salvage.Int(root["silver"], "silver").value_or(0);
                                   name = salvage.Text(root["name"], "name").value_or(name);
                                   flag = salvage.Bool(root["flag"], "flag").value_or(flag);
                                   list = salvage.Array(root["list"], "list");
                                   kept = salvage.Int(root["kept"], "kept").value_or(0);
                                   // A missing value comes back empty without being logged as a
                                   // loss.
                                   EXPECT_FALSE(salvage.Int(root["missing"], "missing"));
                               }),
                  FileStatus::Read);
        EXPECT_EQ(std::tie(gold, silver, name, flag, list, kept), std::tuple(12, 2, "default", true, nullptr, 4));
        EXPECT_FALSE(salvage.IsWhole());
        // The file itself stays at its name; only a copy goes aside, in the call that follows.
        EXPECT_FALSE(salvage.IsKeptAside());
        salvage.CopyAsideOnLoss();
    }
    // Three lost values, name, flag and list, in each of two reads.
    EXPECT_EQ(log.Count("cannot be read"), 6);
    EXPECT_EQ(log.Count("silver = 2.5 is read as 2"), 2);
    EXPECT_EQ(log.Count("is kept as"), 2) << "once a read";
    EXPECT_EQ(folder.Read("save"), text);
    EXPECT_EQ(folder.Read("save.corrupt"), text);
    EXPECT_FALSE(folder.Has("save.corrupt.2"));

    folder.Write("save", R"({"gold": 12, "kept": null})");
    EXPECT_EQ(ReadJsonFile(files, "save", [](const Json&) {}), FileStatus::Read);
    EXPECT_EQ(folder.Read("save.corrupt"), text) << "a whole file is not copied";
}

TEST(Json, WritesShortFloatsAndSurvivesBrokenText) {
    // 0.1f is 0.100000001490116 as a double; the shorter text is enough to get the same float
    // back.
    EXPECT_EQ(Json(0.1f).Dump(), "0.1");
    // 0xD0 opens a two-byte character whose second byte is missing, so it is written as the
    // replacement character and the text stays readable.
    EXPECT_EQ(Json::Parse(Json("Яя\xD0").Dump()).AsString(), "Яя\uFFFD");
}

TEST_F(Storage, PreferencesComeBackAfterASaveWithTheirTypes) {
    Preferences first(files);
    first.SetInt("int", -4);
    // A whole number, yet it must come back as a float: GetInt on this key gives the fallback
    // below.
    first.SetFloat("float", 1);
    first.SetString("text", "Привет");
    first.SetInt("gone", 1);
    first.DeleteKey("gone");
    EXPECT_TRUE(first.Save());

    // Reads through the same Files, so it sees the saved text even where that is still waiting for
    // a commit.
    const Preferences second(files);
    EXPECT_EQ(second.GetInt("int"), -4);
    EXPECT_EQ(second.GetFloat("float"), 1);
    EXPECT_EQ(second.GetString("text"), "Привет");
    EXPECT_FALSE(second.HasKey("gone"));
    // The getters do not convert between types; a value of another type gives the fallback.
    EXPECT_EQ(second.GetInt("float", 9), 9);
    EXPECT_EQ(second.GetFloat("text", 9), 9);
    EXPECT_EQ(second.GetString("int", "none"), "none");
}

TEST_F(Storage, AnUndeclaredSettingIsReportedAndAMarkCannotOverwriteADeclaredOne) {
    constexpr std::string_view keys[] = {"volume"};
    const Log::Recorder recorder;
    Preferences preferences(files);
    preferences.Declare(keys);
    preferences.SetInt("volume", 2);
    // "volume" is declared as a setting, so the mark is not stored and the 2 stays. "winter" is
    // not declared, and as a mark it may be used freely.
    preferences.SetMark("volume", 5);
    preferences.SetMark("winter", 5);
    EXPECT_EQ(preferences.GetInt("volume"), 2);
    EXPECT_EQ(preferences.GetMark("winter"), 5);
    EXPECT_EQ(recorder.Count(Log::Level::Exception), 0);

    // Reading an undeclared key as an ordinary setting is what gets reported, once for this call.
    preferences.GetFloat("forgotten");
    EXPECT_EQ(recorder.Count(Log::Level::Exception), 1);
}

TEST_F(Storage, APreferenceOfAnotherTypeReadsAsTheFallbackAndIsKept) {
    const std::string text = R"({"int": 1.5, "float": "fast", "text": 5, "kept": 3})";
    folder.Write("Preferences.json", text);
    Preferences preferences(files);
    EXPECT_EQ(preferences.GetInt("int", 9), 9);
    EXPECT_EQ(preferences.GetFloat("float", 9), 9);
    EXPECT_EQ(preferences.GetString("text", "none"), "none");
    EXPECT_EQ(preferences.GetInt("kept"), 3);
    preferences.SetInt("kept", 4);
    EXPECT_TRUE(preferences.Save());
    // Saving one changed key writes the others back as they were, even those that this program
    // read as fallbacks.
    EXPECT_EQ(Json::Parse(folder.Read("Preferences.json"))["text"].AsInt(), 5);
    // A value of an unexpected type is not damage, so the file is not copied aside.
    EXPECT_FALSE(folder.Has("Preferences.json.corrupt"));
}

TEST_F(Storage, DamagedPreferencesGiveDefaults) {
    // The closing brace is missing, so the whole text is refused, including the value that looks
    // readable.
    folder.Write("Preferences.json", R"({"int": 5)");
    Preferences preferences(files);
    EXPECT_FALSE(preferences.HasKey("int"));
    EXPECT_TRUE(preferences.Save());
    EXPECT_EQ(folder.Read("Preferences.json.corrupt"), R"({"int": 5)");
    EXPECT_TRUE(files.Commit());
    // Nothing was set, so the new file holds an empty object, while the damaged text survives in
    // the copy.
    EXPECT_EQ(folder.Read("Preferences.json"), "{}");
}

}
