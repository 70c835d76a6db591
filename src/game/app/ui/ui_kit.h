#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/grid_layout.h"
#include "engine/ui/input_field.h"
#include "engine/ui/progress_bar.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "game/app/ui/choice.h"
#include "game/app/ui/widget.h"

namespace Orvandel {

enum class Currency { Gold, Silver };

using ImageWidget = WidgetOf<Engine::Image>;
using TextWidget = WidgetOf<Engine::Text>;
using ButtonWidget = WidgetOf<Engine::Button>;

struct DialogParts {
    WidgetOf<Engine::CanvasGroup> root;  // dims and blocks its parent; starts inactive
    ImageWidget panel;                   // as tall as its content
    TextWidget title;
    Widget body;     // a column
    Widget actions;  // a row; buttons added to it share its width
};

struct CardParts {
    ImageWidget face;
    ImageWidget accent;  // the bar along the bottom; the card glows in its colour
};

struct SliderRowParts {
    Widget root;
    TextWidget label;
    WidgetOf<Engine::Slider> slider;
    TextWidget value;
};

struct ChoiceRowParts {
    Widget root;
    TextWidget label;
    WidgetOf<Choice> choice;
};

template <class Layout>
struct ScrollParts {
    WidgetOf<Engine::ScrollView> root;  // place this; it fills its parent until told otherwise
    WidgetOf<Layout> content;           // the parent of the cells or rows
};

// The game's widgets in the game's theme. It holds no state: `UiKit::Label(...)` and `kit.Label(...)` are the same.
// Icons are named without their folder: "close" is the sprite icons/close.
class UiKit {
public:
    // Roots. A higher order is nearer.
    static WidgetOf<Engine::Canvas> Canvas(Engine::Scene& scene, std::string name, int sortOrder = 0);
    static WidgetOf<Engine::Canvas> Canvas(Engine::Object& object, int sortOrder = 0);
    // These three fill their parent. A backdrop is the opaque ground with its violet glow, and blocks the pointer.
    static Widget SafeArea(Widget parent);
    static WidgetOf<Engine::CanvasGroup> Group(Widget parent, std::string name);
    static ImageWidget Backdrop(Widget parent, std::string name = "Backdrop");

    // Invisible containers as tall as their content, and the gap that pushes its neighbours apart.
    static Widget Row(Widget parent, float spacing = Theme::GAP);
    static Widget Column(Widget parent, float spacing = Theme::GAP);
    static Widget Spacer(Widget parent);

    // Surfaces. A box is a plain rectangle that lets the pointer through; a panel is rounded and stops it.
    static ImageWidget Box(Widget parent, Engine::Color color, std::string name = "Box");
    static ImageWidget Panel(Widget parent, std::string name = "Panel");
    static CardParts Card(Widget parent, std::string name);
    // A soft shadow under what is added to `parent` after it.
    static ImageWidget Shadow(Widget parent);

    // Pictures keep their proportions, and draw nothing while they have no sprite.
    static ImageWidget Picture(Widget parent, const Engine::Sprite* sprite = nullptr);
    static ImageWidget Picture(Widget parent, std::string_view assetName);
    static ImageWidget Icon(Widget parent, std::string_view icon, float size = Theme::ICON_SIZE);
    // A tick on a green disc.
    static ImageWidget CheckMark(Widget parent, float size);

    // Texts, from the largest. A hint is muted and wraps.
    static TextWidget Text(Widget parent, std::string_view text, const Engine::TextStyle& style);
    static TextWidget Display(Widget parent, std::string_view text = {});
    static TextWidget Title(Widget parent, std::string_view text = {});
    static TextWidget Heading(Widget parent, std::string_view text = {});
    static TextWidget Number(Widget parent, std::string_view text = {});
    static TextWidget Label(Widget parent, std::string_view text = {});
    static TextWidget Hint(Widget parent, std::string_view text = {});
    static TextWidget Caption(Widget parent, std::string_view text = {});

    // These two place the whole row or pill, and convert to its text. A badge hides while its text is empty.
    static TextWidget Price(Widget parent, Currency currency, std::string_view amount = {});
    static TextWidget Badge(Widget parent, std::string_view text = {}, Engine::Color color = Theme::DANGER);

    // Buttons. Show one primary, yellow button at a time.
    static ButtonWidget Button(Widget parent, std::string_view caption);
    static ButtonWidget PrimaryButton(Widget parent, std::string_view caption);
    static ButtonWidget DangerButton(Widget parent, std::string_view caption);
    static ButtonWidget IconButton(Widget parent, std::string_view icon);
    template <class Owner, class Method>
    static ButtonWidget Button(Widget parent, std::string_view caption, Owner& owner, Method method) {
        return Button(parent, caption).OnClick(owner, method);
    }
    template <class Owner, class Method>
    static ButtonWidget PrimaryButton(Widget parent, std::string_view caption, Owner& owner, Method method) {
        return PrimaryButton(parent, caption).OnClick(owner, method);
    }
    // Makes a button of any widget, such as a card. `sound` is under sounds/ui; empty for none.
    static ButtonWidget Clickable(Widget widget, std::string_view sound = "click");
    static TextWidget CaptionOf(ButtonWidget button);
    // Puts an icon before the caption, in the caption's colour; coins keep their own.
    static ButtonWidget WithIcon(ButtonWidget button, std::string_view icon);

    // Controls.
    static WidgetOf<Engine::ProgressBar> ProgressBar(Widget parent, Engine::Color color = Theme::GOOD);
    static WidgetOf<Engine::Slider> Slider(Widget parent);
    static WidgetOf<Choice> Tabs(Widget parent, const std::vector<std::string>& captions);
    static void AddOption(Choice& choice, std::string_view caption);
    static WidgetOf<Engine::InputField> InputField(Widget parent, std::string_view placeholder,
                                                   std::string_view icon = {});
    static SliderRowParts SliderRow(Widget parent, std::string_view label = {});
    static ChoiceRowParts ChoiceRow(Widget parent, std::string_view label, const std::vector<std::string>& options);

    // Scrolling. Grid cells grow from `cellSize`, in proportion, to fill each row. The scrollbar hangs in the margin
    // just outside the right (or bottom) edge, so leave WIDE_GAP there.
    static ScrollParts<Engine::GridLayout> ScrollGrid(Widget parent, Engine::Vec2 cellSize);
    static ScrollParts<Engine::VirtualGrid> VirtualScrollGrid(Widget parent, Engine::Vec2 cellSize);
    static ScrollParts<Engine::StackLayout> ScrollColumn(Widget parent, float spacing = Theme::GAP);
    static ScrollParts<Engine::StackLayout> ScrollRow(Widget parent, float spacing = Theme::GAP);

    static DialogParts Dialog(Widget parent, std::string name, std::string_view title, float width = 720);
    // A centred column that says why a list is empty and what to do next; a button may be added to it.
    static Widget EmptyState(Widget parent, std::string_view icon, std::string_view title, std::string_view hint);

    // `sound` is under sounds/ui. It is heard through a pause.
    static void PlaySound(Engine::World& world, std::string_view sound);
};

}
