#pragma once

#include <string>
#include <string_view>

/// Texts are UTF-8. Every length and index here counts characters (code points), not bytes. A byte that is not part of
/// a well-formed character counts as one U+FFFD.
namespace engine::utf8 {

inline constexpr int kNotFound = -1;

int Length(std::string_view text);
/// Throws for an index outside the text.
char32_t At(std::string_view text, int index);
/// Clamped to the text. A negative count takes the rest.
std::string Substring(std::string_view text, int start, int count = -1);
int IndexOf(std::string_view text, std::string_view part);
int LastIndexOf(std::string_view text, std::string_view part);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
void Append(std::string& text, char32_t character);

bool IsSpace(char32_t character);
std::string Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// The letters of Western European languages change; all else stays.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

}  // namespace engine::utf8
