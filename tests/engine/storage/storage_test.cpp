#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/storage/json_file.h"
#include "engine/storage/preferences.h"
#include "support/temp_folder.h"

using namespace Engine;

namespace {

struct Storage : testing::Test {
    Testing::TempFolder folder;
    Files files{folder.Path()};
    Log::Recorder log;
};

TEST_F(Storage, WritesIntoAFolderThatDoesNotExistYetWhenItCommits) {
    Files nested(folder.PathOf("a/b"));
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
    folder.Block("save.tmp");
    EXPECT_TRUE(files.Write("save", "new"));
    EXPECT_FALSE(files.Commit());
    EXPECT_FALSE(files.Commit());
    EXPECT_EQ(folder.Read("save"), "old");
    EXPECT_EQ(log.Count(Log::Level::Error), 1) << "an idle frame does not try again";
    EXPECT_EQ(files.Read("save").text, "new") << "what is owed is what the game goes on with";

    folder.Remove("save.tmp");
    files.Write("other", "x");
    EXPECT_TRUE(files.Commit());
    EXPECT_EQ(folder.Read("save"), "new");
    EXPECT_EQ(folder.Read("other"), "x");

    folder.Block("save.tmp");
    files.Write("save", "newer");
    EXPECT_FALSE(files.Commit());
    folder.Remove("save.tmp");
    EXPECT_TRUE(files.Close());
    EXPECT_EQ(folder.Read("save"), "newer");
}

TEST_F(Storage, ACommitOfSeveralFilesIsWholeEvenWhenItStopsHalfWay) {
    folder.Write("a", "a1");
    folder.Write("b", "b1");
    files.Write("a", "a2");
    files.Write("b", "b2");
    files.Write("c", "c2");
    folder.Block("b.tmp");
    EXPECT_FALSE(files.Commit());
    EXPECT_EQ(folder.Read("a"), "a2");
    EXPECT_EQ(folder.Read("b"), "b1");
    EXPECT_TRUE(folder.Has("Saves.commit"));

    // The next start finds the record and makes the rest of the commit before anything is read.
    folder.Remove("b.tmp");
    Files restarted(folder.Path());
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
    Files restarted(folder.Path());
    EXPECT_EQ(restarted.Read("b").text, "b2");

    folder.Remove("b.tmp");
    EXPECT_TRUE(restarted.Close());
    EXPECT_EQ(folder.Read("b"), "b2");
    EXPECT_FALSE(folder.Has("Saves.commit"));
}

TEST_F(Storage, ADamagedRecordIsDroppedAndTheFilesStayAsTheyWere) {
    folder.Write("a", "a1");
    for (const std::string record :
         {"commit 1\na\n99\nshort\nend\n", "commit 1\na\n2\na2\n", "junk", "commit 1\n../a\n2\na2\nend\n"}) {
        folder.Write("Saves.commit", record);
        Files restarted(folder.Path());
        EXPECT_EQ(folder.Read("a"), "a1");
        EXPECT_FALSE(folder.Has("Saves.commit"));
    }
    EXPECT_EQ(log.Count(Log::Level::Error), 4);
}

TEST_F(Storage, TemporaryAndAsideFilesNeverFollowALink) {
    folder.Write("victim", "keep me");
    for (const char* link : {"save.tmp", "save.corrupt.tmp", "Saves.commit.tmp"}) {
        std::filesystem::create_symlink(folder.PathOf("victim"), folder.PathOf(link));
    }
    files.Write("save", "mine");
    files.Write("other", "mine too");
    EXPECT_TRUE(files.Commit());
    EXPECT_TRUE(files.CopyAside("save"));
    EXPECT_EQ(folder.Read("victim"), "keep me");
    EXPECT_EQ(folder.Read("save"), "mine");
    EXPECT_EQ(folder.Read("save.corrupt"), "mine");
    EXPECT_FALSE(std::filesystem::is_symlink(folder.PathOf("save.corrupt")));
}

TEST_F(Storage, AHoldKeepsEveryWriteOffTheDiskUntilItIsReleased) {
    files.Write("before", "1");
    {
        const CommitHold hold = files.Hold();
        files.Write("during", "2");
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
    const CommitHold stuck = other.Hold();
    other.Write("wallet", "50");
    other.Close();
    EXPECT_EQ(folder.Read("other/wallet"), "100") << "the step is given up whole";
    EXPECT_FALSE(other.Write("wallet", "20"));
    other.Commit();
    EXPECT_EQ(folder.Read("other/wallet"), "100");
}

TEST_F(Storage, AFileThatCouldNotBeReadIsNotOverwrittenUntilItHasBeen) {
    folder.Block("save");
    EXPECT_EQ(files.Read("save").status, FileStatus::Unreadable);
    folder.Remove("save");
    folder.Write("save", "progress");

    EXPECT_FALSE(files.Write("save", "defaults"));
    EXPECT_EQ(files.Read("save").text, "progress");
    EXPECT_TRUE(files.Write("save", "more progress"));
    EXPECT_TRUE(files.Commit());
    EXPECT_EQ(folder.Read("save"), "more progress");
}

TEST_F(Storage, KeepsEveryDifferentDamagedFileOnce) {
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
    folder.Block("save.corrupt.tmp");
    EXPECT_FALSE(files.KeepAside("save"));
    EXPECT_FALSE(files.Write("save", "defaults"));
    files.Commit();
    EXPECT_EQ(folder.Read("save"), "damaged");
}

TEST_F(Storage, WhatIsNotTheExpectedJsonIsKeptAsideAndCountsAsMissing) {
    const std::string deep = R"({"x": )" + std::string(200000, '[') + std::string(200000, ']') + R"(, "n": 1})";
    const std::string damaged[] = {
        "", "\xFF\xFE", R"({"n": 1)", "null", "[1]", R"({"n": "1"})", R"({"n": 1.5})", R"({"n": 1e999})", deep};
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text.substr(0, 20));
        folder.Write("save", text);
        EXPECT_EQ(ReadJsonFile(files, "save", [](const Json& root) { root["n"].AsInt(); }), FileStatus::Missing);
        EXPECT_TRUE(folder.Has("save.corrupt"));
        EXPECT_EQ(folder.Read("save.corrupt"), text);
        folder.Remove("save.corrupt");
    }
    EXPECT_EQ(log.Count(Log::Level::Error), std::ssize(damaged));
}

