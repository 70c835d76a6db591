#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

// Text that is not JSON, or a value of another type than the one asked for.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A JSON value whose objects keep their key order. A missing key reads as null, null reads as the fallback, and
// any other type than the one asked for throws JsonError. A number beyond the range of a double is a number out of
// range: it reads as the double's limit of its sign, keeps its text for messages, and is written as that limit.
class Json {
public:
    struct Member;
    using Elements = std::vector<Json>;
    using Members = std::vector<Member>;

    static constexpr int MAX_DEPTH = 32;

    // Defined where Member is complete, as clang demands.
    Json();
    Json(bool value);
    Json(int value);
    Json(float value);
    Json(std::string value);
    Json(const char* value);
    static Json Array();
    static Json Object();

    // Accepts a byte-order mark.
    static Json Parse(std::string_view text);
    // Indented by four spaces.
    std::string Dump() const;
    // On one line, for messages; a number out of range shows as it was written.
    std::string DumpLine() const;

    Json& Push(Json element);
    Json& Set(std::string_view key, Json value);
    void Remove(std::string_view key);

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    bool IsBool() const { return std::holds_alternative<bool>(_value); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(_value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(_value) || IsOutOfRange(); }
    bool IsOutOfRange() const { return std::holds_alternative<OutOfRange>(_value); }
    bool IsString() const { return std::holds_alternative<std::string>(_value); }
    bool IsArray() const { return std::holds_alternative<Elements>(_value); }
    bool IsObject() const { return std::holds_alternative<Members>(_value); }

    const Json& operator[](std::string_view key) const;
    const Elements& AsArray() const;
    const Members& AsObject() const;
    bool AsBool(bool fallback = false) const;
    // A number beyond the range of the result stops at its limit.
    int AsInt(int fallback = 0) const;
    float AsFloat(float fallback = 0) const;
    std::string AsString(std::string_view fallback = {}) const;

    // Lenient reads, for a file that a player or another tool may have written: nothing when the value is null or
    // cannot stand for the type, and never an error. Numeric text reads as its number.
    // A fraction rounds, an exact half to the even neighbour: a whole number that was written as a float means the
    // nearest one, and 1239.9999 is 1240, which truncating would make 1239.
    std::optional<double> ToNumber() const;
    std::optional<int> ToInt() const;
    std::optional<float> ToFloat() const;
    // True or false only.
    std::optional<bool> ToBool() const;
    // Text as it is, a number in its shortest decimal form, and a number out of range as it was written.
    std::optional<std::string> ToText() const;

private:
    friend struct JsonCodec;
    struct OutOfRange {
        std::string text;
    };
    double AsNumber() const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Elements, Members, OutOfRange> _value;
};

struct Json::Member {
    std::string key;
    Json value;
};

}
