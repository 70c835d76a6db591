#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Offsets are in bytes. A malformed byte counts as one character, so no text can stall a loop.
namespace Engine::Utf8 {

size_t Length(std::string_view text);

// The start of the character after, or before, the one at `offset`; both stop at the ends of the text.
size_t Next(std::string_view text, size_t offset);
size_t Previous(std::string_view text, size_t offset);

// The first `characters` characters.
std::string_view Prefix(std::string_view text, size_t characters);

// For comparing without regard to case, in any alphabet.
std::string FoldCase(std::string_view text);

// Drops malformed bytes, line breaks and other control characters: what is left is safe to show and to save.
std::string Printable(std::string_view text);

}
