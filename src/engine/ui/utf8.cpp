/*
 * Steps through UTF-8 text one code point at a time, on top of utf8proc. Decode is the one place
 * that reads bytes, and Next turns its result into the following offset, on which the loops here
 * rely to advance.
 */
#include "engine/ui/utf8.h"

#include <utf8proc.h>

namespace Engine::Utf8 {
namespace {

constexpr utf8proc_int32_t MALFORMED = -1;

struct Character {
    utf8proc_int32_t code = MALFORMED;
    // At least one byte, even for a malformed one, so that Next moves forward while text is left.
    size_t bytes = 1;
};

Character Decode(std::string_view text, size_t offset) {
    utf8proc_int32_t code = MALFORMED;
    const auto bytes = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + offset),
                                        static_cast<utf8proc_ssize_t>(text.size() - offset), &code);
    // utf8proc reports bad input with a negative count, which becomes the default Character here.
    return bytes > 0 ? Character{code, static_cast<size_t>(bytes)} : Character{};
}

void Append(std::string& text, utf8proc_int32_t code) {
    utf8proc_uint8_t bytes[4];
    const auto count = utf8proc_encode_char(code, bytes);
    text.append(reinterpret_cast<const char*>(bytes), static_cast<size_t>(count));
}

}

size_t Length(std::string_view text) {
    size_t length = 0;
    for (size_t offset = 0; offset < text.size(); offset = Next(text, offset)) ++length;
    return length;
}

size_t Next(std::string_view text, size_t offset) {
    return offset < text.size() ? offset + Decode(text, offset).bytes : text.size();
}

// Scans from the start, so its boundaries are those that Next finds. In "aé", of 3 bytes, offset 3
// visits 0 and 1 and returns 1.
size_t Previous(std::string_view text, size_t offset) {
    size_t previous = 0;
    for (size_t next = 0; next < offset && next < text.size(); next = Next(text, next)) previous = next;
    return previous;
}

std::string_view Prefix(std::string_view text, size_t characters) {
    size_t end = 0;
    for (; characters > 0 && end < text.size(); --characters) end = Next(text, end);
    return text.substr(0, end);
}

std::string FoldCase(std::string_view text) {
    constexpr int LONGEST_FOLDING = 4;
    std::string folded;
    for (size_t offset = 0; offset < text.size(); offset = Next(text, offset)) {
        const auto code = Decode(text, offset).code;
        if (code == MALFORMED) continue;
        utf8proc_int32_t codes[LONGEST_FOLDING];
        const auto count = utf8proc_decompose_char(code, codes, LONGEST_FOLDING, UTF8PROC_CASEFOLD, nullptr);
        // One code may fold to several: "ß" gives "ss". The count is negative on an error, which
        // appends nothing, and can exceed the buffer, hence the second bound.
        for (int i = 0; i < count && i < LONGEST_FOLDING; ++i) Append(folded, codes[i]);
    }
    return folded;
}

std::string Printable(std::string_view text) {
    std::string printable;
    for (size_t offset = 0; offset < text.size(); offset = Next(text, offset)) {
        const auto code = Decode(text, offset).code;
        if (code != MALFORMED && utf8proc_category(code) != UTF8PROC_CATEGORY_CC) Append(printable, code);
    }
    return printable;
}

}
