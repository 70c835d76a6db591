/*
 * Turns the boosts, characters and shop files into the objects that GameContent owns, and records
 * boosts and characters by name in the ContentReader. Characters look up boosts and containers
 * look up characters, so the three public readers depend on being called in that order. The
 * catalog's lists hold plain pointers into GameContent's own storage, so a stored object must not
 * move afterwards. Bad content ends the load through Fail on the node at fault.
 */
#include <fmt/core.h>

#include "game/data/content/content_reader.h"

namespace Orvandel {

using Engine::ContentNode;

namespace {

constexpr float MAX_BOOST_VALUE = 1000;

// Save files hold bare ids, so one id must mean one thing among characters, cases and boxes together.
int ClaimId(ContentReader& reader, const ContentNode& entry) {
    const int id = entry["id"].Int(1);
    // When the id is taken, emplace changes nothing and returns the earlier entry, so
    // owner->second is the title of whoever claimed the id first.
    const auto [owner, isFree] = reader.titlesById.emplace(id, entry["title"].Text());
    if (!isFree) entry["id"].Fail(fmt::format("{} is already the id of \"{}\"", id, owner->second));
    return id;
}

// Offers just the names up to and including arcane, so a kind that follows arcane in the enum
// cannot be given to a character or to the odds. The cut relies on TYPE_RARE_NAMES being in the
// enum's order.
TypeRare ReadRarity(const ContentNode& node) {
    return node.AsEnum<TypeRare>(std::span(TYPE_RARE_NAMES).first(static_cast<size_t>(TypeRare::arcane) + 1));
}

// Asset names are derived from the slug: "ann" needs the picture "characters/ann" and the sound
// "sounds/voices/ann", and with secondFace set also the picture "characters/ann-2".
const ItemInfo& ReadCharacter(ContentReader& reader, const ContentNode& entry) {
    const ContentNode slug = entry["slug"];
    const std::string picture = "characters/" + slug.Text();
    const std::string voice = "sounds/voices/" + slug.Text();

    IItemInfo::Fields fields;
    fields.id = ClaimId(reader, entry);
    fields.title = entry["title"].Text();
    fields.cost = entry["cost"].Int(0, ContentReader::MAX_COST);
    fields.typeRare = ReadRarity(entry["rarity"]);
    fields.collection = entry["collection"].AsEnum<Collection>(COLLECTION_NAMES);
    fields.icon = reader.Picture(slug, picture);
    // This key may be absent; absent and false both leave iconTwo null.
    if (const ContentNode secondFace = entry["secondFace"]; secondFace && secondFace.Bool()) {
        fields.iconTwo = reader.Picture(secondFace, picture + "-2");
    }
    fields.audioClip = reader.assets.FindClip(voice);
    if (!fields.audioClip) slug.Fail(fmt::format("there is no sound \"{}\"", voice));
    // The list must exist before the optional boost is added to it. Without a boost it stays
    // present but empty, which HasBoost reports as false.
    fields.boosts.emplace();
    if (const ContentNode boost = entry["boost"]) fields.boosts->push_back(&reader.boosts.Get(boost));

    // Stored first and registered second, because the name table and the catalog keep the address
    // of the stored object, not of a local one.
    ItemInfo& character = reader.content.items.emplace_back(std::move(fields));
    reader.characters.Add(slug, character);
    return character;
}

std::vector<const ItemInfo*> ReadCharacterList(ContentReader& reader, const ContentNode& list) {
    std::vector<const ItemInfo*> characters;
    for (const ContentNode& entry : list.Items()) characters.push_back(&ReadCharacter(reader, entry));
    return characters;
}

// Reads one case or box. It also writes to the characters it lists, which get their idCase here.
LootContainerConfig::Fields ReadContainer(ContentReader& reader, const ContentNode& entry, int index,
                                          TypeRare lowestRarity) {
    const ContentNode slug = entry["slug"];
    LootContainerConfig::Fields fields;
    fields.id = ClaimId(reader, entry);
    fields.idChildScene = entry["idChildScene"].Int();
    // The index starts at 0, so the third container of its list must say 2. Moving an entry in the
    // file therefore means renumbering those it passes.
    if (fields.idChildScene != index)
        entry["idChildScene"].Fail(fmt::format("must be {}, its place in the list", index));
    fields.title = entry["title"].Text();
    fields.cost = entry["cost"].Int(1, ContentReader::MAX_COST);
    fields.collection = entry["collection"].AsEnum<Collection>(COLLECTION_NAMES);
    fields.icon = reader.Picture(slug, "containers/" + slug.Text());
    fields.fon = reader.Picture(slug, "containers/" + slug.Text() + "-fon");

    for (const ContentNode& name : entry["items"].Items()) {
        ItemInfo& character = reader.characters.Get(name);
        // Compares by the enum's numeric order. The lowest rarity itself is accepted; only smaller
        // values fail.
        if (character.typeRare() < lowestRarity) {
            name.Fail(fmt::format("\"{}\" is below {}", name.Text(), NameOf(lowestRarity)));
        }
        // The first container to list a character keeps it. If box 501 is read before case 601 and
        // both list her, her idCase stays 501. Zero can mean "none yet" because ClaimId asks for
        // ids from 1 up.
        if (character.idCase() == 0) character.SetIdCase(fields.id);
        fields.items.push_back(&character);
    }
    // Guarantees that ReturnRandomItem finds an entry to draw in every loaded case.
    if (fields.items.empty()) entry["items"].Fail("needs at least one character");
    return fields;
}

// Counts the index from 0 on each call, so boxes and cases are numbered separately. The storage
// must be a deque: the returned pointers would dangle if earlier elements moved as it grew.
template <class Container>
std::vector<const Container*> ReadContainers(ContentReader& reader, const ContentNode& list,
                                             std::deque<Container>& storage, TypeRare lowestRarity) {
    std::vector<const Container*> containers;
    for (const ContentNode& entry : list.Items()) {
        const int index = static_cast<int>(containers.size());
        containers.push_back(&storage.emplace_back(ReadContainer(reader, entry, index, lowestRarity)));
    }
    return containers;
}

// Weights are kept as written and their sum is not checked: 3 and 1 are accepted just as 0.75 and
// 0.25 are.
std::vector<RarityProbability> ReadOdds(const ContentNode& list) {
    std::vector<RarityProbability> odds;
    for (const ContentNode& entry : list.Items()) {
        odds.push_back({ReadRarity(entry["rarity"]), entry["weight"].Float(0)});
    }
    if (odds.empty()) list.Fail("needs at least one rarity");
    return odds;
}

}

void ReadBoosts(ContentReader& reader, const ContentNode& file, const BoostFactory& makeBoost) {
    for (const ContentNode& entry : file["boosts"].Items()) {
        BoostSettings settings;
        settings.boostType = entry["type"].AsEnum<BoostType>(BOOST_TYPE_NAMES);
        settings.iconBoost = &reader.assets.GetSprite(entry["icon"]);
        settings.cooldown = entry["cooldown"].Float(0, MAX_BOOST_VALUE);
        settings.jumpHeight = entry["jumpHeight"].Float(0, MAX_BOOST_VALUE);
        entry.Read("jumpForce", settings.jumpForce, 0, MAX_BOOST_VALUE);
        entry.Read("particleLifetime", settings.particleLifetime, 0, MAX_BOOST_VALUE);
        // The vector may move its unique_ptrs as it grows, but the boost itself stays where it is,
        // so the registered address holds. The factory's result is dereferenced at once and so
        // must not be null.
        reader.boosts.Add(entry["name"], *reader.content.boosts.emplace_back(makeBoost(settings)));
    }
}

// The three lists share one table of ids and one of slugs, so a character can stand in just one of
// them, and only once.
void ReadCharacters(ContentReader& reader, const ContentNode& file) {
    GameCaseDataConfig& catalog = reader.content.catalog;
    catalog.AllItems = ReadCharacterList(reader, file["AllItems"]);
    catalog.AllItemsOnlyInMarket = ReadCharacterList(reader, file["AllItemsOnlyInMarket"]);
    catalog.AllItemsNoInCaseBoxe = ReadCharacterList(reader, file["AllItemsNoInCaseBoxe"]);
}

void ReadShop(ContentReader& reader, const ContentNode& file) {
    GameContent& content = reader.content;
    GameCaseDataConfig& catalog = content.catalog;
    // Boxes come first: a character that both kinds drop belongs to its box.
    catalog.boxesDatas = ReadContainers(reader, file["boxes"], content.boxes, TypeRare::camon);
    if (catalog.boxesDatas.empty()) file["boxes"].Fail("needs at least one box, a new player's gift");
    // The list of cases may be empty, unlike that of boxes; ReadReward checks for this before it
    // accepts a reward that draws a case.
    catalog.casesDatas = ReadContainers(reader, file["cases"], content.cases, TypeRare::rar);
    catalog.boxRarityProbabilities = ReadOdds(file["boxOdds"]);
    catalog.caseRarityProbabilities = ReadOdds(file["caseOdds"]);
    const ContentNode roulette = file["roulette"];
    roulette.Read("spinDuration", catalog.roulette.spinDuration, 0.1f, 60);
    roulette.Read("initialSpeed", catalog.roulette.initialSpeed, 0, 100000);
    catalog.roulette.speedCurve = roulette["speedCurve"].AsCurve();
    // One colour per name, in the order of TYPE_RARE_NAMES, so a colour's index is that of its
    // rarity's name. The file needs a colour for the names that ReadRarity refuses too.
    for (const std::string_view rarity : TYPE_RARE_NAMES) catalog.clorsRars.push_back(file["colors"][rarity].AsColor());
}

}
