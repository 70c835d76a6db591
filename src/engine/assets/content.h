#pragma once

#include <initializer_list>
#include <limits>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/math.h"

namespace Engine {

// Reads "file:line: key: what is wrong".
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A value in a hand-written YAML file. Every read is checked, and throws a ContentError that says where.
class ContentNode {
public:
    static constexpr float ANY = std::numeric_limits<float>::max();

    static ContentNode Load(const std::string& path);
    static ContentNode Parse(const std::string& text, const std::string& fileName = "content");

    // A key that is absent gives a node that is false, and that fails when it is read.
    ContentNode operator[](std::string_view key) const;
    explicit operator bool() const;
    bool IsList() const;
    bool IsMap() const;

    // Empty for an absent node.
    std::vector<ContentNode> Items() const;
    std::vector<std::pair<std::string, ContentNode>> Entries() const;

    std::string Text() const;
    bool Bool() const;
    int Int(int min = std::numeric_limits<int>::min(), int max = std::numeric_limits<int>::max()) const;
    float Float(float min = -ANY, float max = ANY) const;
    Vec2 AsVec2() const;
    Vec3 AsVec3() const;

    // "#RRGGBB" or "#RRGGBBAA".
    Color AsColor() const;

    // A list of [time, value] with rising times.
    Curve AsCurve() const;

    // One of `names`, which lists the enumeration's values from 0 on.
    template <class Enum>
    Enum AsEnum(std::span<const std::string_view> names) const {
        return static_cast<Enum>(IndexIn(names));
    }
    template <class Enum>
    Enum AsEnum(std::initializer_list<std::string_view> names) const {
        return static_cast<Enum>(IndexIn({names.begin(), names.size()}));
    }

    // Overrides a default, if the key is there.
    void Read(std::string_view key, std::string& value) const;
    void Read(std::string_view key, bool& value) const;
    void Read(std::string_view key, int& value, int min = std::numeric_limits<int>::min(),
              int max = std::numeric_limits<int>::max()) const;
    void Read(std::string_view key, float& value, float min = -ANY, float max = ANY) const;
    void Read(std::string_view key, Vec2& value) const;
    void Read(std::string_view key, Vec3& value) const;
    void Read(std::string_view key, Color& value) const;

    // Fails at the first key, here or deeper, that nobody asked for: most likely a misspelling.
    void RejectUnreadKeys() const;

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Value;

    explicit ContentNode(std::shared_ptr<const Value> value) : _value(std::move(value)) {}
    std::vector<float> Numbers(std::size_t count) const;
    int IndexIn(std::span<const std::string_view> names) const;

    std::shared_ptr<const Value> _value;
};

}
