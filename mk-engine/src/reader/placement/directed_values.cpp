#include "placement/directed_values.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "num/constants.h"
#include "num/number_text.h"
#include "placement/counted_parts.h"
#include "placement/fit_values.h"
#include "tokens/text_readers.h"
#include "words/words.h"

namespace mk::ask {
namespace {

// Words that may stand between a value and its direction ("acting", "applied", "directed").
constexpr std::size_t kMaxDirectionFillers = 3;
// Words between the point a result is taken about and the pair that writes it ("about the point").
constexpr std::size_t kMaxAboutWords = 3;

// A value and the direction its words give it.
struct Directed {
  std::size_t first;  // the first token of the value and its direction as written
  std::size_t value;  // the number's token
  UnitReading unit;
  double degrees;
  bool bare_angle;  // "at 45 deg": an angle as the capability measures it, nothing converted
  std::size_t end;  // past the words of its direction
};

std::vector<std::string> token_words(const std::vector<Token>& tokens) {
  std::vector<std::string> out;
  out.reserve(tokens.size());
  for (const Token& t : tokens) out.push_back(token_word(t));
  return out;
}

// The length of the longest of the runs written at `at`; 0 when none is.
std::size_t longest_run_at(const std::vector<std::string>& w, std::size_t at,
                           const std::vector<std::vector<std::string>>& runs) {
  std::size_t best = 0;
  for (const std::vector<std::string>& run : runs) {
    if (run.size() <= best || at + run.size() > w.size()) continue;
    std::size_t k = 0;
    while (k < run.size() && w[at + k] == run[k]) ++k;
    if (k == run.size()) best = run.size();
  }
  return best;
}

// The number in `unit_text` a value written in `written` is, when the two measure alike.
std::optional<double> in_unit(double x, const Unit& written, const std::string& unit_text) {
  const auto unit = parse_unit(unit_text);
  if (!unit.ok() || !(unit->dim == written.dim) || unit->scale == 0.0) return std::nullopt;
  const double y = x * written.scale / unit->scale;
  return std::isfinite(y) ? std::optional<double>(y) : std::nullopt;
}

struct Angle {
  double degrees;
  bool bare;
  std::size_t end;
};

// Whether the token at `at` ends an angle written alone ("at 120 deg", "at 45 deg and ..."): the end
// of the question, a mark, or "and". Any other word may measure it from another line ("at 30 deg
// to the vertical", "at 30 deg clockwise"), which leaves it unread.
bool ends_a_bare_angle(const std::vector<Token>& t, std::size_t at) {
  return at >= t.size() || t[at].kind == TokenKind::Symbol || t[at].lower == "and" || t[at].lower == "or";
}

// "at 30 deg to the horizontal", "at 120 deg": the angle from the token at `at` on. Nothing when
// the angle may be measured from a line the model holds no angle of.
std::optional<Angle> angle_at(const FitState& s, const std::vector<std::string>& w, std::size_t at) {
  const PlaneWords& p = s.subject.index.words.plane;
  // "at 30 deg", "at an angle of 30 deg", "making an angle of 30 deg"
  const std::size_t lead = std::max<std::size_t>(longest_run_at(w, at, p.angle_leads),
                                                 at < w.size() && s.subject.tokens[at].lower == "at" ? 1 : 0);
  if (lead == 0 || at + lead >= w.size()) return std::nullopt;
  const std::size_t angle = at + lead;
  const Token& number = s.subject.tokens[angle];
  if (number.kind != TokenKind::Number || s.placement.used[angle]) return std::nullopt;
  const auto unit = read_unit_after(s.subject.tokens, angle);
  if (!unit) return std::nullopt;
  const auto degrees = in_unit(number.number, unit->unit, p.angle_unit);
  if (!degrees) return std::nullopt;
  const std::size_t past = angle + 1 + unit->tokens;
  std::size_t best = 0;
  const AngleReference* from = nullptr;
  for (const AngleReference& ref : p.references)
    if (const std::size_t n = longest_run_at(w, past, ref.said); n > best) best = n, from = &ref;
  if (from) return Angle{from->degrees + from->sign * *degrees, false, past + best};
  if (!ends_a_bare_angle(s.subject.tokens, past)) return std::nullopt;
  return Angle{*degrees, true, past};
}

// Whether the number at `k` is written against the symbol of an input ("Fx = 3 kN"): the
// symbol's reader places it.
bool written_against_an_input(const FitState& s, std::size_t k) {
  return k >= 2 && s.subject.tokens[k - 1].text == "=" && s.subject.tokens[k - 2].kind == TokenKind::Word &&
         input_written_as(s, s.subject.tokens[k - 2]);
}

// Whether the question writes a value against the input's symbol.
bool given_by_symbol(const FitState& s, const InputSpec& in) {
  for (std::size_t k = 2; k < s.subject.tokens.size(); ++k)
    if (written_against_an_input(s, k) && input_written_as(s, s.subject.tokens[k - 2]) == &in) return true;
  return false;
}

struct SenseBefore {
  std::size_t first;
  double degrees;
};

// "a downward force of 250 N", "a vertically upward 3 kN load": the direction said right before the
// value, past a filler noun and "of".
std::optional<SenseBefore> sense_before(const FitState& s, const std::vector<std::string>& w, std::size_t k) {
  const PlaneWords& p = s.subject.index.words.plane;
  std::size_t end = k;
  if (end > 0 && s.subject.tokens[end - 1].lower == "of") --end;
  for (std::size_t n = 0; n < kMaxDirectionFillers && end > 0 && p.fillers.contains(w[end - 1]); ++n) --end;
  std::optional<SenseBefore> found;
  std::size_t best = 0;
  for (const PlaneSense& sense : p.senses)
    for (const std::vector<std::string>& run : sense.said) {
      if (run.size() <= best || run.size() > end) continue;
      const std::size_t first = end - run.size();
      if (std::equal(run.begin(), run.end(), w.begin() + static_cast<std::ptrdiff_t>(first)) &&
          std::none_of(s.placement.used.begin() + static_cast<std::ptrdiff_t>(first),
                       s.placement.used.begin() + static_cast<std::ptrdiff_t>(end), [](bool u) { return u; }))
        best = run.size(), found = SenseBefore{first, sense.degrees};
    }
  return found;
}

// The value at `k` with the direction its words give it, if they give one.
std::optional<Directed> directed_at(const FitState& s, const std::vector<std::string>& w, std::size_t k) {
  const PlaneWords& p = s.subject.index.words.plane;
  if (s.subject.tokens[k].kind != TokenKind::Number || s.placement.used[k] ||
      !std::isfinite(s.subject.tokens[k].number))
    return std::nullopt;
  auto unit = read_unit_after(s.subject.tokens, k);
  if (!unit) return std::nullopt;
  // "F = 250 N acting downward": a symbol no input is written as names the value and no input of its own
  std::size_t first = k;
  if (k >= 2 && s.subject.tokens[k - 1].text == "=" && s.subject.tokens[k - 2].kind == TokenKind::Word) {
    if (written_against_an_input(s, k)) return std::nullopt;
    first = k - 2;
  }
  std::size_t q = k + 1 + unit->tokens;
  for (std::size_t n = 0; n < kMaxDirectionFillers && q < w.size() && p.fillers.contains(w[q]); ++n) ++q;
  std::size_t best = 0;
  double degrees = 0.0;
  for (const PlaneSense& sense : p.senses)
    if (const std::size_t n = longest_run_at(w, q, sense.said); n > best) best = n, degrees = sense.degrees;
  if (best > 0) return Directed{first, k, std::move(*unit), degrees, false, q + best};
  if (const auto angle = angle_at(s, w, q))
    return Directed{first, k, std::move(*unit), angle->degrees, angle->bare, angle->end};
  if (first != k) return std::nullopt;
  if (const auto before = sense_before(s, w, k))
    return Directed{before->first, k, std::move(*unit), before->degrees, false, k + 1 + unit->tokens};
  return std::nullopt;
}

bool holds_any(const WordSet& words, const WordSet& of) {
  for (const std::string& w : of)
    if (words.contains(w)) return true;
  return false;
}

bool holds_all(const WordSet& words, const std::vector<std::string>& of) {
  for (const std::string& w : of)
    if (!words.contains(w)) return false;
  return !of.empty();
}

bool is_free(const FitState& s, const InputSpec& in) {
  return !s.placement.placed.contains(in.symbol) && !s.placement.refused.contains(in.symbol);
}

// The numbers of the question not yet read, and not among the directed values, written in a unit
// that measures like `unit`: values of the same kind stated without a direction.
std::vector<std::size_t> undirected_values_like(const FitState& s, const std::vector<Directed>& found,
                                                const Unit& unit) {
  std::vector<std::size_t> out;
  for (std::size_t k = 0; k < s.subject.tokens.size(); ++k) {
    if (s.placement.used[k] || s.subject.tokens[k].kind != TokenKind::Number) continue;
    bool directed = false;
    for (const Directed& d : found) directed = directed || d.value == k;
    if (directed || written_against_an_input(s, k)) continue;
    const auto u = read_unit_after(s.subject.tokens, k);
    if (u && u->unit.dim == unit.dim) out.push_back(k);
  }
  return out;
}

// Values of one kind, some with a direction and some without: none of them is placed, each quoted
// as written ("'300 N along +x'", "400 N"), in the question's order.
void leave_unplaced(FitState& s, const std::vector<Directed>& found, const std::vector<std::size_t>& undirected) {
  std::vector<std::pair<std::size_t, std::size_t>> spans;
  for (const Directed& d : found) spans.emplace_back(d.first, d.end);
  for (std::size_t k : undirected) spans.emplace_back(k, k + 1 + unit_tokens_after(s.subject.tokens, k));
  std::sort(spans.begin(), spans.end());
  for (const auto& span : spans) {
    ++s.reading.unread;
    s.reading.unplaced.push_back({text_of(s.subject.tokens, span.first, span.second), {}});
    for (std::size_t k = span.first; k < span.second; ++k) s.placement.used[k] = true;
  }
}

std::string quoted_directions(const FitState& s, const std::vector<Directed>& found) {
  std::string out;
  for (std::size_t i = 0; i < found.size(); ++i)
    out += (i == 0 ? "'" : i + 1 == found.size() ? " and '" : ", '") +
           text_of(s.subject.tokens, found[i].first, found[i].end) + "'";
  return out;
}

void take_directed(FitState& s, const std::vector<Directed>& found) {
  for (const Directed& d : found)
    for (std::size_t k = d.first; k < d.end; ++k) {
      s.placement.used[k] = true;
      if (s.subject.tokens[k].kind == TokenKind::Word) s.reading.words_read.push_back(bare_lower(s.subject.tokens[k]));
    }
}

std::string component_number(double x) { return num::format_significant(x == 0.0 ? 0.0 : x, 12); }

std::string entries_text(const json::Array& entries) {
  std::string out = "[";
  for (std::size_t i = 0; i < entries.size(); ++i)
    out += (i ? ", " : "") + component_number(json::finite_number(entries[i]).value_or(0.0));
  return out + "]";
}

// Each value on the list of magnitudes, its angle on the list of angles.
bool place_as_lists(FitState& s, const std::vector<Directed>& found) {
  const PlaneWords& p = s.subject.index.words.plane;
  const InputSpec* magnitudes = nullptr;
  const InputSpec* angles = nullptr;
  for (const InputSpec& in : s.subject.procedure.inputs) {
    if (in.type != "vector" || !is_free(s, in)) continue;
    if (holds_any(input_words(s, in), p.magnitudes)) magnitudes = &in;
    else if (holds_any(input_words(s, in), p.angles)) angles = &in;
  }
  if (!magnitudes || !angles || given_by_symbol(s, *magnitudes) || given_by_symbol(s, *angles)) return false;
  const auto degree = parse_unit(p.angle_unit);
  if (!degree.ok()) return false;
  const UnitReading in_degrees{p.angle_unit, 1, *degree};
  json::Array sizes, directions;
  for (const Directed& d : found) {
    const auto size = in_list_unit(*magnitudes, s.subject.tokens[d.value].number, d.unit);
    const auto angle = in_list_unit(*angles, d.degrees, in_degrees);
    if (!size || !angle) return false;
    sizes.push_back(json::Value::real(*size));
    directions.push_back(json::Value::real(*angle));
  }
  if (const auto undirected = undirected_values_like(s, found, found.front().unit.unit); !undirected.empty()) {
    leave_unplaced(s, found, undirected);
    return true;
  }
  bool converted = false;
  for (const Directed& d : found) converted = converted || !d.bare_angle;
  if (converted)
    s.reading.notes.push_back(magnitudes->symbol + " = " + entries_text(sizes) + " and " + angles->symbol + " = " +
                              entries_text(directions) + ": the question gives " + quoted_directions(s, found));
  place(s, *magnitudes, InputValue::json(json::Value::array(std::move(sizes))), found.front().value);
  place(s, *angles, InputValue::json(json::Value::array(std::move(directions))), found.front().value);
  take_directed(s, found);
  return true;
}

// cos and sin of an angle in degrees, exact on the axes.
std::pair<double, double> cos_sin(double degrees) {
  const double turn = std::fmod(std::fmod(degrees, 360.0) + 360.0, 360.0);
  if (turn == 0.0) return {1.0, 0.0};
  if (turn == 90.0) return {0.0, 1.0};
  if (turn == 180.0) return {-1.0, 0.0};
  if (turn == 270.0) return {0.0, -1.0};
  const double r = turn * num::kPi / 180.0;
  return {std::cos(r), std::sin(r)};
}

// The one value on its two components.
bool place_as_components(FitState& s, const std::vector<Directed>& found) {
  const PlaneWords& p = s.subject.index.words.plane;
  if (p.components.size() != 2) return false;
  const Directed& d = found.front();
  const InputSpec* axis[2] = {nullptr, nullptr};
  for (const InputSpec& in : s.subject.procedure.inputs) {
    if (!is_number_input(in)) continue;
    const Dimension* dim = dimension_of(s, in);
    if (!dim || !(*dim == d.unit.unit.dim)) continue;
    for (std::size_t i = 0; i < 2; ++i)
      if (holds_all(input_words(s, in), p.components[i])) axis[i] = axis[i] ? nullptr : &in;
  }
  if (!axis[0] || !axis[1] || axis[0] == axis[1] || !is_free(s, *axis[0]) || !is_free(s, *axis[1]) ||
      given_by_symbol(s, *axis[0]) || given_by_symbol(s, *axis[1]))
    return false;
  // several values for the one the components are of: which is meant is not read
  if (const auto undirected = undirected_values_like(s, found, d.unit.unit); !undirected.empty() || found.size() > 1) {
    leave_unplaced(s, found, undirected);
    return true;
  }
  const double size = s.subject.tokens[d.value].number;
  const auto [c, n] = cos_sin(d.degrees);
  const std::string unit = " " + d.unit.text;
  const std::string x = component_number(size * c) + unit, y = component_number(size * n) + unit;
  const std::string written = component_number(size) + unit, angle = component_number(d.degrees) + " " + p.angle_unit;
  s.reading.notes.push_back(axis[0]->symbol + " = " + written + " x cos " + angle + " = " + x + " and " +
                            axis[1]->symbol + " = " + written + " x sin " + angle + " = " + y +
                            ": the question gives " + quoted_directions(s, found));
  place(s, *axis[0], InputValue::text(x), d.value);
  place(s, *axis[1], InputValue::text(y), d.value);
  take_directed(s, found);
  return true;
}

// A point written as a pair of numbers in parentheses: its two numbers.
std::optional<std::pair<double, double>> coordinates_of(const Token& t) {
  if (t.kind != TokenKind::List || !t.text.starts_with("(")) return std::nullopt;
  const auto v = read_list_value(t.text);
  const json::Array* a = v ? v->as_array() : nullptr;
  if (!a || a->size() != 2) return std::nullopt;
  const auto x = json::finite_number((*a)[0]), y = json::finite_number((*a)[1]);
  if (!x || !y) return std::nullopt;
  return std::pair{*x, *y};
}

// The input of the coordinate `axis` of a point; `centre` picks the point a result is taken about.
const InputSpec* coordinate_input(const FitState& s, std::size_t axis, bool centre, const Dimension& dim) {
  const PlaneWords& p = s.subject.index.words.plane;
  const InputSpec* found = nullptr;
  for (const InputSpec& in : s.subject.procedure.inputs) {
    if (!is_number_input(in)) continue;
    const Dimension* own = dimension_of(s, in);
    const WordSet& words = input_words(s, in);
    if (!own || !(*own == dim) || !words.contains(p.coordinates[axis])) continue;
    if (holds_any(words, p.centre) != centre) continue;
    if (found) return nullptr;
    found = &in;
  }
  return found;
}

// The last of the points written one after another from `k` on, or `k`.
std::size_t last_of_points(const std::vector<Token>& t, std::size_t k) {
  std::size_t last = k;
  for (std::size_t p = k; p < t.size() && coordinates_of(t[p]);) {
    last = p;
    std::size_t q = p + 1;
    if (q < t.size() && read_unit_after(t, p)) q += read_unit_after(t, p)->tokens;
    if (q < t.size() && t[q].text == ",") ++q;
    if (q < t.size() && t[q].lower == "and") ++q;
    if (q == p + 1) break;
    p = q;
  }
  return last;
}

bool said_about(const FitState& s, const std::vector<std::string>& w, std::size_t k) {
  for (std::size_t back = 1; back <= kMaxAboutWords + 1 && back <= k; ++back) {
    if (s.subject.tokens[k - back].kind != TokenKind::Word) return false;
    if (s.subject.index.words.plane.about.contains(w[k - back])) return true;
  }
  return false;
}

}  // namespace

bool takes_directions(const PlaneWords& p, const Procedure& procedure, const std::vector<InputTexts>& inputs) {
  for (std::size_t i = 0; i < procedure.inputs.size() && i < inputs.size(); ++i) {
    if (procedure.inputs[i].type == "vector" && holds_any(inputs[i].words, p.angles)) return true;
    for (const std::vector<std::string>& component : p.components)
      if (holds_all(inputs[i].words, component)) return true;
  }
  return false;
}

void read_directed_values(FitState& s) {
  if (s.subject.index.words.plane.senses.empty() || !s.subject.texts.takes_directions) return;
  const std::vector<std::string> w = token_words(s.subject.tokens);
  std::vector<Directed> found;
  for (std::size_t k = 0; k < s.subject.tokens.size(); ++k)
    if (auto d = directed_at(s, w, k)) {
      if (!found.empty() && d->first < found.back().end) continue;  // words the value before took
      k = d->end - 1;
      found.push_back(std::move(*d));
    }
  bool converted = false;
  for (const Directed& d : found) converted = converted || !d.bare_angle;
  if (!converted) return;  // values at bare angles are read as pairs
  for (const Directed& d : found)
    if (!(d.unit.unit.dim == found.front().unit.unit.dim)) return;
  // "-250 N acting downward": whether the sign turns the direction or repeats it is not read
  for (const Directed& d : found)
    if (s.subject.tokens[d.value].number < 0.0) {
      leave_unplaced(s, found, {});
      return;
    }
  if (!place_as_lists(s, found)) place_as_components(s, found);
}

void read_coordinate_pairs(FitState& s) {
  const PlaneWords& p = s.subject.index.words.plane;
  if (p.coordinates.size() != 2) return;
  if (std::none_of(s.subject.tokens.begin(), s.subject.tokens.end(),
                   [](const Token& t) { return t.kind == TokenKind::List; }))
    return;
  const std::vector<std::string> w = token_words(s.subject.tokens);
  for (std::size_t k = 0; k < s.subject.tokens.size(); ++k) {
    if (s.placement.used[k]) continue;
    const auto point = coordinates_of(s.subject.tokens[k]);
    if (!point) continue;
    const auto unit = read_unit_after(s.subject.tokens, k);
    if (!unit) continue;
    const std::size_t end = k + 1 + unit->tokens;
    // "(0,0), (4,0) and (2,3)": the points of a shape, read as one list
    if (const std::size_t last = last_of_points(s.subject.tokens, k); last != k) {
      k = last;
      continue;
    }
    const bool centre = said_about(s, w, k);
    const InputSpec* x = coordinate_input(s, 0, centre, unit->unit.dim);
    const InputSpec* y = coordinate_input(s, 1, centre, unit->unit.dim);
    if (!x || !y || x == y || !is_free(s, *x) || !is_free(s, *y)) continue;
    const std::string u = " " + unit->text;
    place(s, *x, InputValue::text(component_number(point->first) + u), k);
    place(s, *y, InputValue::text(component_number(point->second) + u), k);
    for (std::size_t p2 = k; p2 < end; ++p2) s.placement.used[p2] = true;
    k = end - 1;
  }
}

}  // namespace mk::ask
