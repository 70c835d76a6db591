/*
 * Carries the HUD opacity and scale from the settings to the touch controls. The presenter listens
 * for changes and calls the view when a value really differs from the last one applied. The view
 * works from the layouts its constructor recorded, so it has to be created once the layout is
 * final and still unscaled.
 */
#include "game/player/touch/controls_hud_appearance.h"

#include "engine/scene/object.h"

namespace Orvandel::Games::Player::Input {

using Engine::UiRect;

ControlsHudAppearanceView::RectLayout::RectLayout(UiRect& rect)
    : Rect(rect),
      Position(rect.anchoredPosition),
      Size(rect.sizeDelta),
      Scale(rect.GetObject().LocalScale()),
      AnchorMin(rect.anchorMin),
      AnchorMax(rect.anchorMax) {}

ControlsHudAppearanceView::ControlsHudAppearanceView(Engine::CanvasGroup& canvasGroup, std::span<UiRect* const> buttons,
                                                     std::span<UiRect* const> sticks)
    : _canvasGroup(canvasGroup) {
    for (UiRect* button : buttons) {
        // Inactive parts are recorded too, so a button that is hidden now has the right size when
        // it appears.
        for (UiRect* rect : button->GetObject().GetAllInChildren<UiRect>(Engine::Search::IncludeInactive)) {
            _buttonLayouts.emplace_back(*rect);
        }
    }
    for (UiRect* stick : sticks) _stickLayouts.emplace_back(*stick);
}

void ControlsHudAppearanceView::Apply(float opacity, float scale) {
    _canvasGroup.alpha = opacity;
    for (const RectLayout& layout : _buttonLayouts) ScaleGeometry(layout, scale);
    for (const RectLayout& layout : _stickLayouts) ScaleStick(layout, scale);
}

// Changes position and size but not the local scale, which PlayerButtonView overwrites at each
// press and release.
void ControlsHudAppearanceView::ScaleGeometry(const RectLayout& layout, float scale) {
    if (!layout.Rect) return;
    layout.Rect->anchoredPosition = layout.Position * scale;
    layout.Rect->sizeDelta = layout.Size * scale;
}

// The local scale enlarges the base, the knob and its travel together, and dividing the anchor
// span and size by the same factor cancels that for the zone. At scale 2, a span of 0.4 becomes
// 0.2, which drawn twice as large covers 0.4 again. A scale of 0 or less is ignored because of
// these divisions.
void ControlsHudAppearanceView::ScaleStick(const RectLayout& layout, float scale) {
    if (!layout.Rect || scale <= 0) return;
    layout.Rect->anchoredPosition = layout.Position * scale;
    layout.Rect->GetObject().SetLocalScale(layout.Scale * scale);
    layout.Rect->anchorMax = layout.AnchorMin + (layout.AnchorMax - layout.AnchorMin) / scale;
    layout.Rect->sizeDelta = layout.Size / scale;
}

void ControlsHudAppearancePresenter::Initialize() {
    _settingsChanged = _settings.OnControlsSettingsChangedEvent.Subscribe([this](Engine::Sender) { ApplyIfChanged(); });
    // The event reports changes only, so the current values are applied once by hand.
    ApplyIfChanged();
}

void ControlsHudAppearancePresenter::ApplyIfChanged() {
    const float opacity = _settings.HudOpacity();
    const float scale = _settings.HudScale();
    // The flag forces the first call through, even if the settings equal the zeros that the
    // applied values start from.
    if (_isApplied && Engine::Approximately(opacity, _appliedOpacity) && Engine::Approximately(scale, _appliedScale)) {
        return;
    }
    _isApplied = true;
    _appliedOpacity = opacity;
    _appliedScale = scale;
    _view.Apply(opacity, scale);
}

}
