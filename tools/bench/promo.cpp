/*
 * Times the slowest frame while the game takes in a promo code's answer from a server on this
 * machine. The server starts before the game, which needs its address, and the answer is put
 * together afterwards from the loaded catalog. Frames are then stepped until the items show up,
 * and for a second longer.
 */
#include <thread>

#include "bench/measures.h"
#include "game/data/game_content.h"
#include "game/data/inventory/inventory_manager.h"
#include "soak/errands.h"
#include "soak/saves.h"
#include "support/loopback_server.h"

namespace Orvandel::Bench {

double MeasurePromoGrant(int itemCount) {
    const Testing::TempFolder folder;
    Soak::WriteSaves(folder, Soak::Fortune::Rich);
    LaunchOptions options;
    options.application.dataFolder = folder.Path();
    std::string answer;
    // Captured by reference, so the reply carries the text as it stands when the request comes,
    // not the empty one of now.
    const Testing::LoopbackServer server([&answer](const auto&) { return Testing::LoopbackServer::Reply{answer}; });
    options.game.promoUrl = server.Url("/redeem");
    Tools::GameDriver game(options);
    Soak::AwaitMenu(game);
    game.Wait(1);
    const auto& items = game.Get<GameContent>().items;
    for (int index = 0; index < itemCount; ++index) {
        // The index wraps round: with 3 items in the catalog, a count of 5 names items 0, 1, 2, 0
        // and 1.
        answer += fmt::format("{}{}", index > 0 ? "," : "", items[index % items.size()].id());
    }
    const std::size_t owned = game.Get<InventoryManager>().GetAllItems().size();
    game.Click("#PromoInput");
    game.Send(Engine::TextEvent{"BENCH"});
    game.Click("#PromoButton");

    // The answer comes in real time; the slowest frame until a second after it is the one that adds the items.
    double slowest = 0;
    // While it is -1 the items have not arrived; the frame that brings them makes it 0, and 60
    // more end the loop.
    int framesAfter = -1;
    for (int frame = 0; frame < 10'000 && framesAfter < 60; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        slowest = std::max(slowest, MillisecondsOf([&] { game.Step(); }));
        if (framesAfter >= 0 || game.Get<InventoryManager>().GetAllItems().size() > owned) ++framesAfter;
    }
    if (game.Get<InventoryManager>().GetAllItems().size() != owned + itemCount) {
        throw Tools::PlayFailure("the promo code did not grant every item");
    }
    return slowest;
}

}
