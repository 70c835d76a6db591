#pragma once

#include <span>

#include "engine/core/random.h"
#include "game/menu/inventory/inventory_item.h"

namespace Orvandel {

class DetectionItem;

// One weighted draw. The share of a rarity that the container lacks passes to the next listed one that it has, and
// when there is none the draw is uniform.
const ItemInfo& GetRandomItemByRarity(std::span<const ItemInfo* const> contents,
                                      std::span<const RarityProbability> rarityProbabilities, Engine::Random& random);

// How far a strip has gone, in canvas units, `seconds` into its spin. It depends on the time alone, so that the strip
// stops in one place however the frames fall.
double TravelAfter(const RouletteSettings& settings, float seconds);

// The strip that decides a prize: whichever cell stops under the marker wins.
class RouletteCase final : public Engine::Component {
public:
    static constexpr int CELL_COUNT = 9;
    static constexpr float ITEM_WIDTH = 320;
    static constexpr float ITEM_HEIGHT = 372;
    static constexpr float SPACING = 10;
    static constexpr float PITCH = ITEM_WIDTH + SPACING;

    Engine::Event<const ItemPtr&> OnItemDetermined;
    Engine::Event<> OnSpinComplete;

    // Centred in `parent`, and wider than most screens.
    static RouletteCase& Build(Widget parent);
    void Construct(GameCaseDataConfig& catalog) { _catalog = &catalog; }

    // Refused for an empty container, and during a spin.
    void StartSpin(const ICaseInfo& caseInfo) { PrepareSpin(caseInfo.itemInfos(), _catalog->caseRarityProbabilities); }
    void StartSpin(const IBoxInfo& boxInfo) { PrepareSpin(boxInfo.itemInfos(), _catalog->boxRarityProbabilities); }
    bool IsSpinning() const { return _isSpinning; }

    // A spin that is cut short, as by quitting the game, still pays: its container is already spent. It pays the cell
    // on which the strip would have stopped, so that quitting cannot pick the prize.
    void CutShort();
    void OnDisable() override { CutShort(); }

private:
    void PrepareSpin(std::span<const ItemInfo* const> items, std::span<const RarityProbability> probabilities);
    void CreateItemsPanel();
    void CreatePreItemCell();
    void Redraw(UI_InventoryItem& cell);
    Engine::Routine Spin(int spin);
    void MoveTo(double travel);
    void FollowMarker(float seconds);
    UI_InventoryItem& CellUnderMarker() const;
    void DetermineOutcome();

    const GameCaseDataConfig* _catalog = nullptr;
    Engine::UiRect* _itemsPanel = nullptr;
    Engine::Object* _placeholders = nullptr;
    std::vector<UI_InventoryItem*> _cells;
    DetectionItem* _marker = nullptr;

    std::span<const ItemInfo* const> _currentItemInfos;
    std::span<const RarityProbability> _rarityProbabilities;
    // The spin's own, so that nothing else that draws in the meantime can change the cells that enter.
    Engine::Random _random;
    float _spinTime = 0;
    int _spin = 0;
    bool _isSpinning = false;
};

}
