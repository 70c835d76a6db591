/*
 * Loads the whole game content in one pass. A single ContentReader carries the name tables from
 * file to file, while GameContent receives the objects. The reader is gone when loading ends; what
 * remains points only into GameContent and the assets.
 */
#include "game/data/game_content.h"

#include "game/data/content/content_reader.h"
#include "game/data/profile/profile_system.h"

namespace Orvandel {

namespace {

constexpr const char* AVATAR_FOLDER = "Avatars";

std::vector<const Engine::Sprite*> LoadAvatars(Engine::Assets& assets) {
    // Throws when the avatar that every unknown name falls back to is missing.
    assets.GetSprite(std::string(AVATAR_FOLDER) + "/" + ProfileSystem::DefaultAvaName);

    std::vector<const Engine::Sprite*> avatars;
    for (const std::string& name : assets.List(AVATAR_FOLDER, ".png")) avatars.push_back(&assets.GetSprite(name));
    return avatars;
}

void ReadQuotes(ContentReader& reader, const Engine::ContentNode& file) {
    for (const Engine::ContentNode& quote : file["quotes"].Items()) reader.content.quotes.push_back(quote.Text());
    if (reader.content.quotes.empty()) file["quotes"].Fail("there must be at least one quote");
}

}

// Uses the lookup that can return null, so that the error points to the value the name was made
// from, such as a slug.
const Engine::Sprite* ContentReader::Picture(const Engine::ContentNode& source, const std::string& name) const {
    const Engine::Sprite* sprite = assets.FindSprite(name);
    if (!sprite) source.Fail("there is no picture \"" + name + "\"");
    return sprite;
}

std::unique_ptr<GameContent> LoadGameContent(Engine::Assets& assets, const BoostFactory& makeBoost) {
    // Allocated before reading starts, so the reader's reference and the pointers between the
    // parts stay valid when ownership passes to the caller.
    auto content = std::make_unique<GameContent>();
    ContentReader reader{assets, *content};
    // Unread keys can be judged only after the reader has run, so the check comes last for each
    // file.
    const auto readFile = [&](std::string_view name, auto read, const auto&... arguments) {
        const Engine::ContentNode file = assets.LoadContent(name);
        read(reader, file, arguments...);
        file.RejectUnreadKeys();
    };
    // The order matters: the shop needs characters, missions need the shop and maps, and the wheel
    // needs characters.
    readFile("content/catalog/boosts", ReadBoosts, makeBoost);
    readFile("content/catalog/items", ReadCharacters);
    readFile("content/catalog/shop", ReadShop);
    readFile("content/maps", ReadGames);
    readFile("content/battle_pass", ReadBattlePass);
    readFile("content/missions", ReadMissions);
    readFile("content/quotes", ReadQuotes);
    readFile("content/wheel", ReadWheel);
    content->avatars = LoadAvatars(assets);
    return content;
}

}
