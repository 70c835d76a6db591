/*
 * Reads the tabs of the games menu and the maps on them. Each map is stored in GameContent,
 * pointed to by its tab, and registered by key so that missions read later can name it.
 */
#include "game/data/content/content_reader.h"

namespace Orvandel {

using Engine::ContentNode;

namespace {

constexpr int MAX_CHASERS = 32;

// The name and mode come from the enclosing game and are repeated in each of its maps. A scene
// called "yard" needs "maps/yard.map" and the pictures "maps/yard-tile" and "maps/yard-minimap".
GameMenuInfo::Fields ReadMapEntry(const ContentReader& reader, const ContentNode& game, const ContentNode& entry) {
    const ContentNode scene = entry["scene"];
    const std::string map = "maps/" + scene.Text();
    if (!reader.assets.Has(map + ".map")) scene.Fail("there is no map \"" + scene.Text() + "\"");

    GameMenuInfo::Fields fields;
    fields.key = entry["key"].Text();
    fields.defaultMapIco = reader.Picture(scene, map + "-tile");
    fields.miniMapIcon = reader.Picture(scene, map + "-minimap");
    fields.nameMap = entry["name"].Text();
    fields.nameGame = game["name"].Text();
    fields.descriptionGame = entry["description"].Text();
    fields.gameMode = game["mode"].AsEnum<GameMode>(GAME_MODE_NAMES);
    fields.nameScene = scene.Text();
    fields.maxCountBots = entry["maxCountBots"].Int(1, MAX_CHASERS);
    return fields;
}

}

void ReadGames(ContentReader& reader, const ContentNode& file) {
    for (const ContentNode& game : file["games"].Items()) {
        MapGameInfo tab{.nameGame = game["name"].Text(), .description = game["description"].Text()};
        for (const ContentNode& entry : game["maps"].Items()) {
            const GameMenuInfo& map = reader.content.maps.emplace_back(ReadMapEntry(reader, game, entry));
            // One table serves all the games, so a key must be unique across tabs, not just within
            // its own.
            reader.maps.Add(entry["key"], map);
            tab.gameMenu.push_back(&map);
        }
        if (tab.gameMenu.empty()) game["maps"].Fail("needs at least one map");
        reader.content.games.push_back(std::move(tab));
    }
}

}
