/*
 * Builds the interactive widgets: buttons, tabs, sliders, input fields, setting rows and scroll
 * views. The common pattern is to lay out boxes and texts, add the engine's component to the root,
 * and point its fields at the parts it works with. Clickable turns an existing widget into a
 * button, and both the ordinary buttons and the options of a tab strip go through it. A returned
 * handle pairs the root's rectangle with the component, so a caller can place the whole widget and
 * reach its behaviour through one value.
 */
#include "engine/audio/audio_system.h"
#include "engine/scene/world.h"
#include "game/app/ui/ui_kit.h"

namespace Orvandel {

using Engine::Align;
using Engine::Color;

namespace {

constexpr Color PRIMARY_TOP = Color::Hex(0xFFD54A);
constexpr Color PRIMARY_SHADE{1, 0.8f, 0.4f, 1};
constexpr Color DANGER_SHADE{0.85f, 0.7f, 0.75f, 1};
constexpr Color BRIGHT_HOVER{1, 1, 1, 0.22f};
constexpr float BUTTON_ICON_GAP = 12;
constexpr float BUTTON_ICON_SIZE = 36;
constexpr float BAR_WIDTH = 320;
constexpr float BAR_HEIGHT = 12;
constexpr float HANDLE_SIZE = 40;
constexpr float TAB_INSET = 6;
constexpr float FIELD_WIDTH = 480;
constexpr float CARET_WIDTH = 3;
constexpr float SELECTION_ALPHA = 0.35f;
constexpr float SETTING_HEIGHT = 88;
constexpr float SETTING_CONTROL_WIDTH = 560;
constexpr float SETTING_VALUE_WIDTH = 112;
constexpr float SCROLLBAR_GRIP = 24;
constexpr float SCROLLBAR_INSET = 8;

// The shared base of the captioned buttons. The caption is a child of the root, which is where
// CaptionOf looks for it when a button is restyled or given an icon.
ButtonWidget MakeButton(Widget parent, std::string_view caption, Color face, Color ink) {
    const auto root =
        UiKit::Box(parent, face, "Button").Rounded(Theme::CORNER).Height(Theme::CONTROL_HEIGHT).FitWidth();
    root.Row(BUTTON_ICON_GAP, {Theme::PADDING, 0}).Along(Align::Center);
    UiKit::Label(root, caption).Named("Caption").Tint(ink).Centered();
    return UiKit::Clickable(root);
}

// A control of normal height leaves (88 - 72) / 2 = 8 units above and below, and the right padding
// of GAP / 2 is the same 8, so the control sits evenly in the row's end.
Widget MakeSettingRow(Widget parent, std::string name) {
    return UiKit::Panel(parent, std::move(name))
        .Height(SETTING_HEIGHT)
        .Row(Theme::WIDE_GAP, {Theme::PADDING, 0, Theme::GAP / 2, 0});
}

// The root does not clip, so that the scrollbar can hang outside it.
WidgetOf<Engine::ScrollView> MakeScrollView(Widget parent, Engine::Axis axis) {
    const Widget root = parent.Child("Scroll").Fill();
    auto& view = root.Add<Engine::ScrollView>(axis);
    const Widget content = root.Child("Viewport").Fill().Clipped().Child("Content");
    // The track is a sibling of the clipped viewport; inside the viewport it would be cut off at
    // the edge it hangs over.
    const Widget track = root.Child("Scrollbar");
    const auto thumb = UiKit::Box(track, Theme::BUTTON, "Thumb").Rounded();
    if (axis == Engine::Axis::Vertical) {
        // The content is docked to the edge where scrolling starts and grows along the scroll axis
        // with its children. The other branch does the same sideways.
        content.DockTop(0).FitHeight();
        // The margin of -24 places the 24-unit track wholly outside the edge. Insets of 8 on both
        // sides then leave a thumb 24 - 16 = 8 units thick.
        track.DockRight(SCROLLBAR_GRIP, {0, 0, -SCROLLBAR_GRIP, 0});
        thumb.Fill({SCROLLBAR_INSET, 0});
    } else {
        content.DockLeft(0).FitWidth();
        track.DockBottom(SCROLLBAR_GRIP, {0, 0, 0, -SCROLLBAR_GRIP});
        thumb.Fill({0, SCROLLBAR_INSET});
    }
    view.content = content;
    auto& scrollbar = track.Add<Engine::Scrollbar>();
    scrollbar.view = &view;
    scrollbar.thumb = &thumb.GetRect();
    return {root.GetRect(), view};
}

template <class Grid>
ScrollParts<Grid> MakeScrollGrid(Widget parent, Engine::Vec2 cellSize) {
    const auto root = MakeScrollView(parent, Engine::Axis::Vertical);
    // The grid goes on the content object itself, so cells added to the returned content are laid
    // out and scrolled directly.
    auto& grid = root->content->GetObject().template Add<Grid>();
    grid.cellSize = cellSize;
    grid.spacing = Engine::Vec2(Theme::WIDE_GAP);
    grid.fillsWidth = true;
    return {root, {*root->content, grid}};
}

}

void UiKit::PlaySound(Engine::World& world, std::string_view sound) {
    world.Get<Engine::AudioSystem>().PlayUi(fmt::format("sounds/ui/{}", sound));
}

ButtonWidget UiKit::Clickable(Widget widget, std::string_view sound) {
    const ButtonWidget button(widget.GetRect(), widget.Add<Engine::Button>());
    // The widget's own image becomes the face. PrimaryButton and DangerButton tint through this
    // pointer, and Choice colours its options through it, so those need a widget with an image, as
    // Box makes.
    button->face = widget.GetObject().Get<Engine::Image>();
    if (sound.empty()) return button;
    // The name is copied into a string, because the handler runs long after the caller's view may
    // have expired. The world is held by reference and must outlive the button.
    return button.OnClick([&world = widget->GetWorld(), name = std::string(sound)] { PlaySound(world, name); });
}

ButtonWidget UiKit::Button(Widget parent, std::string_view caption) {
    return MakeButton(parent, caption, Theme::BUTTON, Theme::TEXT);
}

ButtonWidget UiKit::PrimaryButton(Widget parent, std::string_view caption) {
    const auto button = MakeButton(parent, caption, PRIMARY_TOP, Theme::ON_ACTION);
    button->face->bottomTint = PRIMARY_SHADE;
    button->hoverOverlay = BRIGHT_HOVER;
    CaptionOf(button)->style.weight = Engine::FontWeight::Black;
    return button;
}

ButtonWidget UiKit::DangerButton(Widget parent, std::string_view caption) {
    const auto button = MakeButton(parent, caption, Theme::DANGER, Theme::WHITE);
    button->face->bottomTint = DANGER_SHADE;
    button->hoverOverlay = BRIGHT_HOVER;
    return button;
}

ButtonWidget UiKit::IconButton(Widget parent, std::string_view icon) {
    const auto root = Box(parent, Theme::BUTTON, "IconButton").Rounded(Theme::CORNER).Size(Theme::CONTROL_HEIGHT);
    Icon(root, icon, BUTTON_ICON_SIZE).Tint(Theme::TEXT);
    return Clickable(root);
}

TextWidget UiKit::CaptionOf(ButtonWidget button) {
    // Inactive children are searched too, so a caption is found while its button is hidden. A
    // button made by IconButton has no text and ends in the exception.
    auto* caption = button.GetObject().GetInChildren<Engine::Text>(Engine::Search::IncludeInactive);
    if (!caption) throw std::logic_error("The button " + button.GetObject().Name() + " has no caption");
    return {caption->GetRect(), *caption};
}

ButtonWidget UiKit::WithIcon(ButtonWidget button, std::string_view icon) {
    const bool isCoin = icon == "gold" || icon == "silver";
    // White leaves a coin's own colours unchanged. The caption is looked up only for other icons,
    // so a coin can go on a button without one.
    const Color tint = isCoin ? Theme::WHITE : CaptionOf(button)->color;
    // The icon is created last, so it has to be moved to the front to stand before the caption.
    Icon(button, icon, BUTTON_ICON_SIZE).Tint(tint).GetObject().SetSiblingIndex(0);
    return button;
}

WidgetOf<Engine::ProgressBar> UiKit::ProgressBar(Widget parent, Color color) {
    const auto track = Box(parent, Theme::RAISED, "ProgressBar").Rounded().Size(BAR_WIDTH, BAR_HEIGHT);
    auto& bar = track.Add<Engine::ProgressBar>();
    bar.fill = Box(track, color, "Fill").Rounded().Get();
    return {track.GetRect(), bar};
}

WidgetOf<Engine::Slider> UiKit::Slider(Widget parent) {
    const Widget root = parent.Child("Slider").Size(BAR_WIDTH, Theme::CONTROL_HEIGHT);
    const auto track = Box(root, Theme::BUTTON, "Track").Rounded();
    // The track spans a line without height, so the vertical inset of -6 makes it 12 units thick.
    // The side inset is half a handle, 20 units, so a handle centred on either end of the track
    // still fits within the slider.
    track.Span(Anchor::LEFT, Anchor::RIGHT, {HANDLE_SIZE / 2, -BAR_HEIGHT / 2});
    auto& slider = root.Add<Engine::Slider>();
    slider.track = &track.GetRect();
    slider.fill = &Box(track, Theme::ACTION, "Fill").Rounded().GetRect();
    // Added after the fill, so that the handle is drawn over it.
    slider.face = Box(track, Theme::TEXT, "Handle").Rounded().Size(HANDLE_SIZE);
    slider.handle = &slider.face->GetRect();
    slider.hoverOverlay = Theme::ACTION.WithAlpha(SELECTION_ALPHA);
    slider.pressedOverlay = Theme::ACTION;
    return {root.GetRect(), slider};
}

WidgetOf<Choice> UiKit::Tabs(Widget parent, const std::vector<std::string>& captions) {
    const auto strip = Box(parent, Theme::GROUND, "Tabs").Rounded(Theme::CORNER).Border(Theme::OUTLINE);
    strip.Height(Theme::CONTROL_HEIGHT).FitWidth().Row(0, TAB_INSET).StretchAcross();
    // Lets the options share the whole strip when a caller sets a width larger than the captions
    // need.
    strip.Ensure<Engine::StackLayout>().fillsLength = true;
    auto& choice = strip.Add<Choice>();
    // The first option starts lit, because Choice begins at index 0 and recolours its options
    // after each addition.
    for (const std::string& caption : captions) AddOption(choice, caption);
    return {strip.GetRect(), choice};
}

void UiKit::AddOption(Choice& choice, std::string_view caption) {
    // The radius is 16 - 6 / 2 = 13, a little tighter than that of the strip around it.
    const auto face = Box(choice.GetObject(), Theme::CLEAR, "Option").Rounded(Theme::CORNER - TAB_INSET / 2).FitWidth();
    face.Row(0, {Theme::WIDE_GAP, 0}).Along(Align::Center);
    // Clickable has to come first, as Choice recolours the new option at once through the button's
    // face.
    choice.AddOption({Clickable(face, "tab"), Label(face, caption).Centered()});
}

WidgetOf<Engine::InputField> UiKit::InputField(Widget parent, std::string_view placeholder, std::string_view icon) {
    const auto root = Box(parent, Theme::GROUND, "InputField").Rounded(Theme::CORNER).Border(Theme::OUTLINE);
    root.Size(FIELD_WIDTH, Theme::CONTROL_HEIGHT).Row(BUTTON_ICON_GAP, {Theme::WIDE_GAP, 0});
    if (!icon.empty()) Icon(root, icon, BUTTON_ICON_SIZE).Tint(Theme::MUTED);
    // Takes the width the icon leaves and clips, so a long text cannot run over the field's edge.
    const Widget viewport = root.Child("Viewport").Height(Theme::CONTROL_HEIGHT).Flex().Clipped();

    auto& field = root.Add<Engine::InputField>();
    field.face = root;
    field.focusedBorder = Theme::ACTION;
    field.idleBorder = Theme::BUTTON;
    field.placeholder = Label(viewport, placeholder).Named("Placeholder").Tint(Theme::MUTED).Fill();
    const auto label = Label(viewport).At(Anchor::LEFT);
    field.label = label;
    // The selection and the caret are children of the label, so they move along with it. The
    // selection has no width to begin with, and so shows nothing.
    field.selection = Box(label, Theme::ACTION.WithAlpha(SELECTION_ALPHA), "Selection").DockLeft(0);
    field.caret = Box(label, Theme::ACTION, "Caret").DockLeft(CARET_WIDTH);
    return {root.GetRect(), field};
}

SliderRowParts UiKit::SliderRow(Widget parent, std::string_view label) {
    const Widget row = MakeSettingRow(parent, "SliderRow");
    // A braced list is evaluated from left to right, which puts the label, the slider and the
    // value into the row in that order.
    return {row, Label(row, label).Flex(),
            Slider(row).Width(SETTING_CONTROL_WIDTH - SETTING_VALUE_WIDTH - Theme::WIDE_GAP),
            Label(row).Width(SETTING_VALUE_WIDTH)};
}

ChoiceRowParts UiKit::ChoiceRow(Widget parent, std::string_view label, const std::vector<std::string>& options) {
    const Widget row = MakeSettingRow(parent, "ChoiceRow");
    const ChoiceRowParts parts{row, Label(row, label).Flex(), Tabs(row, options)};
    // One or two options are widened to the common control width; a longer strip keeps the width
    // its captions need.
    if (options.size() <= 2) parts.choice.Width(SETTING_CONTROL_WIDTH);
    return parts;
}

ScrollParts<Engine::GridLayout> UiKit::ScrollGrid(Widget parent, Engine::Vec2 cellSize) {
    return MakeScrollGrid<Engine::GridLayout>(parent, cellSize);
}

ScrollParts<Engine::VirtualGrid> UiKit::VirtualScrollGrid(Widget parent, Engine::Vec2 cellSize) {
    return MakeScrollGrid<Engine::VirtualGrid>(parent, cellSize);
}

ScrollParts<Engine::StackLayout> UiKit::ScrollColumn(Widget parent, float spacing) {
    const auto root = MakeScrollView(parent, Engine::Axis::Vertical);
    const Widget content = Widget(*root->content).Column(spacing);
    return {root, {content.GetRect(), content.Ensure<Engine::StackLayout>()}};
}

ScrollParts<Engine::StackLayout> UiKit::ScrollRow(Widget parent, float spacing) {
    const auto root = MakeScrollView(parent, Engine::Axis::Horizontal);
    // Items are stretched to the height of the content, since a row that scrolls sideways has no
    // use for spare height.
    const Widget content = Widget(*root->content).Row(spacing).StretchAcross();
    return {root, {content.GetRect(), content.Ensure<Engine::StackLayout>()}};
}

}
