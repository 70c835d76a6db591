/*
 * Holds the description of a playable map as a set of fields fixed at construction and read
 * through accessors.
 */
#pragma once

#include <string>

#include "game/data/catalog/enums.h"

namespace Engine {
struct Sprite;
}

namespace Orvandel {

// One entry of the games menu: a map played in one mode.
class GameMenuInfo {
public:
    // Every field has a default, so content can fill in just the ones it has and pass the whole
    // set to the constructor.
    struct Fields {
        std::string key{};  // what other content calls this entry
        const Engine::Sprite* defaultMapIco = nullptr;
        const Engine::Sprite* miniMapIcon = nullptr;
        std::string nameMap{};
        std::string nameGame{};
        std::string descriptionGame{};
        Orvandel::GameMode gameMode = Orvandel::GameMode::Run;
        std::string nameScene{};
        int maxCountBots = 1;
    };

    explicit GameMenuInfo(Fields fields) : _fields(std::move(fields)) {}

    // The string accessors return references into this object, so they must not be kept longer
    // than it lives.
    const std::string& Key() const { return _fields.key; }
    const Engine::Sprite* DefaultMapIco() const { return _fields.defaultMapIco; }
    const Engine::Sprite* MiniMapIcon() const { return _fields.miniMapIcon; }
    const std::string& NameMap() const { return _fields.nameMap; }
    const std::string& NameGame() const { return _fields.nameGame; }
    const std::string& DescriptionGame() const { return _fields.descriptionGame; }
    // The enumeration is written with its namespace because the method of the same name hides it
    // inside the class.
    Orvandel::GameMode GameMode() const { return _fields.gameMode; }
    const std::string& NameScene() const { return _fields.nameScene; }
    int MaxCountBots() const { return _fields.maxCountBots; }

private:
    Fields _fields;
};

}
