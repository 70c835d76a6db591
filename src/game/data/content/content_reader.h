#pragma once

#include <map>

#include "engine/assets/assets.h"
#include "game/data/game_content.h"

namespace Orvandel {

// The entries of one kind, by the name under which other content refers to them.
template <class T>
class NamedEntries {
public:
    explicit NamedEntries(std::string kind) : _kind(std::move(kind)) {}

    void Add(const Engine::ContentNode& name, T& entry) {
        if (!_entries.emplace(name.Text(), &entry).second) {
            name.Fail("there is another " + _kind + " \"" + name.Text() + "\"");
        }
    }

    T& Get(const Engine::ContentNode& name) const {
        const auto found = _entries.find(name.Text());
        if (found == _entries.end()) name.Fail("there is no " + _kind + " \"" + name.Text() + "\"");
        return *found->second;
    }

private:
    std::string _kind;
    std::map<std::string, T*> _entries;
};

// What the readers of the content files share.
struct ContentReader {
    // Keeps every price times the largest quantity of one purchase well inside 32 bits.
    static constexpr int MAX_COST = 1'000'000;

    // A picture whose name is made from the value at `source`, which an error then points to.
    const Engine::Sprite* Picture(const Engine::ContentNode& source, const std::string& name) const;

    Engine::Assets& assets;
    GameContent& content;
    NamedEntries<const BoostBase> boosts{"boost"};
    NamedEntries<ItemInfo> characters{"character"};
    NamedEntries<const GameMenuInfo> maps{"map entry"};
    std::map<int, std::string> titlesById{};
};

// In the order in which they must be read: each may refer to those above it.
void ReadBoosts(ContentReader& reader, const Engine::ContentNode& file, const BoostFactory& makeBoost);
void ReadCharacters(ContentReader& reader, const Engine::ContentNode& file);
void ReadShop(ContentReader& reader, const Engine::ContentNode& file);
void ReadGames(ContentReader& reader, const Engine::ContentNode& file);
void ReadBattlePass(ContentReader& reader, const Engine::ContentNode& file);
void ReadMissions(ContentReader& reader, const Engine::ContentNode& file);
void ReadWheel(ContentReader& reader, const Engine::ContentNode& file);

}
