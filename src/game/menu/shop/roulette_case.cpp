/*
 * Draws a random prize by moving a strip of cells past a fixed marker. PrepareSpin stores the
 * contents, fills the strip and starts Spin, which turns the elapsed time into a distance each
 * frame; MoveTo then wraps the cells that leave on the left and redraws them. Once the time is up,
 * DetermineOutcome takes the cell nearest the marker as the prize and raises the events. CutShort
 * covers the same distance in one move, so the frame rate doesn't decide the prize.
 */
#include "game/menu/shop/roulette_case.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "game/menu/shop/strip_marker.h"

namespace Orvandel {

using namespace Engine;

namespace {

// One cell is always on its way round, so the window is a cell shorter than the strip.
constexpr float WINDOW_WIDTH = (RouletteCase::CELL_COUNT - 1) * RouletteCase::PITCH;
// Puts the middle cell's centre under the marker.
constexpr float REST_X = -RouletteCase::ITEM_WIDTH / 2;
constexpr float BAND_MARGIN = 20;
constexpr float UNMARKED_SCALE = 0.92f;
// Growing from 0.92 to full size takes about 0.09 seconds.
constexpr float SCALE_PER_SECOND = 0.9f;
constexpr float MARKER_SIZE = 64;

Widget PlaceCell(Widget cell, int index) {
    cell.GetObject().SetLocalScale({UNMARKED_SCALE, UNMARKED_SCALE, 1});
    // Together with REST_X this puts cell i at i pitches from the window's left edge. With seven
    // cells the window is six pitches wide, its middle lies at three, and cell 3 rests there.
    const float center = static_cast<float>(index) * RouletteCase::PITCH + RouletteCase::ITEM_WIDTH / 2;
    return cell.Size(RouletteCase::ITEM_WIDTH, RouletteCase::ITEM_HEIGHT)
        .At(Anchor::LEFT, center)
        .Pivot(Anchor::CENTER);
}

// The items and the placeholders share this offset, so that swapping one panel for the other
// doesn't shift the cells.
Widget BuildPanel(Widget window, std::string name) {
    return window.Child(std::move(name)).Size(0).At(Anchor::LEFT, REST_X);
}

}

// Draws a rarity by weight first and then one of its items, each equally likely. The weights
// needn't add up to 1, since the roll runs over their total: with 70, 20 and 10, a roll of 75
// passes the first and takes the second.
const ItemInfo& GetRandomItemByRarity(std::span<const ItemInfo* const> contents,
                                      std::span<const RarityProbability> rarityProbabilities, Random& random) {
    float total = 0;
    for (const RarityProbability& entry : rarityProbabilities) total += entry.probability;
    const float roll = random.Range(0.0f, total);

    float sum = 0;
    for (const RarityProbability& entry : rarityProbabilities) {
        sum += entry.probability;
        const auto count = static_cast<int>(std::ranges::count(contents, entry.rarity, &ItemInfo::typeRare));
        // A rarity without items hands its share to the next one in the list that has some,
        // because the roll stays below every later sum.
        if (roll > sum || count == 0) continue;
        // Counts down on matching items alone: with three matches, a draw of 1 returns the second.
        int skipped = random.Range(0, count);
        for (const ItemInfo* info : contents) {
            if (info->typeRare() == entry.rarity && skipped-- == 0) return *info;
        }
    }
    // Reached when no rarity from the rolled one onwards has items; the choice is then even over
    // the whole contents, which must not be empty.
    return *contents[static_cast<size_t>(random.Range(0, static_cast<int>(contents.size())))];
}

// The distance is the area under the speed curve up to this moment, not a sum of frame steps. A
// speed of 1000 over 5 seconds with a flat curve of 1 gives 2500 at half time. The share stops at
// 1, so a late frame can't overshoot.
double TravelAfter(const RouletteSettings& settings, float seconds) {
    const double share = std::min(seconds / settings.spinDuration, 1.0f);
    return double{settings.initialSpeed} * settings.spinDuration * settings.speedCurve.Integral(0, share);
}

void RouletteCase::PrepareSpin(std::span<const ItemInfo* const> items,
                               std::span<const RarityProbability> probabilities) {
    // A call during a spin is ignored, so the contents can't change under a moving strip.
    if (items.empty() || _isSpinning) return;
    _currentItemInfos = items;
    _rarityProbabilities = probabilities;
    _isSpinning = true;
    _spinTime = 0;
    // The spin gets a generator of its own, so that other draws from the shared one can't alter
    // its cells once it has begun.
    _random = GetRandom().Split();
    CreateItemsPanel();
    // The number tells this routine from one of an earlier spin that was cut short and may still
    // be waiting for its next frame.
    StartRoutine(Spin(++_spin));
}

void RouletteCase::CreateItemsPanel() {
    GetScene().Build([this] {
        while (_cells.size() < CELL_COUNT) {
            _cells.push_back(&UI_InventoryItem::Build(*_itemsPanel, "RouletteCell", UI_InventoryItem::Use::Display));
        }
    });
    for (int index = 0; UI_InventoryItem * cell : _cells) {
        // The cells are reused, and an earlier spin has wrapped them to the right, so each goes
        // back to its slot.
        PlaceCell(cell->GetRect(), index++);
        Redraw(*cell);
    }
    _itemsPanel->anchoredPosition.x = REST_X;
    _itemsPanel->GetObject().SetActive(true);
    _placeholders->SetActive(false);
    _marker->cell = &CellUnderMarker();
}

void RouletteCase::Redraw(UI_InventoryItem& cell) {
    cell.Refresh(std::make_shared<Item>(GetRandomItemByRarity(_currentItemInfos, _rarityProbabilities, _random)));
}

Routine RouletteCase::Spin(int spin) {
    const RouletteSettings& settings = _catalog->roulette;
    // A spin cut short has paid already, and a later one steps itself.
    while (_isSpinning && spin == _spin) {
        // Tested before the move, so the final position stays for a frame before the prize is
        // settled.
        if (_spinTime >= settings.spinDuration) {
            DetermineOutcome();
            co_return;
        }
        const float seconds = GetClock().DeltaTime();
        _spinTime += seconds;
        MoveTo(TravelAfter(settings, _spinTime));
        FollowMarker(seconds);
        co_await NextFrame{};
    }
}

// Cells wrap in the order in which they leave, leftmost first, so that one long move draws what many short ones would.
void RouletteCase::MoveTo(double travel) {
    const float panelX = _itemsPanel->anchoredPosition.x = static_cast<float>(REST_X - travel);
    const auto left = [](const UI_InventoryItem* cell) { return cell->GetRect().anchoredPosition.x; };
    for (;;) {
        UI_InventoryItem& leftmost = **std::ranges::min_element(_cells, {}, left);
        float& center = leftmost.GetRect().anchoredPosition.x;
        if (center + panelX >= -ITEM_WIDTH / 2) return;
        // A jump by the whole strip lands one pitch past the rightmost cell: with seven cells 200
        // apart, a centre at 100 goes to 1500, next to the one at 1300.
        center += PITCH * CELL_COUNT;
        Redraw(leftmost);
    }
}

// The cell that would win now stands out.
void RouletteCase::FollowMarker(float seconds) {
    UI_InventoryItem* marked = &CellUnderMarker();
    _marker->Enter(*marked);
    for (UI_InventoryItem* cell : _cells) {
        const float scale = MoveTowards(cell->GetObject().LocalScale().x, cell == marked ? 1 : UNMARKED_SCALE,
                                        SCALE_PER_SECOND * seconds);
        cell->GetObject().SetLocalScale({scale, scale, 1});
        cell->Card().SetLit(cell == marked);
    }
}

UI_InventoryItem& RouletteCase::CellUnderMarker() const {
    // Cell positions are relative to the panel, so its offset is added before they are compared
    // with the window's middle. On a tie the earlier cell in _cells wins.
    return *std::ranges::min(_cells, {}, [this](const UI_InventoryItem* cell) {
        return std::abs(cell->GetRect().anchoredPosition.x + _itemsPanel->anchoredPosition.x - WINDOW_WIDTH / 2);
    });
}

void RouletteCase::DetermineOutcome() {
    // Cleared before the events, so that a CutShort called by a listener returns at once and
    // doesn't settle the spin twice.
    _isSpinning = false;
    const UI_InventoryItem& winner = CellUnderMarker();
    // The prize is an Item of its own, separate from the one the cell displays.
    const ItemPtr prize = std::make_shared<Item>(winner.item()->info());
    Log::Info("Выпавший предмет: {}", winner.GetObject().Name());
    Log::Info("{}", prize->info().title());
    OnItemDetermined.Raise(prize);
    OnSpinComplete.Raise();
    CreatePreItemCell();
}

void RouletteCase::CreatePreItemCell() {
    _itemsPanel->GetObject().SetActive(false);
    _placeholders->SetActive(true);
}

// The rest of the curve at once: the cells that would have entered are drawn as they would have been.
void RouletteCase::CutShort() {
    if (!_isSpinning) return;
    // The highlight isn't moved along, as the outcome is read from the cells' positions alone.
    MoveTo(TravelAfter(_catalog->roulette, _catalog->roulette.spinDuration));
    DetermineOutcome();
}

RouletteCase& RouletteCase::Build(Widget parent) {
    const auto band = UiKit::Box(parent, Theme::SIDEBAR.WithAlpha(0.8f), "Roulette");
    band.Size(WINDOW_WIDTH, ITEM_HEIGHT + 2 * BAND_MARGIN);
    auto& roulette = band.Add<RouletteCase>();
    band.Add<ScrollPanelItems>();
    UiKit::Box(band, Theme::BUTTON).DockTop(3);
    UiKit::Box(band, Theme::BUTTON).DockBottom(3);

    const Widget window = band.Child("Window").Fill().Clipped();
    roulette._itemsPanel = BuildPanel(window, "Items").Hidden();
    const Widget placeholders = BuildPanel(window, "Placeholders");
    roulette._placeholders = &placeholders.GetObject();
    for (int index = 0; index < CELL_COUNT; ++index) {
        const CardParts card = UiKit::Card(placeholders, "Placeholder");
        card.accent.Tint(Theme::BUTTON);
        UiKit::Display(PlaceCell(card.face, index), "?").FontSize(168).Tint(Theme::BUTTON);
    }

    const Widget marker = band.Child("Marker").Size(MARKER_SIZE, band.GetRect().sizeDelta.y);
    roulette._marker = &marker.Add<DetectionItem>();
    UiKit::Box(marker, Theme::ACTION.WithAlpha(0.85f)).Size(4, ITEM_HEIGHT + BAND_MARGIN);
    UiKit::Picture(marker, "ui/marker").Size(MARKER_SIZE).At(Anchor::TOP, 0, BAND_MARGIN);
    // The lower arrow is the upper one mirrored by a negative scale, which needs a central pivot
    // to flip in place. Its centre therefore sits 32 - 20 = 12 above the band's bottom edge, which
    // leaves 20 hanging out below.
    const auto lower = UiKit::Picture(marker, "ui/marker").Size(MARKER_SIZE);
    lower.At(Anchor::BOTTOM, 0, MARKER_SIZE / 2 - BAND_MARGIN)
        .Pivot(Anchor::CENTER)
        .GetObject()
        .SetLocalScale({1, -1, 1});
    return roulette;
}

}
