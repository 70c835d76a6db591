/*
 * Splits the boost button into a view that only sets images and a presenter that decides when to
 * do so. The presenter knows the view through an interface, so it can run against another
 * implementation. It must be initialized before it reacts to events, and disposing it ends the
 * subscription. Note that `_charge` is the fill image in the view but the service in the
 * presenter.
 */
#pragma once

#include <optional>

#include "engine/assets/texture.h"
#include "engine/ui/image.h"
#include "game/player/boost/boost_charge_service.h"

namespace Orvandel::Games::Player::Input {

// The presenter calls `SetIcon` and `SetCharge` only while a boost is equipped.
class IBoostButtonView {
public:
    virtual ~IBoostButtonView() = default;

    virtual void SetVisible(bool isVisible) = 0;
    virtual void SetIcon(const Engine::Sprite* icon) = 0;
    virtual void SetCharge(float charge, bool isReady) = 0;
};

// The looks of the touch HUD's boost button; pressing it is ordinary touch input.
class BoostButtonView : public Engine::Component, public IBoostButtonView {
public:
    static constexpr float COOLDOWN_SHADE = 0.78f;
    static constexpr float COOLDOWN_ALPHA = 0.5f;

    BoostButtonView(Engine::Image& background, Engine::Image& icon, Engine::Image& charge)
        : _background(background), _icon(icon), _charge(charge), _readyColor(background.color) {}

    void SetVisible(bool isVisible) override;
    void SetIcon(const Engine::Sprite* icon) override { _icon.sprite = icon; }
    void SetCharge(float charge, bool isReady) override;

private:
    Engine::Image& _background;
    Engine::Image& _icon;
    Engine::Image& _charge;
    // Taken from the background once, at construction, so the image must already have its normal
    // colour by then.
    Engine::Color _readyColor;
};

class BoostButtonPresenter final : public Engine::IInitializable, public Engine::ITickable, public Engine::IDisposable {
public:
    BoostButtonPresenter(IBoostButtonView& view, Boost::BoostChargeService& charge) : _view(view), _charge(charge) {}

    void Initialize() override;
    void Tick() override { ShowChargeIfChanged(); }
    // The handler captures `this`, so the subscription must not outlive the presenter.
    void Dispose() override { _chargeChanged.Reset(); }

private:
    void Render();
    void ShowChargeIfChanged();

    IBoostButtonView& _view;
    Boost::BoostChargeService& _charge;
    // Empty until the first charge is shown, which forces that first draw.
    std::optional<float> _shownCharge;
    bool _isShownReady = false;
    Engine::Subscription _chargeChanged;
};

}
