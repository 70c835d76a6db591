/*
 * Assembles the battle pass widgets in three places of the menu: the missions slot, the home page
 * and the pass page. BuildBattlePass adds one BootstrapBattlePass to the frame root, and the two
 * helpers store pointers to what they build in it, so it has to exist before they run. Each place
 * appends its own progression line to the same list, which lets one level change reach all three.
 */
#include "game/menu/battle_pass/pass_layout.h"

#include "engine/render/video_memory.h"
#include "game/data/battle_pass/battle_pass_manager.h"
#include "game/data/inventory/inventory_manager.h"
#include "game/data/wallet/balance_manager.h"
#include "game/data/wallet/lvl_manager.h"
#include "game/menu/battle_pass/pass_ladder.h"
#include "game/menu/battle_pass/premium_dialog.h"
#include "game/menu/battle_pass/reward_preview.h"

namespace Orvandel {

using namespace Engine;

namespace {

void BuildSummary(Widget parent, const MenuFrame& frame, BootstrapBattlePass& pass) {
    const auto panel = UiKit::Panel(parent, "PassSummary").Flex().Column(Theme::GAP, Theme::WIDE_GAP);
    pass.progressionLines.push_back(UI_BattlePass_ProgressionLine::Build(panel, frame.Resolve<BattlePassConfig>()));
    pass.mainMenuBP = &UI_MainMenuBP::Build(panel);
    // The whole summary panel leads to the pass page, so the reward tiles inside it need no
    // handlers of their own.
    UiKit::Clickable(panel, "tab").OnClick(frame.Opener(MenuPage::BattlePass));
}

void BuildPage(const MenuFrame& frame, BootstrapBattlePass& pass) {
    const PageParts page = frame.TitledPage(MenuPage::BattlePass, "Батл-пасс");
    const auto buy = UiKit::WithIcon(UiKit::PrimaryButton(page.header, "Открыть премиум"), "star");
    // The dialog is built right here as the target of the click. Its reference goes to the button
    // alone and is not kept in the pass.
    buy.Named("PremiumButton").OnClick(UI_BuyMenuBattlePass::Build(frame), &UI_BuyMenuBattlePass::OpenMenu);
    const Widget bought = UiKit::Row(page.header, 12).Hidden();
    UiKit::Icon(bought, "star").Tint(Theme::GOLD);
    UiKit::Label(bought, "Премиум активен").Tint(Theme::GOLD);

    page.body.Column();
    const auto strip = UiKit::Panel(page.body, "Progress").Height(104).Row(Theme::PADDING, {Theme::GAP, 0});
    pass.progressionLines.push_back(
        UI_BattlePass_ProgressionLine::Build(strip, frame.Resolve<BattlePassConfig>()).Flex());
    UiKit::WithIcon(UiKit::Button(strip, "Опыт — за задания"), "missions").OnClick(frame.Opener(MenuPage::Missions));

    pass.visualisationPass = UI_BattlePass_VisualisationPass::Build(page.body).Flex(5);
    pass.prewMenuManager = UI_BattlePass_PrewMenuManager::Build(page.body).Flex(3);
    // These links wait until the ladder and the preview both exist. The button starts visible and
    // the mark hidden, which is the state of a pass not yet bought.
    pass.visualisationPass->ButtonBuyObj = &buy.GetObject();
    pass.visualisationPass->BoughtMark = &bought.GetObject();
    pass.visualisationPass->prewMenuManager = pass.prewMenuManager;
}

}

BootstrapBattlePass& BuildBattlePass(const MenuFrame& frame, const HomeSlots& home, const MissionsParts& missions) {
    const auto& config = frame.Resolve<BattlePassConfig>();
    auto& kept = frame.root.Add<KeptPictures>();
    for (const RewardItem* reward : config.Rewards) kept.sprites.push_back(reward->iconReward);

    auto& pass = frame.root.Add<BootstrapBattlePass>();
    pass.bootstarpMission = &missions.bootstrap;
    pass.progressionLines.push_back(UI_BattlePass_ProgressionLine::Build(missions.passSlot, config).Fill());
    BuildSummary(home.side, frame, pass);
    BuildPage(frame, pass);
    return pass;
}

}
