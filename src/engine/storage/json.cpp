/*
 * Turns JSON text into a Json tree and back, with nlohmann::ordered_json doing the parsing and
 * printing. Parse first masks numbers beyond a double as nulls, its callback puts their digits
 * back as binary values, and JsonCodec turns those into OutOfRange. The accessors then split in
 * two: the As family throws JsonError on a value of the wrong kind, while the To family converts
 * what it can and otherwise returns nothing. A null stands for an absent value, so lookups and
 * fallbacks work on it without a check.
 */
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

// The returned reference is const when the variant is, so one template serves both the readers and
// the calls that change the value.
template <class T, class Variant>
auto& Expect(Variant& value, const char* what) {
    auto* held = std::get_if<T>(&value);
    if (!held) throw JsonError(std::string("expected ") + what);
    return *held;
}

// Clamps before the cast, since converting a double outside the range of an int is undefined: 1e12
// becomes 2147483647. It takes lowest() because min() of a float is its smallest positive value. A
// NaN passes through the clamp, so a caller that wants an integer must rule it out first.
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

constexpr std::string_view NULL_TOKEN = "null";
constexpr std::string_view NUMBER_CHARACTERS = "0123456789+-.eE";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// As JSON has it: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
bool IsJsonNumber(std::string_view text) {
    size_t at = 0;
    // Takes a run of digits and tells whether there was at least one, which is what refuses "1."
    // and "1e".
    const auto digits = [&] {
        const size_t first = at;
        while (at < text.size() && IsDigit(text[at])) ++at;
        return at > first;
    };
    const auto skip = [&](std::string_view characters) {
        const bool isThere = at < text.size() && characters.find(text[at]) != std::string_view::npos;
        if (isThere) ++at;
        return isThere;
    };
    skip("-");
    // A leading zero ends the whole part, so "012" stops at the 1 and fails the last check.
    if (!skip("0") && !digits()) return false;
    if (skip(".") && !digits()) return false;
    if (skip("eE")) {
        skip("+-");
        if (!digits()) return false;
    }
    return at == text.size();
}

// The power of ten of a JSON number's first significant digit; far beyond the range of a double it saturates.
long long LeadingPowerOfTen(std::string_view number) {
    constexpr long long FAR_BEYOND = 1'000'000'000;
    const size_t exponentAt = std::min(number.find_first_of("eE"), number.size());
    // The inner min matters when there is no exponent: exponentAt is then the size, and a substr
    // one past it would throw.
    std::string_view exponent = number.substr(std::min(exponentAt + 1, number.size()));
    const bool isNegative = exponent.starts_with('-');
    if (!exponent.empty() && !IsDigit(exponent.front())) exponent.remove_prefix(1);
    long long power = 0;
    // Capping at each digit keeps an exponent of any length from overflowing the sum.
    for (const char digit : exponent) power = std::min(power * 10 + (digit - '0'), FAR_BEYOND);
    if (isNegative) power = -power;

    const std::string_view mantissa = number.substr(0, exponentAt);
    const auto point = static_cast<long long>(std::min(mantissa.find('.'), mantissa.size()));
    const auto first = static_cast<long long>(std::min(mantissa.find_first_of("123456789"), mantissa.size()));
    // Moves the exponent by the distance from the first nonzero digit to the point. "1e309" has
    // its point at 1 and its digit at 0, giving 309 + 1 - 0 - 1 = 309; "0.001e400" has them at 1
    // and 4, giving 400 + 1 - 4 = 397.
    return power + (first < point ? point - first - 1 : point - first);
}

// Too small a number is out of range as well, but the library reads it as zero.
bool IsBeyondDouble(std::string_view number) {
    double value = 0;
    const char* end = number.data() + number.size();
    const auto [parsedTo, error] = std::from_chars(number.data(), end, value);
    // from_chars reports the same error for 1e400 and 1e-400, and the sign of the leading power
    // tells them apart. The grammar check leaves forms such as "01e400" unmasked, so that the
    // library still refuses them as bad JSON.
    return error == std::errc::result_out_of_range && parsedTo == end && IsJsonNumber(number) &&
           LeadingPowerOfTen(number) > 0;
}

double LimitOf(std::string_view outOfRange) {
    const double limit = std::numeric_limits<double>::max();
    return outOfRange.starts_with('-') ? -limit : limit;
}

// `nullsBefore` counts the nulls of the text ahead of the number, by which its reading finds it again.
struct MaskedNumber {
    size_t nullsBefore = 0;
    std::string text;
};

// Empty when the text holds no number beyond a double.
struct MaskedText {
    std::string text;
    std::vector<MaskedNumber> numbers;
};

