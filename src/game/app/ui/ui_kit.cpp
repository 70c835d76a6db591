/*
 * Builds the themed widgets that are not controls: canvases, containers, surfaces, pictures,
 * texts, badges and dialogs. A few base functions carry the rest: Box puts an image on a new
 * child, Panel and Picture style a box, and Text backs the named text sizes. The functions keep no
 * state and return handles to objects placed under the given parent, so the order of the calls is
 * also the order of the siblings. Two small components keep badges and cards in step with values
 * that callers change later.
 */
#include "game/app/ui/ui_kit.h"

#include "engine/assets/assets.h"
#include "engine/scene/world.h"

namespace Orvandel {

using Engine::Align;
using Engine::Color;

namespace {

constexpr float COIN_SIZE = 40;
constexpr float COIN_GAP = 10;
constexpr float BADGE_HEIGHT = 36;
constexpr float BADGE_PADDING = 11;
constexpr float SHADOW_BLUR = 56;
constexpr float SHADOW_DROP = 12;
constexpr float ACCENT_HEIGHT = 6;
constexpr float CARD_GLOW_ALPHA = 0.58f;
constexpr float DIALOG_PADDING = 40;
constexpr float EMPTY_STATE_WIDTH = 760;
constexpr float EMPTY_STATE_ICON = 120;

// Reads the text whenever the placement is worked out, so a badge appears or vanishes without its
// owner doing more than setting the text. The object stays active and only its alpha drops to 0.
// The text must live as long as this component; in a badge it is a child of the same pill.
class HiddenWhileEmpty : public Engine::UiComponent {
public:
    explicit HiddenWhileEmpty(const Engine::Text& text) : _text(text) {}

    void Affect(Engine::UiPlacement& placement) const override {
        if (_text.GetText().empty()) placement.alpha = 0;
    }

private:
    const Engine::Text& _text;
};

// Derives the card's glow from the accent bar, so callers recolour the accent alone. The accent's
// own alpha counts too: at 1 the glow gets 0.58, at 0.5 it gets 0.29.
class AccentGlow : public Engine::UiComponent {
public:
    AccentGlow(Engine::Image& face, const Engine::Image& accent) : _face(face), _accent(accent) {}

