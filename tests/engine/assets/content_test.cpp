/*
 * Loads small YAML texts under the name shop.yaml, reading the cost of each item as a whole number
 * from 0 to 100, and checks that the error points at the file, the line and, where there is one,
 * the key.
 */
#include "engine/assets/content.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

TEST(ContentNode, SaysFileLineAndKeyOfEveryMistake) {
    const struct {
        const char *yaml, *message;
    } cases[] = {
        {"items:\n  - cost: 5\n  - cost: 500", "shop.yaml:3: items[1].cost: 500 is outside 0..100"},
        {"items:\n  - cost: cheap", "shop.yaml:2: items[0].cost: \"cheap\" is not a whole number"},
        {"items:\n  - price: 5", "shop.yaml:2: items[0].cost: is missing"},
        {"items:\n  - cost: 5\n    colour: red", "shop.yaml:3: items[0].colour: unknown key"},
        {"items: []\nitems: []", "shop.yaml:2: items: the key is there twice"},
        {"items: 3", "shop.yaml:1: items: expected a list"},
        {"items:\n  - {cost: 5]", "shop.yaml:2: "},
    };
    for (const auto& c : cases) {
        const auto load = [&] {
            const ContentNode root = ContentNode::Parse(c.yaml, "shop.yaml");
            for (const ContentNode& item : root["items"].Items()) item["cost"].Int(0, 100);
            // Reached only if no cost has thrown. That is why the item with a price reports its
            // missing cost, while colour beside a good cost is found here.
            root.RejectUnreadKeys();
        };
        // Only the start is compared: the last case fixes file and line and leaves the wording of
        // the syntax error open.
        EXPECT_THAT(load, testing::ThrowsMessage<ContentError>(testing::StartsWith(c.message)));
    }
}

}
}
