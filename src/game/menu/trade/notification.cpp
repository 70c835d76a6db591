/*
 * Builds the toast and replays it for each finished trade. Build makes the host a listener of the
 * manager's event, so a raise runs through ShowNotification into Refresh, which fills in the texts
 * and sprites and then calls Play. Play slides the plate in, lets it stay and slides it out, and
 * the object is inactive between showings. Refresh reads the catalog, so Construct must come
 * before the first raise.
 */
#include "game/menu/trade/notification.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/ui/ui_tweens.h"
#include "game/menu/frame/menu_frame.h"

namespace Orvandel {

using namespace Engine;

namespace {

constexpr float WIDTH = 456;
constexpr float HEIGHT = 104;
constexpr float OFFSET_X = 188;  // between the profile and the balance
constexpr float SHOWN_Y = -20;
// Comes to 164, the plate's height plus 60 more, which puts the resting place beyond the top edge.
constexpr float HIDDEN_Y = HEIGHT + 60;
constexpr float SLIDE_SECONDS = 0.3f;
constexpr float STAY_SECONDS = 2.2f;

}

NotificationManager& NotificationManager::GetInstance() {
    static NotificationManager instance;
    return instance;
}

void UI_NotificationObj::Refresh(const ItemPtr& item, bool goldOrSilver, int amount) {
    Log::Info("Notify!!!!");
    if (!item) return;
    const IItemInfo& info = item->info();
    _titleText->SetText(info.title());
    // The colour follows the caller's flag but the coin below follows the item's own type, so the
    // two can differ.
    _titleText->color = _catalog->ColorOf(goldOrSilver ? TypeRare::box : TypeRare::cas);
    // Widened before the multiplication, so that a large amount of a costly item does not overflow
    // an int.
    _priceText->Format("{}", std::int64_t{amount} * info.cost());
    _iconImage->sprite = info.icon();
    _coin->sprite =
        &GetWorld().Get<Assets>().GetSprite(info.typeRare() == TypeRare::box ? "icons/silver" : "icons/gold");
    Play();
}

void UI_NotificationObj::Play() {
    // The last callback of a sequence still running would otherwise hide the toast in the middle
    // of the new showing.
    GetTweens().Kill(*this);
    _plate->anchoredPosition.y = HIDDEN_Y;
    GetObject().SetActive(true);
    GetTweens()
        .MakeSequence(*this)
        .Append(UiTweens::MoveAnchored(*_plate, {OFFSET_X, SHOWN_Y}, SLIDE_SECONDS).SetEase(Ease::OutBack))
        .AppendCallback([this] { UiKit::PlaySound(GetWorld(), "toast"); })
        .AppendInterval(STAY_SECONDS)
        .Append(UiTweens::MoveAnchored(*_plate, {OFFSET_X, HIDDEN_Y}, SLIDE_SECONDS).SetEase(Ease::InBack))
        .AppendCallback([this] { GetObject().SetActive(false); });
}

UI_NotificationObj& UI_NotificationObj::Build(Widget parent) {
    const auto plate = UiKit::Panel(parent, "Toast").Tint(Theme::RAISED).Border(Theme::GOOD).Blocking(false).Hidden();
    plate.Size(WIDTH, HEIGHT).At(Anchor::TOP, OFFSET_X).Row(Theme::GAP, {Theme::GAP, 0});
    auto& toast = plate.Add<UI_NotificationObj>();
    toast._plate = &plate.GetRect();
    toast._iconImage = UiKit::Picture(plate).Size(84);
    const Widget lines = UiKit::Column(plate, 0).Flex();
    toast._titleText = UiKit::Label(lines).Height(40);
    const Widget price = UiKit::Row(lines, 8);
    toast._coin = UiKit::Icon(price, "gold", 32);
    toast._priceText = UiKit::Number(price);
    return toast;
}

UI_Notification& UI_Notification::Build(const MenuFrame& frame) {
    const Widget area = UiKit::SafeArea(frame.popups);
    auto& host = area.Add<UI_Notification>();
    host._uiNotificationObj = &UI_NotificationObj::Build(area);
    NotificationManager::GetInstance().NotoficationActivedet.Listen(
        host, std::bind_front(&UI_Notification::ShowNotification, &host));
    return host;
}

}
