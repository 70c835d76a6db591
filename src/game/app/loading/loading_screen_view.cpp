/*
 * Applies the loading state to the widgets. Fades and instant changes can interrupt each other, so
 * both kill the running tween first.
 */
#include "game/app/loading/loading_screen_view.h"

#include "engine/ui/ui_tweens.h"
#include "game/data/catalog/game_menu_info.h"

namespace Orvandel::Loading {

void LoadingScreenView::SetContext(LoadingContext context) {
    _parts.mapCard->SetActive(context.HasMap());
    _parts.bootLayer->SetActive(!context.HasMap());
    if (!context.HasMap()) return;
    _parts.mapBackground->sprite = context.Map->DefaultMapIco();
    _parts.miniMap->sprite = context.Map->MiniMapIcon();
    _parts.mapName->SetText(context.Map->NameMap());
    _parts.modeName->SetText(context.Map->NameGame());
    _parts.description->SetText(context.Map->DescriptionGame());
}

void LoadingScreenView::FadeOut(float seconds) {
    // Input is released as the fade starts, so the overlay does not block the player while it
    // disappears.
    _parts.canvasGroup->blocksInput = false;
    _fadeTween.Kill();
    _fadeTween = Engine::UiTweens::Fade(*_parts.canvasGroup, 0, seconds).Unscaled().OnComplete([this] {
        _parts.canvas->SetEnabled(false);
    });
}

void LoadingScreenView::SetShown(bool isShown) {
    // Without this, a fade still running would later disable the canvas of a session that has just
    // begun.
    _fadeTween.Kill();
    _parts.canvas->SetEnabled(isShown);
    _parts.canvasGroup->alpha = isShown ? 1 : 0;
    _parts.canvasGroup->blocksInput = isShown;
}

}
