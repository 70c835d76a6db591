/*
 * Lays out the missions page: a header with a slot for the pass and, where ads are supported, a
 * renew button, above one column of free and one of premium missions. BuildList makes a column
 * without rows and hands back the pointers through which UI_Task_Visualisation fills it later.
 * BuildMissions also adds BootstarpMission to the frame's root, links it to the view and returns
 * it, so that the caller can start the missions.
 */
#include "game/menu/missions/missions_layout.h"

#include "engine/platform/platform.h"
#include "game/app/ads/ads_platform_rules.h"
#include "game/data/battle_pass/battle_pass_manager.h"
#include "game/data/catalog/game_case_data_config.h"
#include "game/data/missions/task_manager.h"
#include "game/menu/missions/missions_view.h"

namespace Orvandel {

using namespace Engine;

namespace {

struct ListParts {
    Widget header;
    UI_Task_Visualisation::List list;
};

ListParts BuildList(Widget parent, bool isPremium, bool hasAds) {
    const Widget column = parent.Child(isPremium ? "GoldMissions" : "FreeMissions").Flex().Column(12);
    const Color color = isPremium ? Theme::GOLD : Theme::SILVER;
    const Widget header = column.Child("Header").Height(48).Row(12, {8, 0});
    UiKit::Icon(header, isPremium ? "star" : "gift", 32).Tint(color);
    UiKit::Heading(header, isPremium ? "Премиум" : "Бесплатные").FontSize(32).Tint(color).Flex();

    const Widget area = column.Child("List").Flex();
    const auto rows = UiKit::ScrollColumn(area, 12);
    // Shares the area with the rows and starts hidden; the view shows it when its list has no
    // tasks.
    const auto empty = UiKit::Panel(area, "Empty").Fill().Hidden();
    UiKit::EmptyState(empty, "check", "Всё выполнено!",
                      hasAds ? "Нажми «Обновить», чтобы получить новые задания." : "Награды уже у тебя. Пора в игру!")
        .Width(560);
    // The header goes back too, because BuildMissions may still add a caption to it.
    return {header, {.container = &rows.content.GetRect(), .emptyState = &empty.GetObject(), .waitingRows = {}}};
}

}

MissionsParts BuildMissions(const MenuFrame& frame) {
    const bool hasAds = Platform::AdsPlatformRules::IsSupported(frame.Resolve<Engine::Platform>().kind);
    const PageParts page = frame.TitledPage(MenuPage::Missions, "Задания");
    auto& view = page.root.Add<UI_Task_Visualisation>();
    auto& bootstrap = frame.root.Add<BootstarpMission>();
    bootstrap.visualisation = &view;

    const Widget passSlot = page.header.Child("Pass").Size(480, Theme::CONTROL_HEIGHT);
    if (hasAds) {
        // The button does nothing but offer an ad, so without ads it is not built.
        const auto renew = UiKit::Button(page.header, "Обновить", bootstrap, &BootstarpMission::ButtonUpdateMissions);
        UiKit::WithIcon(renew, "ad").Named("RenewMissions");
    }

    page.body.Row(Theme::PADDING).StretchAcross();
    const ListParts free = BuildList(page.body, false, hasAds);
    view.free = free.list;
    if (hasAds) UiKit::Caption(free.header, "Реклама засчитает задание");
    const ListParts premium = BuildList(page.body, true, hasAds);
    view.gold = premium.list;
    // Kept by the view, which hides it once the premium missions are unlocked.
    view.lockNote = &UiKit::Caption(premium.header, "Открываются в батл-пассе").GetObject();
    return {bootstrap, passSlot};
}

}
