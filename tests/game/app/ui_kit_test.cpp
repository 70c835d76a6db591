/*
 * Plays pointer, key and text events into a small world with one canvas and checks how buttons,
 * sliders, lists, grids, input fields and texts respond. Events are sent one per frame, and a test
 * steps the world once after building its widgets, so that they are laid out before a finger lands
 * on them. Positions are in pixels, measured from the bottom left corner.
 */
#include "game/app/ui/ui_kit.h"

#include <gmock/gmock.h>

#include "engine/input/clipboard.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/inspect.h"
#include "engine/ui/ui_system.h"
#include "support/run_for.h"

using namespace Engine;
using namespace Orvandel;
using Phase = PointerEvent::Phase;
using Testing::RunFor;

namespace {

// A screen of the reference size, so that a canvas unit is a pixel.
struct Widgets : testing::Test {
    static inline const Vec2 CENTER{960, 540};

    World world{1};
    // Initialised through MakeCanvas, which uses world, so world has to be declared first.
    Widget root = MakeCanvas();

    Widget MakeCanvas() {
        world.Get<Screen>().SetSize(1920, 1080);
        return UiKit::Canvas(world.PersistentScene(), "Canvas");
    }

    void Step() { world.Step(1.0 / 60); }
    // Steps right after the push, so each event is handled in a frame of its own and a tap takes
    // two frames.
    void Send(InputEvent event) {
        world.Get<Input>().Push(std::move(event));
        Step();
    }
    void Finger(int finger, Phase phase, Vec2 position) { Send(PointerEvent{finger, phase, position}); }
    void Tap(Vec2 position) {
        Finger(0, Phase::Down, position);
        Finger(0, Phase::Up, position);
    }
    void Press(Key key) {
        Send(KeyEvent{key, true});
        Send(KeyEvent{key, false});
    }
    // The modifier stays down for the whole press and release of the key.
    void PressWith(Key modifier, Key key) {
        Send(KeyEvent{modifier, true});
        Press(key);
        Send(KeyEvent{modifier, false});
    }
};

TEST_F(Widgets, AButtonClicksOnlyWhenItIsFreeAndReleasedOverItself) {
    int clicks = 0;
    const auto group = UiKit::Group(root, "Group");
    UiKit::Button(group, "Купить").OnClick([&] { ++clicks; });
    // A new dialog starts hidden: the first tap below still reaches the button, and only SetActive
    // puts the dialog over it.
    const DialogParts dialog = UiKit::Dialog(root, "Dialog", "Продажа");
    Step();

    Tap(CENTER);
    EXPECT_EQ(clicks, 1);

    // The first press ends far away at (10, 10). The second ends over the button, but as a cancel,
    // which must not count as a release.
    for (const auto& [ending, place] : {std::pair{Phase::Up, Vec2(10)}, std::pair{Phase::Cancel, CENTER}}) {
        Finger(0, Phase::Down, CENTER);
        Finger(0, ending, place);
    }
    EXPECT_EQ(clicks, 1) << "released elsewhere, or cancelled";

    group->interactable = false;
    Tap(CENTER);
    EXPECT_EQ(clicks, 1) << "its group is switched off";

    group->interactable = true;
    dialog.root.GetObject().SetActive(true);
    Step();
    Tap(CENTER);
    EXPECT_EQ(clicks, 1) << "under a dialog";
}

TEST_F(Widgets, EachFingerKeepsWhatItPressed) {
    int clicks = 0;
    UiKit::Button(root, "Огонь").Size(200).At(Anchor::BOTTOM_LEFT).OnClick([&] { ++clicks; });
    const auto slider = UiKit::Slider(root).Width(600);
    Step();

    Finger(0, Phase::Down, CENTER);
    // The button is 200 wide and sits in the corner, so (100, 100) is its middle. Finger 0 still
    // holds the slider, and neither finger may take over the other's widget.
    Finger(1, Phase::Down, Vec2(100));
    EXPECT_NEAR(slider->Value(), 0.5f, 0.01f);
    Finger(0, Phase::Move, {1900, 20});
    Finger(1, Phase::Up, Vec2(100));
    EXPECT_EQ(slider->Value(), 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Widgets, DraggingAListScrollsItWithoutClickingAndGlidesToItsEnd) {
    int clicks = 0;
    const auto list = UiKit::ScrollColumn(root.Child("Frame").Size(400));
    for (int i = 0; i < 10; ++i) UiKit::Button(list.content, "Ряд").Height(100).OnClick([&] { ++clicks; });
    Step();

    // The frame is 400 high, so it ends 200 below the centre; this tap at 300 would hit a row only
    // if clipping did not limit clicks.
    Tap(CENTER - Vec2(0, 300));
    EXPECT_EQ(clicks, 0) << "a row outside the clip";

    Vec2 finger = CENTER + Vec2(0, 20);
    Finger(0, Phase::Down, finger);
    // The finger travels 250 upwards in five frames. The bounds on the offset are wide, since a
    // drag need not move the list by exactly that much.
    for (int i = 0; i < 5; ++i) Finger(0, Phase::Move, finger += Vec2(0, 50));
    Finger(0, Phase::Up, finger);
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(list.root->Offset(), 150);
    EXPECT_LT(list.root->Offset(), 400);

    // No finger is down any more, so the speed left from the drag has to carry the list to its
    // end.
    RunFor(world, 3);
    EXPECT_FLOAT_EQ(list.root->Offset(), list.root->MaxOffset());
}

TEST_F(Widgets, ASliderFollowsAFingerBeyondItsEnds) {
    const auto slider = UiKit::Slider(root).Width(1000).At(Anchor::CENTER);
    slider->minValue = 10;
    slider->maxValue = 20;
    Step();
    Finger(0, Phase::Down, CENTER);
    EXPECT_NEAR(slider->Value(), 15, 0.01f);
    // Only the horizontal position counts once the slider is held: the finger is far below it
    // here, and far above it in the next move.
    Finger(0, Phase::Move, {1900, 0});
    EXPECT_EQ(slider->Value(), 20);
    Finger(0, Phase::Move, {0, 900});
    EXPECT_EQ(slider->Value(), 10);
}

TEST_F(Widgets, AGridOfThousandsMakesOnlyTheCellsInView) {
    const auto grid = UiKit::VirtualScrollGrid(root, Vec2(300));
    int made = 0;
    // The return type is written out because a deduced one would drop the reference and try to
    // return a copy.
    grid.content->makeCell = [&](UiRect& parent) -> UiRect& {
        ++made;
        return UiKit::Label(parent).GetRect();
    };
    // Making a cell and filling it are separate, so that a cell scrolled out of view can be filled
    // again for another index.
    grid.content->bindCell = [](UiRect& cell, int index) { cell.GetObject().Get<Text>()->Format("{}", index); };
    grid.content->SetCount(5000);
    // Lets the grid catch up first, then asks for exactly one match, so a cell drawn twice fails
    // too.
    const auto shows = [&](const char* text) {
        RunFor(world, 0.1);
        return std::ranges::count(InspectUi(world), text, &UiSighting::text) == 1;
    };

    EXPECT_TRUE(shows("0"));
    // Far beyond the end on purpose: the offset is held to the last row.
    grid.root->SetOffset(1e9f);
    EXPECT_TRUE(shows("4999"));
    EXPECT_FALSE(shows("0"));
    // Both ends of the 5000 entries have been shown by now, so a low count proves that cells are
    // reused.
    EXPECT_LT(made, 50);

    grid.content->SetCount(3);
    EXPECT_TRUE(shows("2")) << "the view follows a list that shrank";
    EXPECT_FALSE(shows("4999"));
}

TEST_F(Widgets, AFieldEditsWholeLettersAndKeepsItsLimit) {
    const auto field = UiKit::InputField(root, "Имя").Width(600);
    field->characterLimit = 6;
    Step();
    // Text sent while no field has the focus is lost.
    Send(TextEvent{"мимо"});
    EXPECT_EQ(field->GetText(), "");

    Tap(CENTER);
    EXPECT_TRUE(world.Get<Input>().IsTextEntryOn());
    Send(TextEvent{"Репа"});
    // The caret moves in front of the last letter, and Backspace then removes the one before it.
    // Each of these letters takes two bytes in UTF-8, so deleting a single byte would leave a
    // broken letter.
    Press(Key::Left);
    Press(Key::Backspace);
    EXPECT_EQ(field->GetText(), "Реа");

    PressWith(Key::LeftShift, Key::Home);
    world.Get<Clipboard>().SetText("Ёж\nиная");
    PressWith(Key::LeftControl, Key::V);
    // The paste replaces the selected "Ре" and loses its line break. One letter remains outside
    // the selection and the limit is 6, so five of the pasted six fit: "Ёжина" and then "а".
    EXPECT_EQ(field->GetText(), "Ёжинаа");

    Tap(Vec2(10));
    EXPECT_FALSE(world.Get<Input>().IsTextEntryOn());
}

TEST_F(Widgets, ATextWrapsThenShrinksThenEndsInAnEllipsis) {
    // Wrapping comes first, if the box is high enough for two lines. If not, the size drops from
    // 40 towards 22 until the text fits, and what does not fit even then is cut.
    const struct {
        Vec2 box;
        size_t lines;
        bool shrinks, isCut;
    } cases[] = {
        {{900, 60}, 1, false, false},
        {{300, 120}, 2, false, false},
        {{400, 50}, 1, true, false},
        {{120, 30}, 1, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} by {}", c.box.x, c.box.y));
        const auto text =
            UiKit::Text(root, "Капуста Сто Одёжек", {.size = 40, .minSize = 22, .wraps = true}).Size(c.box.x, c.box.y);
        Step();
        EXPECT_EQ(text->ShownLineCount(), c.lines);
        EXPECT_EQ(text->ShownSize() < 40, c.shrinks);
        EXPECT_EQ(text->IsTruncated(), c.isCut);
    }
}

TEST_F(Widgets, NoLineBeginsWithADash) {
    // The first two words fit on a line, and so does the rest; but not once the dash takes its word along.
    const auto text = UiKit::Text(root, "ШШШ ШШШ — ШШШШ", {.size = 40, .wraps = true}).Size(275, 400);
    Step();
    EXPECT_EQ(text->ShownLineCount(), 3u);
    // With a plus sign the break may fall before it: "ШШШ ШШШ", then "+ ШШШШ". The dash has to
    // stay with the word before it, which pushes that word down and makes a third line.
    text->SetText("ШШШ ШШШ + ШШШШ");
    Step();
    EXPECT_EQ(text->ShownLineCount(), 2u);
}

}
