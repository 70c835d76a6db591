#pragma once

#include "game/app/ui/ui_kit.h"
#include "game/data/catalog/game_case_data_config.h"

namespace Orvandel {

// A shop tile: one case or one box, with its price.
class UI_Case final : public Engine::Button {
public:
    static UI_Case& Build(Widget parent, Currency currency);

    // `sceneCase` is the container's opening screen, which the tile does not keep.
    void RefreshCase(const ICaseInfo& info, const Engine::Object& sceneCase);
    void RefreshBox(const IBoxInfo& info, const Engine::Object& sceneCase);

    void OnPointerClick(const Engine::PointerData& pointer) override;

private:
    void Show(const LootContainerConfig& container, std::string_view kind, const Engine::Object& sceneCase);

    Engine::Image* _fon = nullptr;
    Engine::Image* _imageIcon = nullptr;
    Engine::Text* _textTitle = nullptr;
    Engine::Text* _textCost = nullptr;

    // Exactly one of these two is set.
    const ICaseInfo* _caseInfo = nullptr;
    const IBoxInfo* _boxInfo = nullptr;
};

}
