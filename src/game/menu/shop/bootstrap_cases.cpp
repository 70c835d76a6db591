/*
 * Creates an opening screen and a shop tile for each case and box of the catalog. OnCreate goes
 * through the cases and then the boxes; the screen is built first, as an argument, because the
 * tile takes a reference to its object. Case tiles are built with gold as their currency, box
 * tiles with silver.
 */
#include "game/menu/shop/bootstrap_cases.h"

#include "engine/scene/scene.h"
#include "game/menu/shop/case_scene.h"
#include "game/menu/shop/shop_tile.h"

namespace Orvandel {

using namespace Engine;

void UI_VisualityCase::CreatedCaseShop(const ICaseInfo& caseInfo, const Object& sceneCase) {
    UI_Case::Build(*containerCases, Currency::Gold).RefreshCase(caseInfo, sceneCase);
}

void UI_VisualityCase::CreatedBoxShop(const IBoxInfo& boxInfo, const Object& sceneCase) {
    UI_Case::Build(*containerBox, Currency::Silver).RefreshBox(boxInfo, sceneCase);
}

Object& UI_VisualitySceneCase::CreatedSceneCase(const ICaseInfo& caseInfo) {
    UI_CaseScene& screen = UI_CaseScene::Build(*containerScenesCase, *inventoryView);
    // A new screen is hidden and has neither case nor box set, so it is filled here before it can
    // be shown.
    screen.Refresh(caseInfo);
    return screen.GetObject();
}

Object& UI_VisualitySceneCase::CreatedSceneBox(const IBoxInfo& boxInfo) {
    UI_CaseScene& screen = UI_CaseScene::Build(*containerScenesBox, *inventoryView);
    screen.Refresh(boxInfo);
    return screen.GetObject();
}

void BootstrapCases::OnCreate() {
    GetScene().Build([this] {
        for (const CasesData* info : _catalog->casesDatas) {
            visualityCase->CreatedCaseShop(*info, visualitySceneCase->CreatedSceneCase(*info));
        }
        for (const BoxData* info : _catalog->boxesDatas) {
            visualityCase->CreatedBoxShop(*info, visualitySceneCase->CreatedSceneBox(*info));
        }
    });
}

}
