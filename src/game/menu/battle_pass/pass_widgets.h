#pragma once

#include <vector>

#include "game/app/ui/ui_kit.h"
#include "game/data/battle_pass/battle_pass_config.h"

namespace Orvandel {

// The pass level and the experience toward the next one, a segment a point.
class UI_BattlePass_ProgressionLine final : public Engine::Component {
public:
    static WidgetOf<UI_BattlePass_ProgressionLine> Build(Widget parent, const BattlePassConfig& config);

    void Refresh(int lvl, int experience);

private:
    const BattlePassConfig* _config = nullptr;
    std::vector<Engine::Image*> _segments;
    Engine::Text* _amountExperience = nullptr;
    Engine::Text* _lvl = nullptr;
};

// A word for a kind of reward, short enough for a tile.
std::string CaptionOf(RewardType type);
// The ground of a free or a premium reward.
ImageWidget BuildRewardTile(Widget parent, bool isPremium);
// A padlock in the tile's corner.
Engine::Object& BuildRewardLock(Widget tile);

// The rewards of the next level, on the home page.
class UI_MainMenuBP final : public Engine::Component {
public:
    static UI_MainMenuBP& Build(Widget column);

    void Refresh(const RewardItem* freeRewardItem, const RewardItem* goldRewardItem, int lvl, bool isBuyGoldPass);
    void Unlock() { _lockImage->SetActive(false); }

private:
    struct Side {
        Engine::Image* tile = nullptr;
        Engine::Image* itemSprite = nullptr;
        Engine::Text* textLvl = nullptr;
        Engine::Text* textReward = nullptr;
    };

    static Side BuildSide(Widget row, bool isPremium);
    static void Show(const Side& side, const RewardItem* reward, int lvl);

    Side _free;
    Side _gold;
    Engine::Object* _lockImage = nullptr;
};

}
