#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// Takes the first character off UTF-8 `text`, which must not be empty. A malformed byte reads as '?'.
char32_t TakeCharacter(std::string_view& text);

void AppendCharacter(std::string& text, char32_t character);

/// Case changes for the Latin letters of western Europe, accents included.
char32_t ToUpper(char32_t character);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

}  // namespace Engine
