#pragma once

#include "engine/core/sender.h"
#include "game/app/ui/ui_kit.h"
#include "game/data/catalog/game_case_data_config.h"
#include "game/data/catalog/item.h"

namespace Orvandel {

struct MenuFrame;

// Carries a finished trade to the toast.
class NotificationManager {
public:
    // The item, whether its title takes the silver colour, and how many were traded.
    Engine::Event<Engine::Sender, const ItemPtr&, bool, int> NotoficationActivedet;

    static NotificationManager& GetInstance();
    void ActiveNotification(Engine::Sender sender, const ItemPtr& item, bool goldOrSilver, int amount) const {
        NotoficationActivedet.Raise(sender, item, goldOrSilver, amount);
    }
};

// The toast: it drops in from the top edge, and a later trade replays it.
class UI_NotificationObj final : public Engine::Component {
public:
    static UI_NotificationObj& Build(Widget parent);
    void Construct(GameCaseDataConfig& catalog) { _catalog = &catalog; }

    void Refresh(const ItemPtr& item, bool goldOrSilver, int amount);

private:
    void Play();

    const GameCaseDataConfig* _catalog = nullptr;
    Engine::UiRect* _plate = nullptr;
    Engine::Text* _titleText = nullptr;
    Engine::Text* _priceText = nullptr;
    Engine::Image* _iconImage = nullptr;
    Engine::Image* _coin = nullptr;
};

// Owns the one toast, and shows every trade on it.
class UI_Notification final : public Engine::Component {
public:
    static UI_Notification& Build(const MenuFrame& frame);

private:
    void ShowNotification(Engine::Sender, const ItemPtr& item, bool goldOrSilver, int amount) {
        _uiNotificationObj->Refresh(item, goldOrSilver, amount);
    }

    UI_NotificationObj* _uiNotificationObj = nullptr;
};

}
