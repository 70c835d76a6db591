#include "engine/storage/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/math.h"
#include "engine/core/number_text.h"

namespace Engine {

using Document = nlohmann::ordered_json;

namespace {

constexpr int INDENT_SPACES = 4;

template <class T, class Variant>
auto& Expect(Variant& value, const char* what) {
    auto* held = std::get_if<T>(&value);
    if (!held) throw JsonError(std::string("expected ") + what);
    return *held;
}

template <class T>
T ClampTo(double number) {
    return static_cast<T>(std::clamp<double>(number, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
}

// Infinities are not numbers here.
std::optional<double> ParseNumber(std::string_view text) {
    const std::optional<double> number = ParseNumberText<double>(text);
    if (!number || !std::isfinite(*number)) return std::nullopt;
    return number;
}

}

struct JsonCodec {
    static Json From(const Document& document) {
        Json json;
        if (document.is_boolean()) {
            json._value = document.get<bool>();
        } else if (document.is_number_unsigned()) {
            json._value = static_cast<std::int64_t>(std::min<std::uint64_t>(document.get<std::uint64_t>(), INT64_MAX));
        } else if (document.is_number_integer()) {
            json._value = document.get<std::int64_t>();
        } else if (document.is_number_float()) {
            json._value = document.get<double>();
        } else if (document.is_string()) {
            json._value = document.get<std::string>();
        } else if (document.is_array()) {
            auto& elements = json._value.emplace<Json::Elements>();
            for (const Document& element : document) elements.push_back(From(element));
        } else if (document.is_object()) {
            auto& members = json._value.emplace<Json::Members>();
            for (const auto& member : document.items()) members.push_back({member.key(), From(member.value())});
        }
        return json;
    }

    static Document To(const Json& json) { return std::visit(JsonCodec{}, json._value); }

    Document operator()(std::monostate) const { return nullptr; }
    Document operator()(const auto& scalar) const { return scalar; }
    Document operator()(const Json::Elements& elements) const {
        Document array = Document::array();
        for (const Json& element : elements) array.push_back(To(element));
        return array;
    }
    Document operator()(const Json::Members& members) const {
        Document object = Document::object();
        for (const Json::Member& member : members) object[member.key] = To(member.value);
        return object;
    }
};

Json::Json() = default;
Json::Json(bool value) : _value(value) {}
Json::Json(int value) : _value(std::int64_t{value}) {}
Json::Json(std::string value) : _value(std::move(value)) {}
Json::Json(const char* value) : _value(std::string(value)) {}

// Goes through the float's shortest decimal form, so that 0.1f is written 0.1 and not 0.10000000149.
Json::Json(float value) {
    char digits[32];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    std::from_chars(digits, end, _value.emplace<double>());
}

Json Json::Array() {
    Json json;
    json._value.emplace<Elements>();
    return json;
}

Json Json::Object() {
    Json json;
    json._value.emplace<Members>();
    return json;
}

Json Json::Parse(std::string_view text) {
    // Values are copied and converted recursively, so unbounded nesting would overflow the stack.
    const auto limitDepth = [](int depth, Document::parse_event_t, Document&) {
        if (depth > MAX_DEPTH) throw JsonError("nested too deeply");
        return true;
    };
    try {
        return JsonCodec::From(Document::parse(text, limitDepth));
    } catch (const Document::exception& error) {
        throw JsonError(error.what());
    }
}

std::string Json::Dump() const {
    return JsonCodec::To(*this).dump(INDENT_SPACES, ' ', false, Document::error_handler_t::replace);
}

std::string Json::DumpLine() const {
    return JsonCodec::To(*this).dump(-1, ' ', false, Document::error_handler_t::replace);
}

Json& Json::Push(Json element) {
    Expect<Elements>(_value, "an array").push_back(std::move(element));
    return *this;
}

Json& Json::Set(std::string_view key, Json value) {
    Members& members = Expect<Members>(_value, "an object");
    if (const auto found = std::ranges::find(members, key, &Member::key); found != members.end()) {
        found->value = std::move(value);
    } else {
        members.push_back({std::string(key), std::move(value)});
    }
    return *this;
}

void Json::Remove(std::string_view key) {
    std::erase_if(Expect<Members>(_value, "an object"), [&](const Member& member) { return member.key == key; });
}

const Json& Json::operator[](std::string_view key) const {
    static const Json missing;
    if (IsNull()) return missing;
    const Members& members = Expect<Members>(_value, "an object");
    const auto found = std::ranges::find(members, key, &Member::key);
    return found == members.end() ? missing : found->value;
}

const Json::Elements& Json::AsArray() const {
    static const Elements none;
    return IsNull() ? none : Expect<Elements>(_value, "an array");
}

bool Json::AsBool(bool fallback) const {
    return IsNull() ? fallback : Expect<bool>(_value, "true or false");
}

double Json::AsNumber() const {
    return IsInteger() ? static_cast<double>(std::get<std::int64_t>(_value)) : Expect<double>(_value, "a number");
}

int Json::AsInt(int fallback) const {
    if (IsNull()) return fallback;
    const double number = AsNumber();
    if (number != std::trunc(number)) throw JsonError("expected a whole number");
    return ClampTo<int>(number);
}

float Json::AsFloat(float fallback) const {
    return IsNull() ? fallback : ClampTo<float>(AsNumber());
}

std::string Json::AsString(std::string_view fallback) const {
    return IsNull() ? std::string(fallback) : Expect<std::string>(_value, "a string");
}

std::optional<double> Json::ToNumber() const {
    if (const auto* integer = std::get_if<std::int64_t>(&_value)) return static_cast<double>(*integer);
    if (const auto* number = std::get_if<double>(&_value)) return *number;
    if (const auto* text = std::get_if<std::string>(&_value)) return ParseNumber(*text);
    return std::nullopt;
}

std::optional<int> Json::ToInt() const {
    if (const auto* integer = std::get_if<std::int64_t>(&_value)) {
        using Limits = std::numeric_limits<int>;
        return static_cast<int>(std::clamp<std::int64_t>(*integer, Limits::min(), Limits::max()));
    }
    const std::optional<double> number = ToNumber();
    return number ? std::optional(RoundToInt(*number)) : std::nullopt;
}

std::optional<float> Json::ToFloat() const {
    const std::optional<double> number = ToNumber();
    return number ? std::optional(ClampTo<float>(*number)) : std::nullopt;
}

std::optional<bool> Json::ToBool() const {
    return IsBool() ? std::optional(std::get<bool>(_value)) : std::nullopt;
}

std::optional<std::string> Json::ToText() const {
    if (const auto* text = std::get_if<std::string>(&_value)) return *text;
    if (const auto* integer = std::get_if<std::int64_t>(&_value)) return std::to_string(*integer);
    if (const auto* number = std::get_if<double>(&_value)) {
        char digits[32];
        return std::string(std::begin(digits), std::to_chars(std::begin(digits), std::end(digits), *number).ptr);
    }
    return std::nullopt;
}

}