TEST(Json, AcceptsAByteOrderMarkAndStopsNumbersAtTheirLimits) {
    const Json root = Json::Parse(
        "\xEF\xBB\xBF"
        R"({"big": 18446744073709551615, "low": -3e12, "whole": 7.0})");
    EXPECT_EQ(root["big"].AsInt(), INT_MAX);
    EXPECT_EQ(root["low"].AsInt(), INT_MIN);
    EXPECT_EQ(root["whole"].AsInt(), 7);
    EXPECT_EQ(root["missing"]["deeper"].AsInt(3), 3);
}

TEST(Json, WritesShortFloatsAndSurvivesBrokenText) {
    EXPECT_EQ(Json(0.1f).Dump(), "0.1");
    EXPECT_EQ(Json::Parse(Json("Яя\xD0").Dump()).AsString(), "Яя\uFFFD");
}

TEST_F(Storage, PreferencesComeBackAfterASaveWithTheirTypes) {
    Preferences first(files);
    first.SetInt("int", -4);
    first.SetFloat("float", 1);
    first.SetString("text", "Привет");
    first.SetInt("gone", 1);
    first.DeleteKey("gone");
    EXPECT_TRUE(first.Save());

    const Preferences second(files);
    EXPECT_EQ(second.GetInt("int"), -4);
    EXPECT_EQ(second.GetFloat("float"), 1);
    EXPECT_EQ(second.GetString("text"), "Привет");
    EXPECT_FALSE(second.HasKey("gone"));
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
    preferences.SetMark("volume", 5);
    preferences.SetMark("winter", 5);
    EXPECT_EQ(preferences.GetInt("volume"), 2);
    EXPECT_EQ(preferences.GetMark("winter"), 5);
    EXPECT_EQ(recorder.Count(Log::Level::Exception), 0);

    preferences.GetFloat("forgotten");
    EXPECT_EQ(recorder.Count(Log::Level::Exception), 1);
}

TEST_F(Storage, DamagedPreferencesGiveDefaults) {
    folder.Write("Preferences.json", R"({"int": 5)");
    Preferences preferences(files);
    EXPECT_FALSE(preferences.HasKey("int"));
    EXPECT_TRUE(preferences.Save());
    EXPECT_EQ(folder.Read("Preferences.json.corrupt"), R"({"int": 5)");
    EXPECT_TRUE(files.Commit());
    EXPECT_EQ(folder.Read("Preferences.json"), "{}");
}

}
