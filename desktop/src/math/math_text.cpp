/*
 * Sorts short pieces of formula text, and node kinds, into the classes that layout decides by. The
 * text tests have two shapes: some ask whether any character belongs to a class, so one tall
 * letter makes the whole text tall, while others need the text to be exactly one character of a
 * class. Nothing is stored between calls; each test decodes its text afresh.
 */
#include "math/math_text.h"

#include "text/utf8.h"

namespace math {
namespace {

template <class Pred>
bool any_char(std::string_view text, Pred pred) {
  // next_code_point moves i past the character it reads, so the loop has no step of its own. Empty
  // text gives false.
  for (std::size_t i = 0; i < text.size();) {
    if (pred(mk::text::next_code_point(text, i))) return true;
  }
  return false;
}

// The only character of `text`, or 0 when it has none or several.
char32_t only_char(std::string_view text) {
  if (text.empty()) return 0;
  std::size_t i = 0;
  const char32_t c = mk::text::next_code_point(text, i);
  // i is at the end only if the first character was the whole text: "+" gives '+', "+x" stops at 1
  // of 2 and gives 0. No caller lists 0 as a case, so empty text needs no test there.
  return i == text.size() ? c : 0;
}

bool is_tall_symbol(char32_t c) {
  switch (c) {
    case U'b': case U'd': case U'f': case U'h': case U'k': case U'l': case U't':
    case U'(': case U')': case U'[': case U']': case U'{': case U'}': case U'|': case U'/':
    case U'∑': case U'∏': case U'∫': case U'√': case U'‖':
    case U'⌊': case U'⌋': case U'⌈': case U'⌉': case U'ℓ': case U'∂':
    // Lowercase Greek letters that rise to the height of a capital: an accent over θ set at
    // the height of x would sit in the letter itself.
    case U'β': case U'δ': case U'ζ': case U'θ': case U'ϑ': case U'λ': case U'ξ': case U'ϕ':
      return true;
    default:
      return false;
  }
}

// Independent of the tall list: β, ζ, ξ, the brackets and ∫ are in both, so a text can extend both
// ways.
bool is_descender(char32_t c) {
  switch (c) {
    case U'g': case U'j': case U'p': case U'q': case U'y':
    case U'β': case U'γ': case U'ζ': case U'η': case U'μ': case U'ξ': case U'ρ': case U'φ': case U'χ': case U'ψ':
    case U'(': case U')': case U'[': case U']': case U'{': case U'}': case U'|': case U'/': case U',': case U';':
    case U'∫': case U'⌊': case U'⌋':
      return true;
    default:
      return false;
  }
}

}  // namespace

bool has_tall_char(std::string_view text) {
  return any_char(text, [](char32_t c) { return mk::text::is_uppercase(c) || mk::text::is_ascii_digit(c) || is_tall_symbol(c); });
}

bool has_descender(std::string_view text) { return any_char(text, is_descender); }

bool is_binary_operator(std::string_view text) {
  switch (only_char(text)) {
    case U'+': case U'−': case U'·': case U'×': case U'÷': case U'±': case U'∓': case U'∩': case U'∪': case U'∖':
    case U'∧': case U'∨': case U'⊕': case U'⊗': case U'⊙': case U'∘': case U'∗': case U'∙': case U'⊔':
      return true;
    default:
      return false;
  }
}

bool is_word(std::string_view text) {
  // The count also keeps out empty text, in which no non-letter would be found. "a1" fails on its
  // digit.
  return has_several_chars(text) && !any_char(text, [](char32_t c) { return !mk::text::is_alphabetic(c); });
}

bool is_prime(std::string_view text) {
  const char32_t c = only_char(text);
  return c == U'′' || c == U'″' || c == U'‴';
}

bool is_integral(std::string_view text) {
  const char32_t c = only_char(text);
  return c == U'∫' || c == U'∬' || c == U'∭' || c == U'∮' || c == U'∯';
}

bool is_single_char(std::string_view text) { return mk::text::count_chars(text) == 1; }

bool has_several_chars(std::string_view text) { return mk::text::count_chars(text) >= 2; }

bool takes_word_space(std::string_view kind) {
  // The one kind of two characters is compared first; the size test then keeps kind[0] from being
  // read on an empty kind.
  if (kind == "^_") return true;
  if (kind.size() != 1) return false;
  switch (kind[0]) {
    case '^': case '_': case 'a': case 'd': case 'f': case 'g': case 'i': case 'k': case 'n': case 'q':
      return true;
    default:
      return false;
  }
}

}  // namespace math
