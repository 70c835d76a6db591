#pragma once

#include "engine/storage/files.h"
#include "game/menu/wheel/spin_data_manager.h"

namespace Orvandel {

class BalanceManager;
class InventoryManager;
class WinItem;

// On the spin button. A press pays and chooses the sector, holding winds the wheel back, and letting go spins it.
class ScrollingSpin final : public Engine::Component, public Engine::IPressHandler, public Engine::IHoverHandler {
public:
    SpinDataManager* spinDataManager = nullptr;
    WinItem* winItem = nullptr;
    Engine::CanvasGroup* adsMenu = nullptr;  // shown when gold is lacking
    Engine::Object* SpinUI = nullptr;
    Engine::Object* ArrowUI = nullptr;
    Engine::Button* ButtonSpin = nullptr;
    Engine::CanvasGroup* CanvasGroup = nullptr;  // takes no input during a spin

    float maxHoldAngle = 120;     // degrees
    float holdSpeed = 360;        // degrees a second
    float spinDuration = 4;       // seconds; a full wind-up takes a fifth off both
    float spinArrowDuration = 2;  // seconds; longer than the wheel's, and the prize comes before the arrow rests
    int coutSpin = 4;             // full turns of the wheel
    int coutArrow = 3;            // half-turns of the arrow; an even number points away from the prize

    void Construct(InventoryManager& inventory, BalanceManager& balance);
    float WheelAngle() const { return _wheelZ; }
    bool IsBusy() const { return _state != State::Idle; }

    void OnPointerDown(const Engine::PointerData&) override;
    void OnPointerUp(const Engine::PointerData&) override { ReleaseAndSpin(); }
    void OnPointerExit(const Engine::PointerData&) override { ReleaseAndSpin(); }
    void OnUpdate() override;
    // A spin is paid for at the press, so leaving the page or the game ends it at once, with its prize.
    void CutShort();
    void OnDisable() override { CutShort(); }

private:
    enum class State { Idle, Holding, Spinning };

    bool TryPay();
    void ChooseTargets();
    void ReleaseAndSpin();
    void Finish();
    void AddReward();
    void TurnWheel(float angle);
    void TurnArrow(float angle);

    InventoryManager* _inventory = nullptr;
    BalanceManager* _balance = nullptr;

    State _state = State::Idle;
    UI_SectroData* _sector = nullptr;  // chosen at the press
    WheelRules::Targets _targets{};
    float _holdAngle = 0;
    float _initialWheelZ = 0;
    float _wheelZ = 0;
    float _arrowZ = 0;
    double _nextTickTime = 0;
    // From the payment to the prize, so that a kill during the spin leaves the spin unspent.
    Engine::CommitHold _spinHold;
};

}