    void Refresh(const Engine::UiPlacement&, float) override {
        _face.glow.color = _accent.color.WithAlpha(_accent.color.a * CARD_GLOW_ALPHA);
    }

private:
    Engine::Image& _face;
    const Engine::Image& _accent;
};

// Decides between dark and white ink on a badge. Theme::GOOD has a green of 220 / 255, about 0.86,
// and gets dark ink; Theme::DANGER has 71 / 255, about 0.28, and gets white.
bool IsLight(Color color) {
    constexpr float LIGHT_GREEN = 0.6f;  // green carries most of the brightness
    return color.g > LIGHT_GREEN;
}

}

WidgetOf<Engine::Canvas> UiKit::Canvas(Engine::Scene& scene, std::string name, int sortOrder) {
    return Canvas(scene.CreateObject(std::move(name)), sortOrder);
}

WidgetOf<Engine::Canvas> UiKit::Canvas(Engine::Object& object, int sortOrder) {
    const Widget root = Widget(object).Fill();
    return {root.GetRect(), root.Add<Engine::Canvas>(sortOrder)};
}

Widget UiKit::SafeArea(Widget parent) {
    const Widget area = parent.Child("SafeArea").Fill();
    area.Add<Engine::SafeAreaFitter>();
    return area;
}

WidgetOf<Engine::CanvasGroup> UiKit::Group(Widget parent, std::string name) {
    const Widget group = parent.Child(std::move(name)).Fill();
    return {group.GetRect(), group.Add<Engine::CanvasGroup>()};
}

ImageWidget UiKit::Backdrop(Widget parent, std::string name) {
    return Box(parent, Theme::GROUND, std::move(name))
        .Fill()
        .Blocking()
        .Glow(Theme::BACKDROP_GLOW, {0.7f, 1.05f}, {0.75f, 0.8f});
}

Widget UiKit::Row(Widget parent, float spacing) {
    return parent.Child("Row").Row(spacing).FitWidth().FitHeight();
}

Widget UiKit::Column(Widget parent, float spacing) {
    return parent.Child("Column").Column(spacing).FitWidth().FitHeight();
}

Widget UiKit::Spacer(Widget parent) {
    // It has no size of its own, so it takes up only the space its neighbours leave over.
    return parent.Child("Spacer").Size(0).Flex();
}

ImageWidget UiKit::Box(Widget parent, Color color, std::string name) {
    const Widget box = parent.Child(std::move(name));
    return ImageWidget(box.GetRect(), box.Add<Engine::Image>()).Tint(color);
}

ImageWidget UiKit::Panel(Widget parent, std::string name) {
    return Box(parent, Theme::PANEL, std::move(name)).Rounded(Theme::PANEL_CORNER).Border(Theme::OUTLINE).Blocking();
}

CardParts UiKit::Card(Widget parent, std::string name) {
    // The glow starts clear because its colour comes from the accent, through the AccentGlow added
    // below.
    const auto face = Panel(parent, std::move(name)).Glow(Theme::CLEAR, {0.5f, 0.05f}, {1, 1.05f});
    // Side margins of 24 units keep the bar clear of the panel's corners, whose radius is 20.
    const auto accent =
        Box(face, Theme::MUTED, "Accent").DockBottom(ACCENT_HEIGHT, {Theme::WIDE_GAP, 0}).Rounded().Floating();
    face.Add<AccentGlow>(*face, *accent);
    return {face, accent};
}

ImageWidget UiKit::Shadow(Widget parent) {
    // A top inset of 12 with a bottom inset of -12 moves the shadow down by 12 units and keeps its
    // size.
    const auto shadow = Box(parent, Theme::SHADOW, "Shadow").Fill({0, SHADOW_DROP, 0, -SHADOW_DROP}).Floating();
    shadow->softness = SHADOW_BLUR;
    return shadow.Rounded(Theme::PANEL_CORNER);
}

ImageWidget UiKit::Picture(Widget parent, const Engine::Sprite* sprite) {
    const auto picture = Box(parent, Theme::WHITE, "Picture");
    picture->sprite = sprite;
    picture->needsSprite = true;
    picture->aspect = Engine::ImageAspect::Keep;
    return picture;
}

ImageWidget UiKit::Picture(Widget parent, std::string_view assetName) {
    // Sprites are looked up in the parent's world, so the parent must already belong to one.
    return Picture(parent, &parent->GetWorld().Get<Engine::Assets>().GetSprite(assetName));
}

ImageWidget UiKit::Icon(Widget parent, std::string_view icon, float size) {
    return Picture(parent, fmt::format("icons/{}", icon)).Named("Icon").Size(size);
}

TextWidget UiKit::Text(Widget parent, std::string_view text, const Engine::TextStyle& style) {
    const Widget child = parent.Child("Text").FitWidth().FitHeight();
    auto& part = child.Add<Engine::Text>();
    part.style = style;
    part.color = Theme::TEXT;
    part.SetText(text);
    return {child.GetRect(), part};
}

TextWidget UiKit::Display(Widget parent, std::string_view text) {
    return Text(parent, text, Theme::DISPLAY);
}

TextWidget UiKit::Title(Widget parent, std::string_view text) {
    return Text(parent, text, Theme::TITLE);
}

TextWidget UiKit::Heading(Widget parent, std::string_view text) {
    return Text(parent, text, Theme::HEADING);
}

TextWidget UiKit::Number(Widget parent, std::string_view text) {
    return Text(parent, text, Theme::NUMBER);
}

TextWidget UiKit::Label(Widget parent, std::string_view text) {
    return Text(parent, text, Theme::BODY);
}

TextWidget UiKit::Hint(Widget parent, std::string_view text) {
    return Label(parent, text).Tint(Theme::MUTED).Wrapped();
}

TextWidget UiKit::Caption(Widget parent, std::string_view text) {
    return Text(parent, text, Theme::CAPTION).Tint(Theme::MUTED);
}

TextWidget UiKit::Price(Widget parent, Currency currency, std::string_view amount) {
    const Widget row = Row(parent, COIN_GAP).Named("Price").Along(Align::Center);
    Icon(row, currency == Currency::Gold ? "gold" : "silver", COIN_SIZE);
    // Pairs the row's rectangle with the number's text: placing the result moves the coin and the
    // amount together, while setting its text changes the amount alone.
    return {row.GetRect(), *Number(row, amount)};
}

ImageWidget UiKit::CheckMark(Widget parent, float size) {
    const auto disc = Box(parent, Theme::GOOD, "CheckMark").Rounded().Size(size);
    // The tick takes five eighths of the disc: a disc of 40 units gets a tick of 25.
    Icon(disc, "check", size * 5 / 8).Tint(Theme::ON_ACTION);
    return disc;
}

TextWidget UiKit::Badge(Widget parent, std::string_view text, Color color) {
    const auto pill = Box(parent, color, "Badge").Rounded().Row(0, {BADGE_PADDING, 0}).Along(Align::Center);
    const auto caption = Text(pill, text, Theme::CAPTION).Tint(IsLight(color) ? Theme::ON_ACTION : Theme::WHITE);
    // Alters the style held by this text, so Theme::CAPTION and other captions keep their weight.
    caption->style.weight = Engine::FontWeight::Black;
    // The caption has to exist by now, because the component holds a reference to it.
    pill.Height(BADGE_HEIGHT).FitWidth().Add<HiddenWhileEmpty>(*caption);
    return {pill.GetRect(), *caption};
}

DialogParts UiKit::Dialog(Widget parent, std::string name, std::string_view title, float width) {
    const auto root = Group(parent, std::move(name)).Floating().Hidden();
    // Far larger than the screen, so that it also covers the margins outside a safe area, or around a page.
    Box(root, Theme::DIM, "Dim").Fill(-Engine::Canvas::REFERENCE_SIZE.x).Blocking();
    // Added after the dim, so that the panel lies over it. The height follows the content, which
    // lets a caller fill the body later without setting a size.
    const auto panel = Panel(root).Width(width).FitHeight().Column(Theme::PADDING, DIALOG_PADDING);
    const auto heading = Heading(panel, title).Centered().Wrapped();
    // The body and the actions start empty. They are created in this order so that the actions
    // stay at the bottom, however much is added to the body.
    const Widget body = Column(panel).Named("Body");
    const Widget actions = Row(panel).Named("Actions");
    actions.Ensure<Engine::StackLayout>().fillsLength = true;
    return {root, panel, heading, body, actions};
}

Widget UiKit::EmptyState(Widget parent, std::string_view icon, std::string_view title, std::string_view hint) {
    // The fixed width replaces the column's fit to its content and gives the wrapping hint a limit
    // to break its lines at.
    const Widget column = Column(parent).Named("EmptyState").Width(EMPTY_STATE_WIDTH).Across(Align::Center);
    Icon(column, icon, EMPTY_STATE_ICON).Tint(Theme::BUTTON);
    Heading(column, title).Centered();
    Hint(column, hint).Centered();
    return column;
}

}
