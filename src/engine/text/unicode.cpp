/*
 * Decodes and encodes UTF-8 one character at a time, and changes the case of strings by passing
 * them through both.
 */
#include "engine/text/unicode.h"

#include <bit>

namespace Engine {

namespace {

constexpr char32_t CaseDistance = U'a' - U'A';

// × sits among the accented capitals but has no lower case; leaving it out also keeps `ToUpper`
// from turning ÷ into it.
bool IsCapital(char32_t c) { return (c >= U'A' && c <= U'Z') || (c >= U'À' && c <= U'Þ' && c != U'×'); }

char32_t Lowered(char32_t character) {
    // These two pairs lie outside the ranges with the fixed distance.
    if (character == U'Œ') return U'œ';
    if (character == U'Ÿ') return U'ÿ';
    return IsCapital(character) ? character + CaseDistance : character;
}

std::string Converted(std::string_view text, char32_t (*convert)(char32_t)) {
    std::string result;
    while (!text.empty()) AppendCharacter(result, convert(TakeCharacter(text)));
    return result;
}

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    // A single leading one marks a continuation byte, which cannot start a character.
    if (length == 1 || length > 4) return U'?';

    char32_t character = lead & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in `text`, to be read as the next character.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return U'?';
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character;
}

void AppendCharacter(std::string& text, char32_t character) {
    const int followers = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    // The cast keeps the low byte: 0xC0, 0xE0 or 0xF0 for one, two or three followers. U+00E9
    // becomes C3 A9.
    const char32_t mark = followers == 0 ? 0 : 0xff80 >> followers;
    text += static_cast<char>(mark | character >> 6 * followers);
    for (int i = followers - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3f));
}

char32_t ToUpper(char32_t character) {
    if (character == U'œ') return U'Œ';
    if (character == U'ÿ') return U'Ÿ';
    // Below 32 the unsigned subtraction wraps to a huge value, which is no capital.
    return IsCapital(character - CaseDistance) ? character - CaseDistance : character;
}

std::string ToUpper(std::string_view text) { return Converted(text, ToUpper); }
std::string ToLower(std::string_view text) { return Converted(text, Lowered); }

}  // namespace Engine
