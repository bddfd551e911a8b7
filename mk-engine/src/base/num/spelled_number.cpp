/*
 * Reads an English number from the front of a word list. The words are cut at hyphens into
 * lower-case pieces, and a state machine walks them, with the kind of the last piece deciding what
 * may follow. Values build up in a group below the next scale word, which moves the group into the
 * total. Whenever a whole word ends in a complete state, the value and word count are saved, so a
 * failed continuation costs nothing: "two hundred and" still gives 200 from two words. The word
 * tests at the end share the same tables.
 */
#include "num/spelled_number.h"

#include <algorithm>
#include <string>
#include <vector>

#include "text/pieces.h"
#include "text/utf8.h"

namespace num {
namespace {

// The order of these tables carries the values: index i means i + 1 in ONES, 10 + i in TEENS and
// 20 + 10 * i in TENS.
constexpr std::string_view ONES[] = {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
constexpr std::string_view TEENS[] = {"ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                      "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
constexpr std::string_view TENS[] = {"twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
constexpr std::string_view ZEROS[] = {"zero", "nought", "nil"};
// Digits after "point" may also be read "oh".
constexpr std::string_view DECIMAL_ZEROS[] = {"zero", "nought", "oh"};

struct Scale {
  std::string_view word;
  double value;
};
constexpr Scale SCALES[] = {{"thousand", 1e3}, {"million", 1e6}};

template <std::size_t N>
int position_in(const std::string_view (&list)[N], std::string_view w) {
  const auto* it = std::find(std::begin(list), std::end(list), w);
  return it == std::end(list) ? -1 : static_cast<int>(it - std::begin(list));
}

std::optional<double> scale_of(std::string_view w) {
  for (const Scale& s : SCALES)
    if (s.word == w) return s.value;
  return std::nullopt;
}

// A word cut at its hyphens, lower-cased; `word_ends` marks the last piece of each word.
struct Piece {
  std::string text;
  bool word_ends;
};

std::vector<Piece> pieces_of(std::span<const std::string_view> words) {
  std::vector<Piece> out;
  for (std::string_view word : words) {
    const std::vector<std::string_view> pieces = mk::text::cut_at(word, '-');
    for (std::size_t i = 0; i < pieces.size(); ++i)
      out.push_back({mk::text::ascii_lower(pieces[i]), i + 1 == pieces.size()});
  }
  return out;
}

// The state after the last piece taken. AOne is the "a" of "a hundred", AFraction the "a" of "and
// a half"; both need a further word.
enum class Last { None, Sign, Zero, Ones, Teens, Tens, Hundred, Scale, And, AOne, AFraction, Point, Decimal, Fraction };

// Whether the number may stop here. After a sign, an "and", an "a" or a "point" it may not.
bool is_complete(Last l) {
  switch (l) {
    case Last::Zero: case Last::Ones: case Last::Teens: case Last::Tens: case Last::Hundred: case Last::Scale:
    case Last::Decimal: case Last::Fraction:
      return true;
    default:
      return false;
  }
}

// Reads the pieces one by one, keeping the longest reading that ends with a whole word.
class WordedReader {
 public:
  explicit WordedReader(std::vector<Piece> pieces) : pieces_(std::move(pieces)) {}

  std::optional<WordedNumber> read() {
    std::size_t words = 0;
    for (at_ = 0; at_ < pieces_.size(); ++at_) {
      // One call of take can move at_ over several pieces, as "half a million" does, so words are
      // counted from here up to the new position.
      const std::size_t first = at_;
      if (!take(pieces_[at_].text)) break;
      for (std::size_t k = first; k <= at_; ++k) words += pieces_[k].word_ends ? 1 : 0;
      // Inside a hyphenated word nothing is saved: "twenty-something" takes "twenty", fails on the
      // rest and yields no number.
      if (!pieces_[at_].word_ends) continue;
      // The sign applies to the whole sum, so "minus one and a half" is -1.5.
      if (is_complete(last_)) best_ = WordedNumber{sign_ * (total_ + group_ + decimal_digits_ / decimal_scale_ + fraction_), words};
      if (last_ == Last::Fraction) break;
    }
    return best_;
  }

 private:
  std::string_view next() const { return at_ + 1 < pieces_.size() ? std::string_view(pieces_[at_ + 1].text) : ""; }

  // Whether a ones, teens or tens word may come next without a tens word before it. An "and"
  // allows it only when it follows a hundred or a scale and joins a number below a hundred.
  bool starts_group() const {
    return last_ == Last::None || last_ == Last::Sign || last_ == Last::Hundred || last_ == Last::Scale ||
           (last_ == Last::And && before_and_ != Last::None);
  }

  // Takes the piece at at_ if the state allows it, updating the parts of the value; false ends the
  // reading. The decimal and fraction states come first because they accept only their own words.
  bool take(std::string_view p) {
    if (last_ == Last::Point || last_ == Last::Decimal) return take_decimal(p);
    if (last_ == Last::AFraction) return take_fraction(p);
    if (last_ == Last::None && (p == "minus" || p == "negative")) {
      sign_ = -1;
      return set(Last::Sign);
    }
    if ((last_ == Last::None || last_ == Last::Sign) && position_in(ZEROS, p) >= 0) return set(Last::Zero);
    if (last_ == Last::None && p == "half" && (next() == "a" || next() == "an")) {
      fraction_ = 0.5;
      ++at_;  // "half a metre": the "a" is the half's
      // "half a million": half of the hundred or scale after it
      const std::string_view of = next();
      // "half a million" becomes 0.5 * 1e6 = 500000, held in fraction_ while total and group stay
      // 0. With another noun, as in "half an hour", only two pieces are taken and the value is
      // 0.5.
      if (const auto scale = of == "hundred" ? std::optional<double>(100.0) : scale_of(of)) {
        fraction_ *= *scale;
        ++at_;
      }
      return set(Last::Fraction);
    }
    if (p == "a" || p == "an") return take_a();
    if (const int i = position_in(ONES, p); i >= 0) {
      // Ones may follow tens, giving 25 for "twenty five" as for "twenty-five"; teens and tens may
      // not, so "twenty thirty" stops at 20.
      const bool after_tens = last_ == Last::Tens;
      if (!after_tens && !starts_group()) return false;
      group_ += i + 1;
      return set(Last::Ones);
    }
    if (const int i = position_in(TEENS, p); i >= 0) {
      if (!starts_group()) return false;
      group_ += 10 + i;
      return set(Last::Teens);
    }
    if (const int i = position_in(TENS, p); i >= 0) {
      if (!starts_group()) return false;
      group_ += 20 + 10 * i;
      return set(Last::Tens);
    }
    if (p == "hundred") {
      // Teens and tens count hundreds too: "fourteen hundred" is 14 * 100. A second "hundred" in
      // the same group is refused, so "two hundred five hundred" stops at 205.
      const bool counted = last_ == Last::Ones || last_ == Last::Teens || last_ == Last::Tens || last_ == Last::AOne;
      if (!counted || hundred_in_group_) return false;
      group_ *= 100;
      hundred_in_group_ = true;
      return set(Last::Hundred);
    }
    if (const auto scale = scale_of(p)) {
      const bool counted = last_ == Last::Ones || last_ == Last::Teens || last_ == Last::Tens ||
                           last_ == Last::Hundred || last_ == Last::AOne;
      // Scales must fall from left to right: "two million three thousand" reads whole, but "two
      // thousand three million" stops at 2003.
      if (!counted || *scale >= last_scale_) return false;
      total_ += group_ * *scale;
      // The group starts afresh after a scale, so the next one may have its own "hundred".
      group_ = 0;
      hundred_in_group_ = false;
      last_scale_ = *scale;
      return set(Last::Scale);
    }
    if (p == "and") return take_and();
    if (p == "point") {
      // A whole part must come first, so "point five" alone is not read.
      if (!is_complete(last_) || last_ == Last::Fraction) return false;
      return set(Last::Point);
    }
    return false;
  }

  // Whether the pieces after "and" write a number below a hundred that ends there: "two hundred
  // and fifty-five" does; in "one hundred and two hundred" the "and" joins two numbers.
  bool below_hundred_after_and() const {
    // Looks ahead without moving at_. In "two thousand and five hundred" it finds "five" followed
    // by "hundred" and answers false, so the reading ends at 2000.
    std::size_t k = at_ + 1;
    auto piece = [&](std::size_t i) { return i < pieces_.size() ? std::string_view(pieces_[i].text) : ""; };
    if (position_in(TENS, piece(k)) >= 0) {
      ++k;
      if (position_in(ONES, piece(k)) >= 0) ++k;
    } else if (position_in(ONES, piece(k)) >= 0 || position_in(TEENS, piece(k)) >= 0) {
      ++k;
    } else {
      return false;
    }
    return piece(k) != "hundred" && !scale_of(piece(k));
  }

  // "two hundred and fifty", "one and a half"
  bool take_and() {
    if (!is_complete(last_) || last_ == Last::Zero) return false;
    const std::string_view n = next();
    const bool cardinal = (last_ == Last::Hundred || last_ == Last::Scale) && below_hundred_after_and();
    if (!cardinal && n != "a") return false;
    // Remembers which kind of "and" this is: a hundred or scale lets a cardinal follow, None lets
    // only "a half" or "a quarter" follow. "two hundred and a half" takes the second way and gives
    // 200.5.
    before_and_ = cardinal ? last_ : Last::None;
    return set(Last::And);
  }

  // "a hundred", "a thousand"; "and a half", "and a quarter"
  bool take_a() {
    if (last_ == Last::And && before_and_ == Last::None) return set(Last::AFraction);
    const std::string_view n = next();
    if ((last_ == Last::None || last_ == Last::Sign) && (n == "hundred" || scale_of(n))) {
      // The "a" counts as one, which the following "hundred" or scale multiplies. The look-ahead
      // keeps a plain article, as in "a metre", from being taken.
      group_ = 1;
      return set(Last::AOne);
    }
    return false;
  }

  bool take_fraction(std::string_view p) {
    if (p == "half") fraction_ = 0.5;
    else if (p == "quarter") fraction_ = 0.25;
    else return false;
    return set(Last::Fraction);
  }

  bool take_decimal(std::string_view p) {
    int digit = 0;
    // A zero word leaves digit at 0; otherwise a word missing from ONES gives -1 + 1 = 0 and is
    // refused.
    if (position_in(DECIMAL_ZEROS, p) < 0 && (digit = position_in(ONES, p) + 1) == 0) return false;
    decimal_digits_ = decimal_digits_ * 10 + digit;
    // The scale grows for zeros too, so "point oh five" is 5 / 100.
    decimal_scale_ *= 10;
    return set(Last::Decimal);
  }

  // Returns true so that a branch of take can record its state and accept the piece in one
  // statement.
  bool set(Last l) {
    last_ = l;
    return true;
  }

  std::vector<Piece> pieces_;
  std::size_t at_ = 0;
  Last last_ = Last::None;
  Last before_and_ = Last::None;
  double sign_ = 1, total_ = 0, group_ = 0, fraction_ = 0;
  double decimal_digits_ = 0, decimal_scale_ = 1;  // "point two five": 25 and 100
  // Starts above each scale in SCALES so that the first one is accepted.
  double last_scale_ = 1e300;
  bool hundred_in_group_ = false;
  std::optional<WordedNumber> best_;
};

}  // namespace

std::optional<WordedNumber> read_worded_number(std::span<const std::string_view> words) {
  if (words.empty()) return std::nullopt;
  return WordedReader(pieces_of(words)).read();
}

// Only the part before the first hyphen is tested. Words such as "a", "half" and "minus" give
// false, although a number can begin with them.
bool starts_with_number_word(std::string_view lower) {
  const std::string_view first = lower.substr(0, lower.find('-'));
  return position_in(ONES, first) >= 0 || position_in(TEENS, first) >= 0 || position_in(TENS, first) >= 0 ||
         position_in(ZEROS, first) >= 0 || first == "hundred" || scale_of(first).has_value();
}

std::optional<double> scale_word_value(std::string_view lower) { return scale_of(lower); }

}  // namespace num
