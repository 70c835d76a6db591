/*
 * Turns YAML text into a tree of Values and reads typed, checked data from it. Parse converts the
 * whole yaml-cpp document at once; a ContentNode is then a light handle that shares ownership of
 * one Value, so it may outlive the node it came from. Each Value knows its file, line and path,
 * from which Fail builds its message. Looking up a key also marks it as asked for, and
 * RejectUnreadKeys relies on these marks, so it has to run after all the reading is done.
 */
#include "engine/assets/content.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <charconv>
#include <fstream>
#include <sstream>

namespace Engine {

struct ContentNode::Value {
    enum class Kind { Absent, Scalar, List, Map };

    static std::shared_ptr<const Value> Convert(const YAML::Node& node, const std::shared_ptr<const std::string>& file,
                                                std::string path) {
        // yaml-cpp counts lines from 0. A null, such as a key with nothing after it, matches none
        // of the kinds below and stays Absent, so it reads like a key that is not there.
        const auto value =
            std::make_shared<Value>(Value{.file = file, .path = std::move(path), .line = node.Mark().line + 1});
        if (node.IsScalar()) {
            value->kind = Kind::Scalar;
            value->text = node.Scalar();
        } else if (node.IsSequence()) {
            value->kind = Kind::List;
            for (const YAML::Node& item : node) {
                // The size is taken before the item is added, so the first item of "transitions"
                // has the path "transitions[0]".
                value->children.emplace_back(
                    "", Convert(item, file, fmt::format("{}[{}]", value->path, value->children.size())));
            }
        } else if (node.IsMap()) {
            value->kind = Kind::Map;
            for (const auto& entry : node) {
                const std::string key = entry.first.Scalar();
                const auto child = Convert(entry.second, file, value->PathOf(key));
                // Looked up before the child is added, so the error carries the line of the second
                // one. Without this check Find would quietly prefer the first.
                if (value->Find(key)) ContentNode(child).Fail("the key is there twice");
                value->children.emplace_back(key, child);
            }
        }
        return value;
    }

    // "states" and "idle" give "states.idle"; at the root, whose path is empty, the key stands
    // alone.
    std::string PathOf(std::string_view key) const { return fmt::format("{}{}{}", path, path.empty() ? "" : ".", key); }

    std::shared_ptr<const Value> Find(std::string_view key) const {
        for (const auto& [name, child] : children) {
            if (name == key) return child;
        }
        return nullptr;
    }

    std::shared_ptr<const std::string> file;
    std::string path;
    int line = 0;
    Kind kind = Kind::Absent;
    std::string text = {};
    // A vector and not a map, so that entries keep their order: the first state in a file is the
    // one an animator starts in. Items of a list have an empty name.
    std::vector<std::pair<std::string, std::shared_ptr<const Value>>> children = {};
    // Mutable, as the tree is otherwise constant after Convert. All handles to a Value share the
    // mark.
    mutable bool wasAsked = false;
};

namespace {

// The number must take up the whole text: "12px" stops early and fails, and so do an empty text, a
// leading space and a number too large for the type. `format` passes on a base, such as 16.
template <class Number, class... Format>
bool ParseWhole(std::string_view text, Number& number, Format... format) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, format...);
    return error == std::errc() && end == text.data() + text.size();
}

}

ContentNode ContentNode::Load(const std::string& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) throw ContentError(fmt::format("{}: the file is missing or cannot be read", path));
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str(), path);
}

ContentNode ContentNode::Parse(const std::string& text, const std::string& fileName) {
    try {
        return ContentNode(Value::Convert(YAML::Load(text), std::make_shared<std::string>(fileName), ""));
    } catch (const YAML::Exception& error) {
        // Turns the library's syntax errors into the same type and form as the other content
        // errors, with the line counted from 1.
        throw ContentError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
    }
}

ContentNode ContentNode::operator[](std::string_view key) const {
    if (*this && !IsMap()) Fail("expected keys and values");
    if (const auto child = _value->Find(key)) {
        child->wasAsked = true;
        return ContentNode(child);
    }
    // An absent key gives an Absent node with its full path and its parent's line, so lookups can
    // be chained through it, and a later Fail still names the key that was expected.
    return ContentNode(
        std::make_shared<Value>(Value{.file = _value->file, .path = _value->PathOf(key), .line = _value->line}));
}

ContentNode::operator bool() const {
    return _value->kind != Value::Kind::Absent;
}

bool ContentNode::IsList() const {
    return _value->kind == Value::Kind::List;
}

bool ContentNode::IsMap() const {
    return _value->kind == Value::Kind::Map;
}

std::vector<ContentNode> ContentNode::Items() const {
    if (*this && !IsList()) Fail("expected a list");
    std::vector<ContentNode> items;
    for (const auto& entry : _value->children) items.push_back(ContentNode(entry.second));
    return items;
}

std::vector<std::pair<std::string, ContentNode>> ContentNode::Entries() const {
    if (*this && !IsMap()) Fail("expected keys and values");
    std::vector<std::pair<std::string, ContentNode>> entries;
    for (const auto& [key, child] : _value->children) {
        // The caller receives every key, so all of them count as asked for, whatever their names.
        child->wasAsked = true;
        entries.emplace_back(key, ContentNode(child));
    }
    return entries;
}

