#include "text/article.h"

#include "text/ascii.h"

namespace mk::text {
namespace {

// Beginnings written with a vowel but said with a consonant ("a unit", "a one").
constexpr std::string_view kConsonantSounds[] = {"uni", "use", "usu", "uti", "one", "once"};

bool starts_with_vowel_sound(std::string_view noun) {
  std::string lower;
  for (char c : noun.substr(0, 4)) lower += ascii_lower(c);
  if (lower.empty()) return false;
  for (std::string_view start : kConsonantSounds)
    if (std::string_view(lower).starts_with(start)) return false;
  const char c = lower.front();
  return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

}  // namespace

std::string with_article(std::string_view noun) {
  std::string out = starts_with_vowel_sound(noun) ? "an " : "a ";
  out += noun;
  return out;
}

}  // namespace mk::text
