/*
 * Carries one spin through the states Idle, Holding and Spinning. The press pays and fixes the
 * sector and both target angles, OnUpdate winds the wheel back, and the release starts one tween
 * for the wheel and one for the arrow. The end of the wheel's tween calls Finish, which gives the
 * prize. As the result is settled at the press, CutShort can jump to the same targets from either
 * busy state and give the same prize.
 */
#include "game/menu/wheel/scrolling_spin.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "game/data/inventory/inventory_manager.h"
#include "game/data/wallet/balance_manager.h"
#include "game/menu/navigation/switcher_manager.h"
#include "game/menu/prize/win_item.h"

namespace Orvandel {

using namespace Engine;

namespace {

constexpr float WIND_UP_SAVING = 0.2f;   // the share of the durations that a full wind-up takes off
constexpr double LEAST_TICK_GAP = 0.05;  // seconds; faster ticks blur into a buzz

// Rounding puts the change of the count half a sector away from each sector's centre, where two
// sectors meet.
int SpokesPassed(float angle) {
    return RoundToInt(angle / 360 * WheelConfig::SECTOR_COUNT);
}

}

void ScrollingSpin::Construct(InventoryManager& inventory, BalanceManager& balance) {
    _inventory = &inventory;
    _balance = &balance;
}

void ScrollingSpin::OnPointerDown(const PointerData&) {
    if (IsBusy() || !ButtonSpin->IsInteractable()) return;
    if (spinDataManager->GetEnebleSectors().empty()) return UiKit::PlaySound(GetWorld(), "deny");
    // Taken before TryPay, which may already save a claimed free spin. A refused payment must
    // release it, since no Finish will follow.
    _spinHold = GetWorld().Get<Files>().Hold([this] { CutShort(); });
    if (!TryPay()) {
        _spinHold.Release();
        return UiKit::PlaySound(GetWorld(), "deny");
    }
    _state = State::Holding;
    _holdAngle = 0;
    // Drops the whole turns left by earlier spins without moving the picture: 1500 becomes 60.
    _initialWheelZ = _wheelZ = Repeat(_wheelZ, 360);
    CanvasGroup->interactable = false;
    // The arrow's tween may outlast the wheel's, and would go on turning the arrow during the new
    // hold.
    GetTweens().Kill(*this);
    ChooseTargets();
}

bool ScrollingSpin::TryPay() {
    if (spinDataManager->IsNextSpinFree()) {
        spinDataManager->ClaimReward();
        return true;
    }
    if (_balance->TryRemoveGold(this, spinDataManager->GetPriceSpin())) return true;
    Log::Info("Not enough gold");
    SwitcherManager::ShowDialog(*adsMenu);
    return false;
}

void ScrollingSpin::ChooseTargets() {
    const auto& sectors = spinDataManager->GetEnebleSectors();
    std::vector<TypeRare> rarities;
    rarities.reserve(sectors.size());
    for (const UI_SectroData* sector : sectors) rarities.push_back(sector->prize.typeRare);
    // The rarities stand in the order of the sectors, so the chosen index fits both lists. The
    // list is not empty, as OnPointerDown has checked.
    _sector = sectors[WheelRules::ChooseSector(rarities, GetRandom().Value())];
    const int steps = GetRandom().Range(0, WheelRules::REST_POSITIONS);
    Log::Info("Random steps: {} - Angle: {}", steps, steps * WheelRules::REST_STEP);
    _targets = WheelRules::TargetsFor(_sector->angleCenterSector, steps, coutSpin, coutArrow);
    TurnArrow(-_sector->angleCenterSector);
}

void ScrollingSpin::OnUpdate() {
    if (_state != State::Holding) return;
    _holdAngle = std::min(_holdAngle + holdSpeed * GetClock().DeltaTime(), maxHoldAngle);
    // The arrow mirrors the wheel: from 90 degrees, a hold of 30 puts the wheel at 60 and the
    // arrow at -60.
    TurnWheel(_initialWheelZ - _holdAngle);
    TurnArrow(_holdAngle - _initialWheelZ);
}

void ScrollingSpin::ReleaseAndSpin() {
    if (_state != State::Holding) return;
    _state = State::Spinning;
    ButtonSpin->interactable = false;
    // A hold of 60 out of 120 degrees gives 0.9, so a wheel time of 4 seconds becomes 3.6.
    const float share = 1 - WIND_UP_SAVING * _holdAngle / maxHoldAngle;
    // The start angle is copied, because TurnWheel overwrites the member at each step.
    const auto wheel = [this, from = _wheelZ](float t) { TurnWheel(Lerp(from, _targets.wheel, t)); };
    const auto arrow = [this, from = _arrowZ](float t) { TurnArrow(Lerp(from, _targets.arrow, t)); };
    GetTweens().Run(*this, spinArrowDuration * share, arrow).SetEase(Ease::OutQuad);
    GetTweens().Run(*this, spinDuration * share, wheel).SetEase(Ease::InOutSine).OnComplete([this] { Finish(); });
}

void ScrollingSpin::CutShort() {
    if (!IsBusy()) return;
    GetTweens().Kill(*this);
    TurnWheel(_targets.wheel);
    TurnArrow(_targets.arrow);
    Finish();
}

void ScrollingSpin::Finish() {
    // The step ends here however this is left: a listener that fails must not keep every later save off the disk.
    const CommitHold spin = std::move(_spinHold);
    // Idle before the prize goes out, so that a CutShort set off by what follows returns at once
    // and does not give it twice.
    _state = State::Idle;
    CanvasGroup->interactable = ButtonSpin->interactable = true;
    _sector->OnClick();
    AddReward();
}

void ScrollingSpin::AddReward() {
    const WheelSector& prize = _sector->prize;
    const Sprite* fon = spinDataManager->config->FonItem;
    if (prize.itemInfo) {
        // The panel offers to sell only what is already owned.
        const ItemPtr item = std::make_shared<Item>(*prize.itemInfo);
        _inventory->TryAddItem(this, item);
        winItem->Refresh(item, nullptr, fon);
    } else {
        _balance->TryAddGold(this, prize.gold);
        winItem->RefreshGold(prize.gold, prize.typeRare, fon);
        UiKit::PlaySound(GetWorld(), "wheel-win");
    }
    winItem->Celebrate();
}

void ScrollingSpin::TurnWheel(float angle) {
    const double now = GetClock().UnscaledNow();
    // Compares with the previous angle, so the member may change only afterwards. A step across
    // several spokes makes one tick.
    if (SpokesPassed(angle) != SpokesPassed(_wheelZ) && now >= _nextTickTime) {
        _nextTickTime = now + LEAST_TICK_GAP;
        UiKit::PlaySound(GetWorld(), "wheel-tick");
    }
    _wheelZ = angle;
    SpinUI->SetLocalRotation(Euler(0, 0, angle));
}

void ScrollingSpin::TurnArrow(float angle) {
    _arrowZ = angle;
    ArrowUI->SetLocalRotation(Euler(0, 0, angle));
}

}
