/*
 * Draws the loading overlay with widgets that BuildLoadingScreen creates and passes in as Parts.
 * The presenter drives it through ILoadingScreenView, and the simple setters write straight to a
 * widget.
 */
#pragma once

#include "engine/tween/tweens.h"
#include "game/app/loading/loading_screen_presenter.h"
#include "game/app/ui/ui_kit.h"

namespace Orvandel::Loading {

class LoadingScreenView final : public Engine::Component, public ILoadingScreenView {
public:
    /* The view never frees these pointers and uses them unchecked, so each must be set before the
       view is constructed. */
    struct Parts {
        Engine::Canvas* canvas = nullptr;
        Engine::CanvasGroup* canvasGroup = nullptr;
        Engine::ProgressBar* fill = nullptr;
        Engine::Text* percentLabel = nullptr;
        Engine::Text* stepLabel = nullptr;
        Engine::Object* bootLayer = nullptr;
        Engine::Object* mapCard = nullptr;
        Engine::Image* mapBackground = nullptr;
        Engine::Image* miniMap = nullptr;
        Engine::Text* mapName = nullptr;
        Engine::Text* modeName = nullptr;
        Engine::Text* description = nullptr;
    };

    explicit LoadingScreenView(const Parts& parts) : _parts(parts) {}

    void ShowInstantly() override { SetShown(true); }
    void HideInstantly() override { SetShown(false); }
    void SetContext(LoadingContext context) override;
    void SetFill(float fill) override { _parts.fill->value = fill; }
    void SetPercent(int percent) override { _parts.percentLabel->Format("{}%", percent); }
    void SetStepLabel(std::string_view label) override { _parts.stepLabel->SetText(label); }
    void FadeOut(float seconds) override;

private:
    void SetShown(bool isShown);

    Parts _parts;
    /* Kept so that a new show, hide or fade can stop the one in progress, whose callback uses this
       view. */
    Engine::Tween _fadeTween;
};

LoadingScreenView& BuildLoadingScreen(Engine::Object& object);

}
