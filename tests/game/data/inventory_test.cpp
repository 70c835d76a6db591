/*
 * Checks the inventory manager through its public calls and through the events it raises. The
 * OwnedItems fixture writes the added, removed and changed events to one string, and TakeEvents
 * hands that string over and empties it, so a check sees only what happened since the previous
 * one. Items are compared by pointer where identity matters and by id where only the order does.
 * The equipped item is read back through GameInventory and a boost source, neither of which is
 * handed an inventory.
 */
#include "game/data/inventory/game_inventory.h"
#include "game/data/player_data_fixture.h"

using namespace Orvandel;
using Engine::Sender;
using testing::ElementsAre;

namespace {

struct OwnedItems : Testing::PlayerDataFixture {
    OwnedItems() {
        subscriptions += inventory.ItemAddedEvent.Subscribe(
            [this](Sender, const ItemPtr&, int index) { events += fmt::format("added {}, ", index); });
        subscriptions +=
            inventory.ItemRemovedEvent.Subscribe([this](Sender, const ItemPtr&) { events += "removed, "; });
        subscriptions += inventory.OnInventoryStateChangedEvent.Subscribe([this](Sender) { events += "changed, "; });
    }

    std::string TakeEvents() { return std::exchange(events, ""); }

    std::string events;
};

TEST_F(OwnedItems, AHeldContainerKeepsItsInfoAfterTheItemThatItCameFromIsGone) {
    auto sold = std::make_shared<Item>(faceCase);
    const ItemPtr clone = sold->Clone();
    sold->SetIsNew(false);
    // The clone shares its state with the item it came from: a mark cleared after cloning shows in
    // both.
    EXPECT_FALSE(clone->state().isNew);

    const Item shown(sold->info());
    EXPECT_NE(&shown.info(), &sold->info());
    sold.reset();
    EXPECT_EQ(shown.info().title(), "Лица");
    EXPECT_EQ(shown.info().typeRare(), TypeRare::cas);
    EXPECT_EQ(shown.info().collection(), Collection::None);
    EXPECT_EQ(shown.itemCase()->idChildScene(), 2);
    // Built from the info alone, shown has a state of its own, so the mark cleared on sold did not
    // reach it.
    EXPECT_TRUE(shown.state().isNew);
}

TEST_F(OwnedItems, NewOnesComeFirstThenByRarityAndId) {
    const ItemInfo laterEpic = Character(9, TypeRare::epic);
    Own(arcane, false);
    Own(rare);
    Own(laterEpic);
    Own(gardenBox);
    Own(faceCase);
    TakeEvents();
    Own(epic);
    // The epic with id 3 lands behind the two containers and ahead of the epic with id 9: same
    // rarity, lower id, hence index 2.
    EXPECT_EQ(TakeEvents(), "added 2, changed, ");
    EXPECT_THAT(OwnedIds(), ElementsAre(20, 30, 3, 9, 2, 4));
    // The arcane item is last in the list above because it is not new, yet third here: SortItems
    // does not put the mark first.
    EXPECT_EQ(inventory.SortItems()[2]->info().id(), 4);
    EXPECT_EQ(inventory.GetItemIndex(6), nullptr);
    EXPECT_EQ(inventory.GetItemIndex(-1), nullptr);
}

// Items are inserted without sorting; the result must be what a stable sort after every add would give.
TEST_F(OwnedItems, OrderAndIndicesMatchAFullSortWhileMarksChangeAndObjectsRepeat) {
    // False sorts before true, so negating isNew puts new items first; the negated rarity makes
    // the highest come first, and ids ascend.
    const auto key = [](const ItemPtr& item) {
        return std::tuple(!item->state().isNew, -static_cast<int>(item->info().typeRare()), item->info().id());
    };
    ItemList expected;
    for (int step = 0; step < 300; ++step) {
        ItemPtr item = std::make_shared<Item>(*catalog.AllItems[random.Range(0, 3)]);
        // The mark changes behind the inventory's back, so the next add has to cope with items
        // whose rank has moved since they were placed.
        if (step > 0 && step % 3 == 0) expected[random.Range(0, step)]->SetIsNew(false);
        if (step > 0 && step % 4 == 0) item = expected[random.Range(0, step)];
        expected.push_back(item);
        std::ranges::stable_sort(expected, {}, key);

        inventory.TryAddItem(this, item);
        ASSERT_EQ(inventory.GetAllItems(), expected);
        // The reported index is that of the object's first occurrence, which for a repeated object
        // need not be where the new copy went.
        ASSERT_EQ(TakeEvents(),
                  fmt::format("added {}, changed, ", std::ranges::find(expected, item) - expected.begin()));
    }
}

TEST_F(OwnedItems, RemovalTakesAllTheOccurrencesAskedForOrNone) {
    const ItemPtr item = Own(rare);
    inventory.TryAddItem(this, item);
    inventory.TryAddItem(this, item);
    const ItemPtr lookAlike = Own(rare);
    TakeEvents();

    // The list holds item three times and a look-alike once; counting by equal info would find
    // four and let this succeed.
    EXPECT_FALSE(inventory.RemoveItem(this, item, 4));
    EXPECT_FALSE(inventory.RemoveItem(this, item, -1));
    EXPECT_TRUE(inventory.RemoveItem(this, item, 0));
    EXPECT_EQ(TakeEvents(), "");
    EXPECT_TRUE(inventory.RemoveItem(this, item, 2));
    EXPECT_EQ(TakeEvents(), "removed, changed, removed, changed, ");
    EXPECT_TRUE(inventory.RemoveItemWithoutUI(this, inventory.GetAllItems().front(), 1));
    EXPECT_EQ(TakeEvents(), "changed, ");
    EXPECT_THAT(inventory.GetAllItems(), ElementsAre(lookAlike));
}

TEST_F(OwnedItems, TheEquippedOneGivesItsBoostUntilItsLastCopyLeaves) {
    const auto jump = MakeInertBoost({.cooldown = 5});
    const ItemInfo jumperInfo({.id = 7, .boosts = std::vector<const BoostBase*>{jump.get()}});
    const ItemPtr plain = Own(rare);
    const ItemPtr jumper = Own(jumperInfo);
    inventory.TryAddItem(this, jumper);
    const Inventory::GameInventoryBoostSource source;
    ItemPtr equipped;
    const BoostBase* boost = nullptr;

    EXPECT_TRUE(inventory.TryEquippedItem(this, plain));
    EXPECT_FALSE(inventory.TryEquippedItem(this, std::make_shared<Item>(jumperInfo)));
    EXPECT_FALSE(source.TryGetEquippedBoost(equipped, boost));
    EXPECT_EQ(equipped, plain);

    inventory.TryEquippedItem(this, jumper);
    // One of two copies goes, so the equipped state and the boost must stay.
    inventory.RemoveItem(this, jumper, 1);
    EXPECT_THAT(inventory.GetAllItemsIsEquipped(), ElementsAre(jumper));
    EXPECT_TRUE(source.TryGetEquippedBoost(equipped, boost));
    EXPECT_EQ(boost, jump.get());

    inventory.RemoveItem(this, jumper, 1);
    EXPECT_FALSE(source.TryGetEquippedBoost(equipped, boost));
    EXPECT_FALSE(jumper->state().isEquipped);
}

TEST_F(OwnedItems, NothingStaysEquippedAfterItsInventoryIsGone) {
    {
        const ItemPtr item = std::make_shared<Item>(rare);
        InventoryManager ending({item});
        ASSERT_TRUE(ending.TryEquippedItem(this, item));
    }
    EXPECT_EQ(GameInventory::GetInstance().itemEquipped, nullptr);
}

}
