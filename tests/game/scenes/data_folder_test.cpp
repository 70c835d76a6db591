/*
 * Starts the game once on an empty folder to learn which files it keeps, then makes each of them
 * unreadable in turn and expects the next start to refuse the folder. The list of files is
 * discovered and not written down here, so a newly kept file is covered without touching the test.
 * Each round restores the folder, because the rounds share it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "driver/game_driver.h"
#include "engine/storage/files.h"
#include "support/temp_folder.h"

namespace Orvandel {
namespace {

// Every name in the folder, with what stands there.
std::map<std::string, std::string> Describe(const Testing::TempFolder& folder) {
    std::map<std::string, std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        const std::string name = entry.path().filename().string();
        found[name] = entry.is_regular_file() ? folder.Read(name) : "not a file";
    }
    return found;
}

// A file that the game keeps but its start does not check would be played over on defaults when it cannot be read.
TEST(DataFolder, EveryFileThatTheGameKeepsMustBeReadableForItToStart) {
    const Testing::TempFolder folder;
    LaunchOptions options;
    options.application.dataFolder = folder.Path();
    {
        // The inner scope closes the first game before the folder is listed and before another
        // game opens it.
        Tools::GameDriver game(options);
        game.UntilLogged("[Bootstrap] Меню готово");
        game.Wait(1);
    }
    std::vector<std::string> kept;
    for (const auto& [name, text] : Describe(folder)) {
        if (name != Engine::Files::LOCK) kept.push_back(name);
    }

    // Without this check an empty list would skip the loop below and the test would pass having
    // checked nothing.
    ASSERT_TRUE(std::ranges::find(kept, "GameData.json") != kept.end()) << "the game kept no save";

    for (const std::string& name : kept) {
        SCOPED_TRACE(name);
        const std::string path = folder.PathOf(name);
        std::filesystem::rename(path, path + ".kept");
        // A directory under the file's own name exists but cannot be read as a file, and this
        // works whatever rights the test runs with.
        std::filesystem::create_directory(path);
        const auto before = Describe(folder);
        try {
            // The refusal has to come from the constructor, before a single frame is run.
            const Tools::GameDriver refused(options);
            ADD_FAILURE() << "the game started";
        } catch (const Engine::FolderRefused& refusal) {
            EXPECT_NE(std::string(refusal.what()).find(path), std::string::npos) << refusal.what();
        }
        // The comparison covers the renamed original too, so a refused start may neither write
        // defaults nor tidy anything away.
        EXPECT_EQ(Describe(folder), before);
        // remove deletes a directory only when it is empty, so it would throw if something had
        // been written inside.
        std::filesystem::remove(path);
        std::filesystem::rename(path + ".kept", path);
    }
}

}
}
