#pragma once

#include "engine/scene/component.h"
#include "game/data/catalog/game_case_data_config.h"

namespace Orvandel {

class UI_InventoryManager;

// Makes the shop's tiles.
class UI_VisualityCase final : public Engine::Component {
public:
    Engine::Object* containerCases = nullptr;
    Engine::Object* containerBox = nullptr;

    void CreatedCaseShop(const ICaseInfo& caseInfo, const Engine::Object& sceneCase);
    void CreatedBoxShop(const IBoxInfo& boxInfo, const Engine::Object& sceneCase);
};

// Makes the opening screens.
class UI_VisualitySceneCase final : public Engine::Component {
public:
    Engine::Object* containerScenesCase = nullptr;
    Engine::Object* containerScenesBox = nullptr;
    UI_InventoryManager* inventoryView = nullptr;

    Engine::Object& CreatedSceneCase(const ICaseInfo& caseInfo);
    Engine::Object& CreatedSceneBox(const IBoxInfo& boxInfo);
};

// Gives every case and box of the catalog its screen and its tile, in catalog order.
class BootstrapCases final : public Engine::Component {
public:
    UI_VisualityCase* visualityCase = nullptr;
    UI_VisualitySceneCase* visualitySceneCase = nullptr;

    void Construct(GameCaseDataConfig& catalog) { _catalog = &catalog; }
    void OnCreate() override;

private:
    const GameCaseDataConfig* _catalog = nullptr;
};

}
