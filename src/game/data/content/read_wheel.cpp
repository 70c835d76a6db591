/*
 * Fills the wheel's sectors and kinds of spin. A sector may award a character, which is looked up
 * by name, so the characters must have been read first.
 */
#include "game/data/content/content_reader.h"

namespace Orvandel {

using Engine::ContentNode;

namespace {

constexpr float MAX_COLDOWN_HOURS = 24 * 365;

// A sector holds either a character with 0 gold, or gold with a null character. A character brings
// its own rarity, so a gold or rarity key written beside item stays unread and is refused.
WheelSector ReadSector(const ContentReader& reader, const ContentNode& entry) {
    if (entry["item"]) {
        const ItemInfo& item = reader.characters.Get(entry["item"]);
        return {&item, 0, item.typeRare()};
    }
    return {nullptr, entry["gold"].Int(1, ContentReader::MAX_COST), entry["rarity"].AsEnum<TypeRare>(TYPE_RARE_NAMES)};
}

TypeSpin ReadType(const ContentNode& entry) {
    const std::vector<ContentNode> rarities = entry["rarities"].Items();
    if (rarities.empty() || rarities.size() > 3) entry["rarities"].Fail("needs one to three rarities");
    // Places beyond the end of the list become none, so two rarities fill the first and second and
    // leave the third as none. The size check above keeps a fourth from being silently dropped.
    const auto rarity = [&](size_t index) {
        return index < rarities.size() ? rarities[index].AsEnum<TypeRare>(TYPE_RARE_NAMES) : TypeRare::none;
    };
    return {.typeRareFirst = rarity(0),
            .typeRareSecond = rarity(1),
            .typeRareThird = rarity(2),
            .colorButton = entry["colorButton"].AsColor(),
            .colorSpin = entry["colorSpin"].AsColor(),
            .colorArrow = entry["colorArrow"].AsColor(),
            .name = entry["name"].Text(),
            .price = entry["price"].Int(0, ContentReader::MAX_COST)};
}

}

void ReadWheel(ContentReader& reader, const ContentNode& file) {
    WheelConfig& wheel = reader.content.wheel;
    file.Read("coldownTime", wheel.coldownTime, 0.0f, MAX_COLDOWN_HOURS);
    wheel.FonItem = &reader.assets.GetSprite(file["background"]);
    for (const ContentNode& entry : file["sectors"].Items()) wheel.sectors.push_back(ReadSector(reader, entry));
    // The message spells the number out, so it has to change together with SECTOR_COUNT.
    if (wheel.sectors.size() != WheelConfig::SECTOR_COUNT) file["sectors"].Fail("needs exactly twelve sectors");
    for (const ContentNode& entry : file["types"].Items()) wheel.typesSpins.push_back(ReadType(entry));
    if (wheel.typesSpins.empty()) file["types"].Fail("needs at least one type");
}

}
