/*
 * Draws two ring charts, one for box drops and one for case drops, with a legend and a total for
 * each. `BuildChart` makes one slice and one count per rarity, and `Draw` later fills them by
 * position. The order of rarities in the drop counts must therefore match the order in which the
 * slices were built.
 */
#include "game/menu/statistics/rarity_charts.h"

#include <numeric>

namespace Orvandel {

using namespace Engine;

namespace {

using Chart = UI_ItemsStatistic::Chart;

constexpr float RING_SIZE = 196;
constexpr float RING_WIDTH = 32;

ImageWidget BuildRing(Widget parent, Color color) {
    // The box itself is transparent and just its thick border is visible, which makes the ring.
    return UiKit::Box(parent, color.WithAlpha(0), "Ring").Size(RING_SIZE).Rounded().Border(color, RING_WIDTH);
}

Chart BuildChart(Widget parent, std::string_view title, TypeRare lowest, const GameCaseDataConfig& catalog) {
    const auto panel = UiKit::Panel(parent, "Chart").Flex().Column(8, Theme::WIDE_GAP);
    UiKit::Heading(panel, title).FontSize(32);
    const Widget row = panel.Child("Row").Flex().Row(20).Along(Align::Center);
    const auto ring = BuildRing(row, Theme::RAISED);
    const Widget legend = UiKit::Column(row, 6).Flex();

    Chart chart;
    // Slice 0 is the lowest rarity that the container drops, not the first of the enum. Boxes
    // start at `camon` and cases at `rar`, and both run up to and including `arcane`.
    for (int index = static_cast<int>(lowest); index <= static_cast<int>(TypeRare::arcane); ++index) {
        const auto rarity = static_cast<TypeRare>(index);
        Image* slice = chart.slices.emplace_back(BuildRing(ring, catalog.ColorOf(rarity)));
        slice->fill = ImageFill::Clockwise;
        slice->fillAmount = 0;

        const Widget line = UiKit::Row(legend, 8);
        UiKit::Box(line, catalog.ColorOf(rarity)).Rounded().Size(14);
        UiKit::Caption(line, NameOf(rarity)).Width(116);
        chart.counts.push_back(UiKit::Caption(line, "0").Tint(Theme::TEXT).Flex());
        chart.counts.back()->style.minSize = 14;
    }
    chart.total = UiKit::Title(ring, "0").Size(112, 72).Centered();
    chart.total->style.minSize = Theme::CAPTION.size;
    return chart;
}

void Draw(const Chart& chart, std::span<const int> drops) {
    // The `0LL` makes the sum run in `long long`, so large counts do not overflow `int`.
    const long long total = std::accumulate(drops.begin(), drops.end(), 0LL);
    // Without drops there is nothing to divide by, so the chart is left as it stands.
    if (total == 0) return;
    chart.total->Format("{}", total);
    float running = 0;
    for (size_t index = 0; index < drops.size(); ++index) {
        const float share = static_cast<float>(drops[index]) / static_cast<float>(total);
        chart.slices[index]->fillAmount = share;
        // Each slice starts where the one before it ended. Drops of 2, 1 and 1 give shares of 0.5,
        // 0.25 and 0.25, which start at 0, 180 and 270 degrees.
        chart.slices[index]->fillStart = 360 * running;
        chart.counts[index]->Format("{}", drops[index]);
        running += share;
    }
}

}

UI_ItemsStatistic& UI_ItemsStatistic::Build(Widget row, const GameCaseDataConfig& catalog) {
    auto& charts = row.Add<UI_ItemsStatistic>();
    charts.boxes = BuildChart(row, "Выпало из боксов", TypeRare::camon, catalog);
    charts.cases = BuildChart(row, "Выпало из кейсов", TypeRare::rar, catalog);
    return charts;
}

void UI_ItemsStatistic::Refresh(const BoxDropCounts& boxDrops, const CaseDropCounts& caseDrops) {
    Draw(boxes, boxDrops);
    Draw(cases, caseDrops);
}

}
