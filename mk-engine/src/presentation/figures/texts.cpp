/*
 * Turns answers, inputs and units into the short texts a figure shows, and cuts those texts to a
 * number of characters. Numbers in captions go through `sig4`, and units through `shown_unit`,
 * which falls back on the unit stated in a name or meaning. A series label runs from
 * `series_label_forms` through `quantity_label`, where `plain_words` strips the meaning, into a
 * `LabelForms` that `title_forms` later reads. The functions keep no state between calls, and a
 * value with no short text comes back as an empty optional.
 */
#include "figures/texts.h"

#include <algorithm>
#include <cmath>

#include "figures/number_reading.h"
#include "num/number_text.h"
#include "text/ascii.h"
#include "text/case.h"
#include "text/utf8.h"
#include "util/find.h"

namespace mk::figures {

std::string sig4(double x) { return num::format_significant(x, 4); }

std::string value_text(double x, std::string_view unit) { return sig4(x) + unit_suffix(unit); }

std::string answer_unit(const AnswerValue& a) { return shown_unit(a.unit, a.name, a.meaning); }

std::string answer_unit(const std::vector<AnswerValue>& answers, std::string_view name) {
  const AnswerValue* a = find_answer(answers, name);
  return a != nullptr ? answer_unit(*a) : std::string();
}

std::string input_unit(const FigureInput& f) { return shown_unit(f.unit, f.name, f.meaning); }

std::optional<std::string> input_shown_text(const InputValue& v, std::string_view kind_unit) {
  std::optional<std::string> text = input_value_text(v);
  if (!text || is_unitless(kind_unit)) return text;
  const auto read = leading_number(*text);
  // Nothing left after the number means the text is a bare number, so the unit is added. A text
  // with something after its number, such as "2 mm", stays as it is.
  if (read && read->second.empty()) *text += unit_suffix(kind_unit);
  return text;
}

std::string truncate_chars(std::string_view text, std::size_t n) {
  if (text::count_chars(text) <= n) return std::string(text);
  // The dots take three of the n characters: n = 10 keeps 7. Below 3 nothing of the text is kept
  // and the result is just "...".
  const std::size_t keep = n >= 3 ? n - 3 : 0;
  std::string out(text.substr(0, text::char_offset(text, keep)));
  out += "...";
  return out;
}

// Returns a byte offset, not a count of characters, so callers can split the text there with
// substr. The tests run from the more specific ending to the more general one, and the first match
// wins.
std::size_t distinguishing_tail(std::string_view text) {
  if (text.ends_with(')')) {
    const std::size_t open = text.rfind(" (");
    // The 24 bytes include the blank before the parenthesis: "Stress (MPa)" has its tail at 6 and
    // a tail of 6 bytes. A longer parenthetical is treated as ordinary words that may be cut.
    if (open != std::string_view::npos && text.size() - open <= 24) return open;
  }
  std::size_t digits = text.size();
  while (digits > 0 && text[digits - 1] >= '0' && text[digits - 1] <= '9') --digits;
  // A matrix entry's ", row R column C".
  if (const std::size_t row = text.rfind(", row "); row != std::string_view::npos && digits < text.size()) {
    // For "Stiffness, row 2 column 3", `row` is 9 and `place` is "2 column 3"; the 6 and the 8 are
    // the lengths of ", row " and " column ". This has to come before the plain number rule below,
    // which would keep only " 3" and lose the row.
    const std::string_view place = text.substr(row + 6);
    const std::size_t column = place.find(" column ");
    const auto all_digits = [](std::string_view t) {
      return !t.empty() && t.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (column != std::string_view::npos && all_digits(place.substr(0, column)) && all_digits(place.substr(column + 8)))
      return row;
  }
  if (digits < text.size()) {
    // ", entry " is 8 bytes long, so "Speed, entry 3", whose digits start at 13, gives 5. The test
    // stands before the one for a single blank, which would match the same text and keep only "
    // 3".
    if (text.substr(0, digits).ends_with(", entry ")) return digits - 8;
    if (text.substr(0, digits).ends_with(" ")) return digits - 1;
  }
  if (text.ends_with(']')) {
    const std::size_t open = text.rfind('[');
    // An opening bracket at 0 is refused, because the tail would then be the whole text with no
    // head left to cut. "omega[2]" gives 5.
    if (open != std::string_view::npos && open > 0 && text.size() - open <= 8) return open;
  }
  return text.size();
}

std::string truncate_keeping_tail(std::string_view text, std::size_t n) {
  if (text::count_chars(text) <= n) return std::string(text);
  const std::size_t at = distinguishing_tail(text);
  const std::size_t kept = text::count_chars(text.substr(at));
  // A cut head needs at least one character and three dots, hence the 4. With n = 20, "Critical
  // speed of the shaft, entry 2" has a tail of 9 characters, so the head gets 11 and the result is
  // "Critical..., entry 2". When the tail leaves less room than that, the text is cut from its end
  // like any other.
  if (kept == 0 || kept + 4 > n) return truncate_chars(text, n);
  return truncate_chars(text.substr(0, at), n - kept) + std::string(text.substr(at));
}

std::string tail_text(std::string_view text, std::size_t n) {
  const std::size_t count = text::count_chars(text);
  if (count <= n) return std::string(text);
  // The two dots count towards n: "abcdefgh" with n = 5 keeps the last 3 characters and gives
  // "..fgh".
  const std::size_t keep = n >= 2 ? n - 2 : 0;
  std::string out = "..";
  out += text.substr(text::char_offset(text, count - keep));
  return out;
}

namespace {

// The first character's bytes and the rest of the text.
std::pair<std::string_view, std::string_view> split_first(std::string_view text) {
  const std::size_t len = text.empty() ? 0 : text::char_offset(text, 1);
  return {text.substr(0, len), text.substr(len)};
}

// True for one capital followed by lowercase letters only, at least two characters in all. "Shaft"
// passes; "MPa", "A" and "X-ray" do not, so units, symbols and compounds keep their case in
// `phrase_in_sentence`.
bool is_sentence_word(std::string_view word) {
  std::size_t i = 0, count = 0;
  bool ok = true;
  while (i < word.size()) {
    const char32_t c = text::next_code_point(word, i);
    if (!(count == 0 ? text::is_uppercase(c) : text::is_lowercase(c))) ok = false;
    ++count;
  }
  return ok && count >= 2;
}

// The result is a view into `text` even when it is empty: a blank text gives an empty view at its
// end. `first_of_two_names` depends on this, since it finds the rest of the text by subtracting
// data pointers.
std::string_view first_word(std::string_view text) {
  std::size_t i = 0, start = text.size();
  while (i < text.size()) {
    const std::size_t at = i;
    const char32_t c = text::next_code_point(text, i);
    if (start == text.size()) {
      if (!text::is_white_space(c)) start = at;
    } else if (text::is_white_space(c)) {
      return text.substr(start, at - start);
    }
  }
  return text.substr(start);
}

}  // namespace

std::string capitalize_first(std::string_view text) {
  if (text.empty()) return {};
  auto [first, rest] = split_first(text);
  std::size_t i = 0;
  std::string out = text::char_upper(text::next_code_point(first, i));
  out += rest;
  return out;
}

// Whether the first word is one of two names joined by "or" or "and" ("Johnson or Euler"): the
// second written like the first shows both are names, which keep their capital.
bool first_of_two_names(std::string_view text) {
  const std::string_view first = first_word(text);
  const std::string_view rest = text.substr(std::size_t(first.data() + first.size() - text.data()));
  const std::string_view joiner = first_word(rest);
  if (joiner != "or" && joiner != "and") return false;
  return is_sentence_word(first_word(rest.substr(std::size_t(joiner.data() + joiner.size() - rest.data()))));
}

std::string phrase_in_sentence(std::string_view text) {
  // "Shaft speed" becomes "shaft speed", while "MPa limit" and "Johnson or Euler load" come back
  // unchanged. In "Speed and torque" the second word is lowercase, so the first is not taken for a
  // name and loses its capital.
  if (!is_sentence_word(first_word(text)) || first_of_two_names(text)) return std::string(text);
  auto [first, rest] = split_first(text);
  std::string out = text::utf8_lower(first);
  out += rest;
  return out;
}

std::string strip_parenthetical(std::string_view text) {
  const std::size_t at = text.rfind(" (");
  if (at == std::string_view::npos || text.empty() || text.back() != ')') return std::string(text);
  return std::string(text.substr(0, at));
}

const AnswerValue* find_answer(const std::vector<AnswerValue>& answers, std::string_view name) {
  return find_by(answers, &AnswerValue::name, name);
}

namespace {

// The text with runs of blanks made one and blanks and commas trimmed from its ends.
std::string tidied(std::string_view text) {
  // Blanks at the start never enter `out`, which is why an empty `out` is tested along with a
  // preceding blank. Commas are removed at the end only, where cutting out a unit phrase can leave
  // one behind.
  std::string out;
  for (char c : text)
    if (!(c == ' ' && (out.empty() || out.back() == ' '))) out += c;
  while (!out.empty() && (out.back() == ' ' || out.back() == ',')) out.pop_back();
  return out;
}

}  // namespace

std::string shown_unit(std::string_view unit, std::string_view name, std::string_view meaning) {
  return is_unitless(unit) ? stated_unit(name, meaning) : std::string(unit);
}

std::string without_unit_phrase(std::string_view meaning) {
  std::string text(meaning);
  if (const auto phrase = unit_phrase(text)) text.erase(phrase->begin, phrase->end - phrase->begin);
  return tidied(text);
}

std::string plain_words(std::string_view meaning) {
  std::string text = without_unit_phrase(meaning);
  // Asides: " (...)" with its nested parentheses, ending where a word or clause follows; a
  // bracket that is part of a formula ("(s1 - s3)/2") stays.
  for (std::size_t open = text.find(" ("); open != std::string::npos; open = text.find(" (", open)) {
    // Counting starts at the bracket itself, so depth is 1 after the first step and returns to 0
    // at the matching bracket, past any nested pairs.
    int depth = 0;
    std::size_t close = open + 1;
    for (; close < text.size(); ++close) {
      depth += text[close] == '(' ? 1 : text[close] == ')' ? -1 : 0;
      if (depth == 0) break;
    }
    // An unclosed parenthesis ends the search and the rest of the text stays. Otherwise an aside
    // is erased with the blank before it, turning "hoop (circumferential) stress" into "hoop
    // stress", and the search resumes at the same place; a bracket that stays is stepped over, so
    // the loop moves on either way.
    if (close == text.size()) break;
    if (closes_aside(text, close))
      text.erase(open, close + 1 - open);
    else
      open = close;
  }
  return tidied(text);
}

void LabelForms::add(std::string form) {
  // A repeated form is dropped and the earlier one keeps its place, so the order of the calls is
  // the order from fullest to shortest.
  if (!form.empty() && std::find(forms.begin(), forms.end(), form) == forms.end()) forms.push_back(std::move(form));
}

LabelForms quantity_label(std::string_view words, std::string_view place, std::string_view symbol,
                          std::string_view unit) {
  const std::string unit_part = bracketed_unit(unit);
  const std::string plain = capitalize_first(plain_words(words)) + std::string(place);
  LabelForms label;
  // With words "tip deflection", place ", entry 2", symbol "d[2]" and unit "mm", the forms are
  // "Tip deflection, entry 2 (mm)" and "d[2] (mm)". `label.words` gets the same two without the
  // unit, and an empty one is replaced by the other, so it has two entries.
  label.add(plain + unit_part);
  label.add(std::string(symbol) + unit_part);
  // Titles and captions name the quantity by the label's words, then by its symbol.
  label.words = {plain.empty() ? std::string(symbol) : plain, symbol.empty() ? plain : std::string(symbol)};
  return label;
}

LabelForms series_label_forms(const std::vector<AnswerValue>& answers, const SeriesRef& ref) {
  const AnswerValue* a = find_answer(answers, ref.name);
  // A series with no matching answer, or whose answer has no meaning, is labelled by its name.
  const std::string& base = a != nullptr && !a->meaning.empty() ? a->meaning : ref.name;
  // The index counts from 0 and the label from 1: index 1 is written ", entry 2" after the words
  // and "[2]" after the symbol.
  const std::string place = ref.index ? ", entry " + std::to_string(*ref.index + 1) : std::string();
  const std::string symbol =
      name_without_unit(ref.name) + (ref.index ? "[" + std::to_string(*ref.index + 1) + "]" : std::string());
  const std::string unit = a != nullptr ? answer_unit(*a) : std::string();
  return quantity_label(capitalize_first(base), place, symbol, unit);
}

std::string series_label(const std::vector<AnswerValue>& answers, const SeriesRef& ref) {
  return series_label_forms(answers, ref).full();
}

std::vector<std::string> title_forms(const LabelForms& label) {
  // Labels made by `quantity_label` bring their own words. Others have only whole forms, so the
  // trailing parenthetical is dropped, and forms that become equal by that are listed once.
  if (!label.words.empty()) return label.words;
  std::vector<std::string> out;
  for (const std::string& form : label.forms) {
    std::string words = strip_parenthetical(form);
    if (!words.empty() && std::find(out.begin(), out.end(), words) == out.end()) out.push_back(std::move(words));
  }
  // The list must not be empty: `label_words` takes its front element without a test.
  if (out.empty()) out.emplace_back();
  return out;
}

bool title_fits(std::string_view title) { return text::count_chars(title) <= kTitleChars; }

std::optional<std::string> short_value_text(const json::Value& v) {
  if (const bool* b = v.as_bool()) return std::string(*b ? "yes" : "no");
  if (const std::string* s = v.as_string()) {
    // The limit of 48 counts characters, and an empty string gives no text. Numbers give none here
    // either; `answer_summary` handles them before it gets this far.
    const std::size_t n = text::count_chars(*s);
    if (n >= 1 && n <= 48) return *s;
  }
  return std::nullopt;
}

namespace {

// A list of 1 to 400 items, all finite numbers.
std::optional<std::vector<double>> short_number_list(const json::Value& v) {
  const json::Array* a = v.as_array();
  if (a == nullptr || a->empty() || a->size() > 400) return std::nullopt;
  std::vector<double> out;
  out.reserve(a->size());
  for (const json::Value& item : *a) {
    const std::optional<double> x = finite_number(item);
    // One item that is not a finite number rejects the whole list, so a summary never shows a list
    // with gaps.
    if (!x) return std::nullopt;
    out.push_back(*x);
  }
  return out;
}

}  // namespace

std::optional<std::string> answer_summary(const AnswerValue& a) {
  const std::string unit = answer_unit(a);
  if (const std::optional<double> x = finite_number(a.value)) return a.name + " = " + value_text(*x, unit);
  if (a.value.is_object()) {
    // `complex_of` also accepts a plain number, but those have returned above with their unit. A
    // complex value is written without a unit.
    if (const auto c = complex_of(a.value)) return a.name + " = " + complex_text(c->first, c->second);
  }
  if (const auto list = short_number_list(a.value)) {
    std::string out = a.name + " = [";
    for (std::size_t i = 0; i < list->size() && i < 4; ++i) {
      if (i > 0) out += ", ";
      out += sig4((*list)[i]);
    }
    // Four items are shown at most, and the dots mark that more follow: 1 to 5 gives "[1, 2, 3, 4,
    // ...]". The unit comes once, after the closing bracket.
    if (list->size() >= 5) out += ", ...";
    return out + "]" + unit_suffix(unit);
  }
  if (const auto s = short_value_text(a.value)) return a.name + " = " + *s;
  return std::nullopt;
}

std::optional<std::string> input_value_text(const InputValue& v) {
  if (const std::string* s = v.as_text()) return *s;
  if (const std::int64_t* n = v.as_int()) return num::int_repr(*n);
  if (const double* x = v.as_float()) return num::float_repr(*x);
  // The pointer is used without a test, so a value that is not text, integer or float must hold
  // JSON. Of JSON values only booleans and strings give a text.
  const json::Value& j = *v.as_json();
  if (const bool* b = j.as_bool()) return std::string(*b ? "true" : "false");
  if (const std::string* s = j.as_string()) return *s;
  return std::nullopt;
}

bool declared_as_text(const FigureContext& ctx, std::string_view name) {
  const FigureInput* f = input_named(ctx.inputs, name);
  // A name with no declared input counts as not text, so `text_inputs` leaves it out.
  return f != nullptr && f->type == "text";
}

std::vector<TextInput> text_inputs(const FigureContext& ctx) {
  std::vector<TextInput> out;
  for (const auto& [name, value] : ctx.request_inputs)
    if (declared_as_text(ctx, name))
      if (auto t = input_value_text(value)) out.push_back({name, std::move(*t)});
  return out;
}

std::vector<std::string> choice_value_texts(const std::vector<std::string>& choices,
                                            const std::vector<std::optional<double>>& values, std::string_view unit) {
  std::vector<std::string> out;
  // Choices and values are paired by position, and the shorter list ends the pairing.
  for (std::size_t i = 0; i < choices.size() && i < values.size(); ++i)
    out.push_back(choices[i] + ": " + (values[i] ? value_text(*values[i], unit) : std::string("no answer")));
  return out;
}

std::optional<std::pair<double, double>> complex_of(const json::Value& v) {
  if (v.is_object()) {
    const json::Value* re = v.find("re");
    const json::Value* im = v.find("im");
    if (re == nullptr || im == nullptr) return std::nullopt;
    const auto r = finite_number(*re);
    const auto i = finite_number(*im);
    // An object needs both "re" and "im" as finite numbers; one alone gives nothing. A plain
    // finite number below counts as complex with imaginary part 0.
    if (!r || !i) return std::nullopt;
    return std::pair{*r, *i};
  }
  if (const auto x = finite_number(v)) return std::pair{*x, 0.0};
  return std::nullopt;
}

std::string complex_text(double re, double im) {
  if (im == 0) return sig4(re);
  // The sign is written as the operator between the parts, so the imaginary part goes in by its
  // absolute value: 2 and -3 give "2 - 3i", not "2 + -3i".
  return sig4(re) + (im < 0 ? " - " : " + ") + sig4(std::fabs(im)) + "i";
}

}  // namespace mk::figures