std::string ContentNode::Text() const {
    if (!*this) Fail("is missing");
    if (_value->kind != Value::Kind::Scalar) Fail("expected a single value");
    return _value->text;
}

bool ContentNode::Bool() const {
    // The position in the list is the result, so "false" must stay first. Other spellings, such as
    // "yes", fail.
    return AsEnum<int>({"false", "true"}) == 1;
}

int ContentNode::Int(int min, int max) const {
    int number = 0;
    if (!ParseWhole(Text(), number)) Fail(fmt::format("\"{}\" is not a whole number", Text()));
    if (number < min || number > max) Fail(fmt::format("{} is outside {}..{}", number, min, max));
    return number;
}

float ContentNode::Float(float min, float max) const {
    float number = 0;
    if (!ParseWhole(Text(), number)) Fail(fmt::format("\"{}\" is not a number", Text()));
    // Written as a negation so that "nan", which from_chars accepts, fails as well: its
    // comparisons are all false. With the default range, "inf" is also turned away.
    if (!(number >= min && number <= max)) Fail(fmt::format("{} is outside {}..{}", number, min, max));
    return number;
}

std::vector<float> ContentNode::Numbers(std::size_t count) const {
    if (!IsList() || _value->children.size() != count) Fail(fmt::format("expected a list of {} numbers", count));
    std::vector<float> numbers;
    for (const ContentNode& item : Items()) numbers.push_back(item.Float());
    return numbers;
}

Vec2 ContentNode::AsVec2() const {
    const std::vector<float> numbers = Numbers(2);
    return {numbers[0], numbers[1]};
}

Vec3 ContentNode::AsVec3() const {
    const std::vector<float> numbers = Numbers(3);
    return {numbers[0], numbers[1], numbers[2]};
}

Color ContentNode::AsColor() const {
    const std::string text = Text();
    std::uint32_t bits = 0;
    // The length is tested first, so text[0] exists. In YAML the color has to be quoted, because a
    // bare # after a space starts a comment and leaves the key without a value.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' || !ParseWhole(text.substr(1), bits, 16)) {
        Fail(R"(expected "#RRGGBB" or "#RRGGBBAA")");
    }
    // "#FF000080" splits into 0xFF0000 for the color and 0x80 for the alpha, 128 / 255 or about
    // 0.5.
    return text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, static_cast<float>(bits & 0xFF) / 255);
}

Curve ContentNode::AsCurve() const {
    std::vector<Curve::Key> keys;
    for (const ContentNode& item : Items()) {
        const Vec2 key = item.AsVec2();
        if (!keys.empty() && key.x <= keys.back().time) item.Fail("times must rise");
        keys.push_back({key.x, key.y});
    }
    // An absent node has no items and ends here too, so an optional curve must be tested before it
    // is read.
    if (keys.empty()) Fail("a curve needs a key");
    return Curve(std::move(keys));
}

int ContentNode::IndexIn(std::span<const std::string_view> names) const {
    const std::string text = Text();
    const auto found = std::ranges::find(names, text);
    // The position is cast to the enumeration by AsEnum, so the names must follow the order of its
    // values.
    if (found != names.end()) return static_cast<int>(found - names.begin());
    std::string choices;
    for (const std::string_view name : names) choices += fmt::format("{}{}", choices.empty() ? "" : ", ", name);
    Fail(fmt::format("\"{}\" is not one of {}", text, choices));
}

void ContentNode::Read(std::string_view key, std::string& value) const {
    // Only an absent key keeps the default; one that is there with a wrong value throws. The
    // lookup also marks the key as known. The other overloads work the same way.
    if (const ContentNode node = (*this)[key]) value = node.Text();
}

void ContentNode::Read(std::string_view key, bool& value) const {
    if (const ContentNode node = (*this)[key]) value = node.Bool();
}

void ContentNode::Read(std::string_view key, int& value, int min, int max) const {
    if (const ContentNode node = (*this)[key]) value = node.Int(min, max);
}

void ContentNode::Read(std::string_view key, float& value, float min, float max) const {
    if (const ContentNode node = (*this)[key]) value = node.Float(min, max);
}

void ContentNode::Read(std::string_view key, Vec2& value) const {
    if (const ContentNode node = (*this)[key]) value = node.AsVec2();
}

void ContentNode::Read(std::string_view key, Vec3& value) const {
    if (const ContentNode node = (*this)[key]) value = node.AsVec3();
}

void ContentNode::Read(std::string_view key, Color& value) const {
    if (const ContentNode node = (*this)[key]) value = node.AsColor();
}

void ContentNode::RejectUnreadKeys() const {
    for (const auto& entry : _value->children) {
        const ContentNode child(entry.second);
        // Items of a list are not tested themselves, since Items sets no marks, but the maps
        // inside them are. A key nobody asked for is reported before anything below it.
        if (IsMap() && !entry.second->wasAsked) child.Fail("unknown key");
        child.RejectUnreadKeys();
    }
}

void ContentNode::Fail(std::string_view problem) const {
    // Gives, for example, "assets/a.yaml:12: states.idle.length: is missing".
    throw ContentError(fmt::format("{}:{}: {}: {}", *_value->file, _value->line, _value->path, problem));
}

}