// The library refuses a number beyond a double, and with it the whole text. Each one is masked as a null of the same
// width, which keeps the positions in the library's messages: such a number is never shorter than "1e309".
MaskedText MaskOutOfRange(std::string_view text) {
    MaskedText masked;
    size_t nulls = 0;
    for (size_t at = 0; at < text.size();) {
        // Strings are skipped whole, keys included, so that a "null" or a long number inside one
        // is neither counted nor masked.
        if (text[at] == '"') {
            for (++at; at < text.size() && text[at] != '"'; ++at) {
                // The character after a backslash is passed over, or an escaped quote would seem
                // to end the string.
                if (text[at] == '\\') ++at;
            }
            ++at;
        } else if (text.substr(at).starts_with(NULL_TOKEN)) {
            ++nulls;
            at += NULL_TOKEN.size();
        } else if (text[at] == '-' || IsDigit(text[at])) {
            const size_t end = std::min(text.find_first_not_of(NUMBER_CHARACTERS, at), text.size());
            const std::string_view number = text.substr(at, end - at);
            if (IsBeyondDouble(number)) {
                // The text is copied only once a first number needs masking; until then Parse can
                // use the original.
                if (masked.numbers.empty()) masked.text = text;
                // A masked number counts as a null itself, because the library will report it as
                // one. In [null, 1e400, 2e400] the two numbers get 1 and 2.
                masked.numbers.push_back({nulls++, std::string(number)});
                std::fill_n(masked.text.begin() + static_cast<std::ptrdiff_t>(at), number.size(), ' ');
                // "1e400" becomes "null" and one space, which JSON ignores after a value.
                masked.text.replace(at, NULL_TOKEN.size(), NULL_TOKEN);
            }
            at = end;
        } else {
            ++at;
        }
    }
    return masked;
}

}

// Converts between the library's document and Json, recursively in both directions. The object
// itself is only the visitor that To hands to std::visit.
struct JsonCodec {
    static Json From(const Document& document) {
        Json json;
        // The unsigned check must come before the integer one, which is also true for unsigned
        // numbers. A null matches no branch and leaves the Json null.
        if (document.is_boolean()) {
            json._value = document.get<bool>();
        } else if (document.is_number_unsigned()) {
            // Values above the signed range are held at its top: 18446744073709551615 becomes
            // 9223372036854775807.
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
        } else if (document.is_binary()) {
            // Text never holds bytes: they are a number out of range that Parse has put back.
            const auto& bytes = document.get_binary();
            json._value = Json::OutOfRange{std::string(bytes.begin(), bytes.end())};
        }
        return json;
    }

    static Document To(const Json& json) { return std::visit(JsonCodec{}, json._value); }

    Document operator()(std::monostate) const { return nullptr; }
    // Takes the plain values the document can hold directly; the exact overloads win for the other
    // kinds.
    Document operator()(const auto& scalar) const { return scalar; }
    // The document has no place for the original digits, so the nearest limit of a double is
    // written instead.
    Document operator()(const Json::OutOfRange& number) const { return LimitOf(number.text); }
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
// Without this overload a string literal would pick the bool constructor, as a pointer converts to
// bool before it converts to std::string.
Json::Json(const char* value) : _value(std::string(value)) {}

// Goes through the float's shortest decimal form, so that 0.1f is written 0.1 and not 0.10000000149.
Json::Json(float value) {
    char digits[32];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    // emplace makes the value a double and gives from_chars the place to write it.
    std::from_chars(digits, end, _value.emplace<double>());
}

// A default Json is null, and Push throws on null, so an array has to start here, even an empty
// one.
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
    const MaskedText masked = MaskOutOfRange(text);
    auto nextMasked = masked.numbers.begin();
    size_t nulls = 0;
    // Runs as the library finishes each value, in text order, which is the order in which the
    // numbers were masked. Its count of nulls must therefore follow the same rule as the scan in
    // MaskOutOfRange.
    const auto read = [&](int depth, Document::parse_event_t event, Document& parsed) {
        // Values are copied and converted recursively, so unbounded nesting would overflow the stack.
        if (depth > MAX_DEPTH) throw JsonError("nested too deeply");
        if (event != Document::parse_event_t::value || !parsed.is_null()) return true;
        if (nextMasked != masked.numbers.end() && nextMasked->nullsBefore == nulls) {
            parsed = Document::binary({nextMasked->text.begin(), nextMasked->text.end()});
            ++nextMasked;
        }
        // Counts real and masked nulls alike, to stay in step with nullsBefore.
        ++nulls;
        return true;
    };
    try {
        return JsonCodec::From(Document::parse(masked.numbers.empty() ? text : masked.text, read));
    } catch (const Document::exception& error) {
        // Callers get the library's message but only have to catch JsonError.
        throw JsonError(error.what());
    }
}

