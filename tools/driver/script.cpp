/*
 * Reads a playtest script line by line and carries out each command on a GameDriver. RunLine
 * splits a line through Words, finds the command by its first word in COMMANDS, and lets the
 * command take its own arguments from the same Words. The arguments are therefore read from left
 * to right, and anything left over is an error. Whatever goes wrong is thrown as a PlayFailure, to
 * which RunScript adds the line and its number before it ends the script.
 */
#include "driver/script.h"

#include <charconv>
#include <cstdio>
#include <iomanip>
#include <map>
#include <sstream>

#include "engine/core/random.h"

namespace Orvandel::Tools {
namespace {

using namespace Engine;
using Phase = PointerEvent::Phase;

// The words of a line, taken from the left.
class Words {
public:
    explicit Words(const std::string& line) : _stream(line) {}

    // A # ends the line only where a word would begin, so in `click "#Play" # go` the first one
    // belongs to the target and the second starts a remark.
    bool HasMore() { return Next() != EOF && Next() != '#'; }
    bool IsQuotedNext() { return Next() == '"'; }

    std::string Text() {
        std::string word;
        // Quotes hold a text with spaces together as one word; without them a word ends at the
        // next space.
        if (!HasMore() || !(_stream >> std::quoted(word))) throw PlayFailure("a word is missing");
        return word;
    }

    double Number() {
        const std::string word = Text();
        double number = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        // The number must fill the whole word, so 5s is refused instead of being read as 5.
        if (error != std::errc() || end != word.data() + word.size()) throw PlayFailure(word + " is not a number");
        return number;
    }

    double NumberOr(double fallback) { return HasMore() ? Number() : fallback; }

    Vec2 Point() {
        const double x = Number();
        return {x, Number()};
    }

    // True for the first choice.
    bool Either(const std::string& first, const std::string& second) {
        const std::string word = Text();
        if (word != first && word != second) throw PlayFailure(fmt::format("expected {} or {}", first, second));
        return word == first;
    }

private:
    // Skips spaces and looks at the next character without taking it, so it can be asked
    // repeatedly. An int, because EOF is not a character.
    int Next() { return (_stream >> std::ws).peek(); }

    std::istringstream _stream;
};

using Command = void (*)(GameDriver&, Words&);

template <void (GameDriver::*UNTIL)(const std::string&, double)>
void Until(GameDriver& driver, Words& words) {
    const std::string text = words.Text();
    (driver.*UNTIL)(text, words.NumberOr(GameDriver::USUAL_PATIENCE));
}

template <bool SHOULD_SHOW>
void Expect(GameDriver& driver, Words& words) {
    if (driver.IsVisible(words.Text()) != SHOULD_SHOW) throw PlayFailure(SHOULD_SHOW ? "not on screen" : "on screen");
}

void MoveMouse(GameDriver& driver, Words& words) {
    const Vec2 motion = words.Point();
    // The motion is spread evenly over the given time: 0.5 s makes 30 frames with a thirtieth of
    // it each. Without a time it all happens in one frame.
    const int frames = std::max(1, RoundToInt(words.NumberOr(0) / GameDriver::FRAME_SECONDS));
    for (int frame = 0; frame < frames; ++frame) driver.MoveMouse(motion / static_cast<float>(frames));
}

void Click(GameDriver& driver, Words& words) {
    // The quotes decide: `click 100 200` presses a position, `click "Play" 1` the second match for
    // a text.
    if (!words.IsQuotedNext()) return driver.ClickAt(words.Point());
    const std::string target = words.Text();
    // A negative index would turn into a huge one as std::size_t, so it counts as 0.
    driver.Click(target, std::max(0, RoundToInt(words.NumberOr(0))));
}

template <Phase PHASE>
void Finger(GameDriver& driver, Words& words) {
    const int finger = RoundToInt(words.Number());
    driver.Touch(finger, PHASE, words.Point());
}

void PressKey(GameDriver& driver, Words& words) {
    const std::optional<Key> key = KeyFromName(words.Text());
    if (!key) throw PlayFailure("there is no such key");
    const std::string action = words.Text();
    // Checked before anything is pressed, so a misspelt action leaves no key down. A tap does both
    // steps below and takes two frames.
    if (action != "down" && action != "up" && action != "tap") throw PlayFailure("expected down, up or tap");
    if (action != "up") driver.SetKey(*key, true);
    if (action != "down") driver.SetKey(*key, false);
}

void Reseed(GameDriver& driver, Words& words) {
    driver.GetWorld().GetRandom() = Random(RoundToInt(words.Number()));
}

// Commands without a capture fit a plain function pointer, so functions, template instances and
// lambdas share one table.
const std::map<std::string, Command> COMMANDS{
    {"wait", [](GameDriver& driver, Words& words) { driver.Wait(words.Number()); }},
    {"until", Until<&GameDriver::UntilVisible>},
    {"until-log", Until<&GameDriver::UntilLogged>},
    {"expect", Expect<true>},
    {"expect-not", Expect<false>},
    {"note", [](GameDriver& driver, Words& words) { driver.Note(words.Text()); }},
    {"expect-noted", [](GameDriver& driver, Words& words) { driver.ExpectAsNoted(words.Text()); }},
    {"click", Click},
    {"down", Finger<Phase::Down>},
    {"move", Finger<Phase::Move>},
    {"up", Finger<Phase::Up>},
    {"key", PressKey},
    {"mouse", MoveMouse},
    {"wheel", [](GameDriver& driver, Words& words) { driver.Send(WheelEvent{static_cast<float>(words.Number())}); }},
    {"type", [](GameDriver& driver, Words& words) { driver.Send(TextEvent{words.Text()}); }},
    {"focus", [](GameDriver& driver, Words& words) { driver.Send(FocusEvent{words.Either("on", "off")}); }},
    {"shot", [](GameDriver& driver, Words& words) { driver.SavePicture(words.Text()); }},
    {"dump", [](GameDriver& driver, Words&) { fmt::print("{}", driver.Dump()); }},
    {"seed", Reseed},
    {"restart", [](GameDriver& driver, Words&) { driver.Restart(); }},
};

void RunLine(GameDriver& driver, const std::string& line) {
    Words words(line);
    if (!words.HasMore()) return;
    const auto command = COMMANDS.find(words.Text());
    if (command == COMMANDS.end()) throw PlayFailure("there is no such command");
    command->second(driver, words);
    // Known only once the command has taken its words, so by then it has already run.
    if (words.HasMore()) throw PlayFailure("there are too many words");
}

}

void RunScript(GameDriver& driver, std::istream& script) {
    std::string line;
    // Blank lines and remarks count too, so the number matches the script as an editor shows it.
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            RunLine(driver, line);
        } catch (const PlayFailure& failure) {
            // Other exceptions pass through without the line number.
            throw PlayFailure(fmt::format("line {}: {}: {}", number, line, failure.what()));
        }
        // Keeps what a dump printed, even if a later line brings the program down.
        std::fflush(stdout);
    }
}

}
