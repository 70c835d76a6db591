/*
 * Builds the frame rate overlay and connects its view to the presenter, which sets the initial
 * visibility from the saved setting. The number is worked out afresh on each update, without
 * averaging.
 */
#include "game/app/settings/fps_counter.h"

#include "engine/core/clock.h"
#include "game/app/ui/overlay_order.h"
#include "game/app/ui/ui_kit.h"

namespace Orvandel {

void FPS_Counter::OnUpdate() {
    // Unscaled time keeps the figure true when game time is slowed or paused.
    const float seconds = GetClock().UnscaledDeltaTime();
    // A zero delta would divide by zero, so the old text stays. A delta of 0.02 s shows 50 FPS.
    if (seconds > 0) _text.Format("{:.0f} FPS", 1 / seconds);
}

}

namespace Orvandel::UI::Settings {

bool FpsCounterPresenter::TryAttach(IFpsCounterView* view) {
    // Attaching the same view again is allowed and refreshes its visibility.
    if (!view || (_view && _view != view)) return false;
    _view = view;
    view->SetVisible(_setting.IsEnabled());
    return true;
}

void FpsCounterPresenter::Detach(const IFpsCounterView* view) {
    if (view == _view) _view = nullptr;
}

void FpsCounterView::Construct(FpsCounterPresenter& presenter) {
    IgnoreTouches();
    _presenter = &presenter;
    presenter.TryAttach(this);
}

void FpsCounterView::IgnoreTouches() {
    // Inactive children are included, since they could start blocking touches once shown.
    for (auto* rect : GetObject().GetAllInChildren<Engine::UiRect>(Engine::Search::IncludeInactive)) {
        rect->blocksPointer = false;
    }
}

FpsCounterView& BuildFpsCounter(Engine::Object& object) {
    const Widget root = UiKit::Canvas(object, OverlayOrder::FPS_COUNTER);
    const auto text = UiKit::Caption(UiKit::SafeArea(root)).Tint(Theme::GOOD).Outlined();
    text.At(Anchor::TOP_RIGHT, -Theme::GAP, -4)->style.evenDigits = true;
    root.Add<FPS_Counter>(*text);
    return root.Add<FpsCounterView>();
}

}