std::string Json::Dump() const {
    // Invalid UTF-8 is written as the replacement character, where the library's default would
    // throw.
    return JsonCodec::To(*this).dump(INDENT_SPACES, ' ', false, Document::error_handler_t::replace);
}

std::string Json::DumpLine() const {
    // Only a number that is itself the whole value keeps its digits here; one inside an array or
    // object goes through To and is written as the limit.
    if (const auto* number = std::get_if<OutOfRange>(&_value)) return number->text;
    return JsonCodec::To(*this).dump(-1, ' ', false, Document::error_handler_t::replace);
}

Json& Json::Push(Json element) {
    Expect<Elements>(_value, "an array").push_back(std::move(element));
    return *this;
}

// An existing key keeps its place among the members and only its value changes; a new key goes to
// the end.
Json& Json::Set(std::string_view key, Json value) {
    Members& members = Expect<Members>(_value, "an object");
    if (const auto found = std::ranges::find(members, key, &Member::key); found != members.end()) {
        found->value = std::move(value);
    } else {
        members.push_back({std::string(key), std::move(value)});
    }
    return *this;
}

// Does nothing when the key is absent, but throws on a null, unlike a lookup.
void Json::Remove(std::string_view key) {
    std::erase_if(Expect<Members>(_value, "an object"), [&](const Member& member) { return member.key == key; });
}

// An absent key and a null both give the shared null, so json["a"]["b"] works when "a" is absent.
// A value of another kind, such as a number, throws.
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

const Json::Members& Json::AsObject() const {
    static const Members none;
    return IsNull() ? none : Expect<Members>(_value, "an object");
}

bool Json::AsBool(bool fallback) const {
    return IsNull() ? fallback : Expect<bool>(_value, "true or false");
}

// Has no fallback, so a null throws here; AsInt and AsFloat test for it first. Integers beyond
// 2^53 may lose their last digits.
double Json::AsNumber() const {
    if (const auto* number = std::get_if<OutOfRange>(&_value)) return LimitOf(number->text);
    return IsInteger() ? static_cast<double>(std::get<std::int64_t>(_value)) : Expect<double>(_value, "a number");
}

int Json::AsInt(int fallback) const {
    if (IsNull()) return fallback;
    const double number = AsNumber();
    // 3.0 passes and 3.5 throws. A NaN differs from itself and throws too, so it does not reach
    // the cast in ClampTo.
    if (number != std::trunc(number)) throw JsonError("expected a whole number");
    return ClampTo<int>(number);
}

float Json::AsFloat(float fallback) const {
    return IsNull() ? fallback : ClampTo<float>(AsNumber());
}

std::string Json::AsString(std::string_view fallback) const {
    return IsNull() ? std::string(fallback) : Expect<std::string>(_value, "a string");
}

// Unlike AsNumber it also reads a number held as text, so "12" gives 12. Null, booleans, arrays
// and objects give nothing.
std::optional<double> Json::ToNumber() const {
    if (const auto* integer = std::get_if<std::int64_t>(&_value)) return static_cast<double>(*integer);
    if (const auto* number = std::get_if<double>(&_value)) return *number;
    if (const auto* text = std::get_if<std::string>(&_value)) return ParseNumber(*text);
    if (const auto* number = std::get_if<OutOfRange>(&_value)) return LimitOf(number->text);
    return std::nullopt;
}

std::optional<int> Json::ToInt() const {
    if (const auto* integer = std::get_if<std::int64_t>(&_value)) {
        using Limits = std::numeric_limits<int>;
        // Clamped as integers, with no detour through a double.
        return static_cast<int>(std::clamp<std::int64_t>(*integer, Limits::min(), Limits::max()));
    }
    const std::optional<double> number = ToNumber();
    // A fraction goes to RoundToInt, where AsInt would throw.
    return number ? std::optional(RoundToInt(*number)) : std::nullopt;
}

std::optional<float> Json::ToFloat() const {
    const std::optional<double> number = ToNumber();
    return number ? std::optional(ClampTo<float>(*number)) : std::nullopt;
}

std::optional<bool> Json::ToBool() const {
    // Only a real boolean counts: neither 1 nor "true" is converted.
    return IsBool() ? std::optional(std::get<bool>(_value)) : std::nullopt;
}

std::optional<std::string> Json::ToText() const {
    if (const auto* text = std::get_if<std::string>(&_value)) return *text;
    if (const auto* integer = std::get_if<std::int64_t>(&_value)) return std::to_string(*integer);
    if (const auto* number = std::get_if<double>(&_value)) {
        // The shortest form that reads back as the same double takes at most 24 characters, so the
        // buffer suffices.
        char digits[32];
        return std::string(std::begin(digits), std::to_chars(std::begin(digits), std::end(digits), *number).ptr);
    }
    if (const auto* number = std::get_if<OutOfRange>(&_value)) return number->text;
    return std::nullopt;
}

}
