#include "game/menu/trade/notification.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/ui/ui_tweens.h"
#include "game/menu/frame/menu_frame.h"

namespace Orvandel {

using namespace Engine;

namespace {

constexpr float HEIGHT = 104;
constexpr float OFFSET_X = 200;  // between the profile and the balance
constexpr float SHOWN_Y = -20;
constexpr float HIDDEN_Y = HEIGHT + 60;
constexpr float SLIDE_SECONDS = 0.3f;
constexpr float STAY_SECONDS = 2.2f;

}

NotificationManager& NotificationManager::GetInstance() {
    static NotificationManager instance;
    return instance;
}

void UI_Notification::Construct(GameCaseDataConfig& catalog) {
    _catalog = &catalog;
    NotificationManager::GetInstance().NotoficationActivedet.Listen(
        *this, [this](Sender, const ItemPtr& item, bool goldOrSilver, int amount) {
            Log::Info("Notify!!!!");
            if (item) ShowNotification(item->info(), goldOrSilver, amount);
        });
}

void UI_Notification::ShowNotification(const IItemInfo& info, bool goldOrSilver, int amount) {
    _titleText->SetText(info.title());
    _titleText->color = _catalog->ColorOf(goldOrSilver ? TypeRare::box : TypeRare::cas);
    _priceText->Format("{}", std::int64_t{amount} * info.cost());
    _iconImage->sprite = info.icon();
    _coin->sprite =
        &GetWorld().Get<Assets>().GetSprite(info.typeRare() == TypeRare::box ? "icons/silver" : "icons/gold");

    GetTweens().Kill(*this);
    _toast->anchoredPosition.y = HIDDEN_Y;
    GetObject().SetActive(true);
    GetTweens()
        .MakeSequence(*this)
        .Append(UiTweens::MoveAnchored(*_toast, {OFFSET_X, SHOWN_Y}, SLIDE_SECONDS).SetEase(Ease::OutBack))
        .AppendCallback([this] { UiKit::PlaySound(GetWorld(), "toast"); })
        .AppendInterval(STAY_SECONDS)
        .Append(UiTweens::MoveAnchored(*_toast, {OFFSET_X, HIDDEN_Y}, SLIDE_SECONDS).SetEase(Ease::InBack))
        .AppendCallback([this] { GetObject().SetActive(false); });
}

UI_Notification& UI_Notification::Build(const MenuFrame& frame) {
    const Widget host = UiKit::SafeArea(frame.popups).Named("Toast").Hidden();
    auto& toast = host.Add<UI_Notification>();
    const auto plate = UiKit::Panel(host).Tint(Theme::RAISED).Border(Theme::GOOD).Blocking(false);
    plate.Height(HEIGHT).FitWidth().At(Anchor::TOP, OFFSET_X).Row(Theme::GAP, {Theme::GAP, 0, Theme::PADDING, 0});
    toast._toast = &plate.GetRect();
    toast._iconImage = UiKit::Picture(plate).Size(84);
    toast._titleText = UiKit::Label(plate);
    toast._coin = UiKit::Icon(plate, "gold");
    toast._priceText = UiKit::Number(plate);
    return toast;
}

}
