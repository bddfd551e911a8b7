// A value of one quantity stated with one of a second gives an input of a third by a relation the
// model states: "E = 200 GPa and Poisson's ratio 0.3" give the shear modulus G = E / (2 (1 + nu))
// of a capability that takes G and not E. The input is placed with a note, and the value it came
// from is read, not left unplaced.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "num/number_text.h"
#include "placement/context_words.h"
#include "placement/fit_values.h"
#include "text/utf8.h"
#include "tokens/text_readers.h"
#include "util/find.h"
#include "words/words.h"

namespace mk::ask {
namespace {

// Poisson's ratio of an isotropic material lies in (-1, 0.5].
constexpr double kLeastRatio = -1.0;
constexpr double kGreatestRatio = 0.5;

struct StatedValue {
  std::size_t value;   // the number's token
  std::size_t first;   // the first token of what states it: its symbol, or the number
  std::size_t last;    // its last token: the number or its unit's last
  std::optional<UnitReading> unit;
};

bool is_symbol_of(const Token& t, const NamedQuantity& q) {
  if (q.symbol.empty() || t.kind != TokenKind::Word) return false;
  if (t.text == q.symbol) return true;
  const std::string_view greek = greek_name(t.lower);
  return !greek.empty() && greek == q.symbol;
}

// Where the question states a value of the quantity: written against its usual symbol ("E = 200
// GPa", "ν = 0.3") when no input of the capability is spelt so, or named by its words
// ("Poisson's ratio 0.3"). Nothing when it states none, or more than one.
std::optional<StatedValue> stated(const FitState& s, std::size_t quantity) {
  const NamedQuantity& q = s.subject.index.value_terms.quantities[quantity];
  std::vector<StatedValue> found;
  const auto& t = s.subject.tokens;
  for (std::size_t r = 0; r < t.size(); ++r) {
    if (t[r].kind != TokenKind::Number || s.placement.used[r]) continue;
    const auto unit = read_unit_after(t, r);
    const std::size_t last = r + (unit ? unit->tokens : 0);
    const bool by_symbol = r >= 2 && (t[r - 1].text == "=" || t[r - 1].text == ":") && is_symbol_of(t[r - 2], q) &&
                           !find_by(s.subject.procedure.inputs, &InputSpec::symbol, t[r - 2].text);
    const std::vector<std::size_t>& named = s.subject.phrases.of(r).quantities;
    if (by_symbol)
      found.push_back({r, r - 2, last, unit});
    else if (std::find(named.begin(), named.end(), quantity) != named.end())
      found.push_back({r, r, last, unit});
  }
  if (found.size() != 1) return std::nullopt;
  return found[0];
}

bool takes_quantity(const FitState& s, std::size_t quantity) {
  for (const InputSpec& in : s.subject.procedure.inputs) {
    const std::vector<std::size_t>& own = quantities_of(s, in);
    if (std::find(own.begin(), own.end(), quantity) != own.end()) return true;
  }
  return false;
}

const InputSpec* free_input_of(const FitState& s, std::size_t quantity) {
  const InputSpec* found = nullptr;
  for (const InputSpec* in : free_number_inputs(s.subject.procedure.inputs, s.placement.placed)) {
    const std::vector<std::size_t>& own = quantities_of(s, *in);
    if (std::find(own.begin(), own.end(), quantity) == own.end()) continue;
    if (found) return nullptr;
    found = in;
  }
  return found;
}

// How the question states it: "E = 200 GPa", "Poisson's ratio 0.3".
std::string as_stated(const FitState& s, const StatedValue& q) {
  if (q.first < q.value) {
    std::string out;
    for (std::size_t p = q.first; p <= q.last; ++p)
      out += (out.empty() || !s.subject.tokens[p].space_before ? "" : " ") + s.subject.tokens[p].text;
    return out;
  }
  return quoted_value(s.subject.tokens, s.subject.phrases.of(q.value), q.value, q.last - q.value);
}

// Whether the question writes a value against the input's symbol ("G = 80 GPa").
bool written_against(const FitState& s, const InputSpec& in) {
  const auto& t = s.subject.tokens;
  for (std::size_t i = 0; i + 1 < t.size(); ++i)
    if (t[i].kind == TokenKind::Word && t[i].lower == text::to_lower(in.symbol) &&
        (t[i + 1].text == "=" || t[i + 1].text == ":"))
      return true;
  return false;
}

void mark_used(FitState& s, const StatedValue& q) {
  for (std::size_t p = q.first; p <= q.last; ++p) s.placement.used[p] = true;
}

void place_by_relation(FitState& s, const QuantityRelation& r) {
  const InputSpec* target = free_input_of(s, r.to);
  const Dimension* dim = target ? dimension_of(s, *target) : nullptr;
  if (!target || !dim || takes_quantity(s, r.from) || stated(s, r.to) || written_against(s, *target)) return;
  const auto from = stated(s, r.from);
  const auto with = stated(s, *r.with);
  if (!from || !with || !from->unit || !(from->unit->unit.dim == *dim)) return;
  if (with->unit && !is_dimensionless(with->unit->unit.dim)) return;
  const double x = s.subject.tokens[from->value].number, ratio = s.subject.tokens[with->value].number;
  if (!(ratio > kLeastRatio && ratio <= kGreatestRatio) || !std::isfinite(x)) return;
  const std::string unit = " " + from->unit->text;
  const std::string a = num::format_significant(x, 12) + unit, nu = num::format_significant(ratio, 12);
  double y = 0.0;
  std::string how;
  switch (r.rule) {
    case RelationRule::TwiceOnePlus:
      y = 2.0 * x * (1.0 + ratio);
      how = "2 x " + a + " x (1 + " + nu + ")";
      break;
    case RelationRule::HalfOverOnePlus:
      y = x / (2.0 * (1.0 + ratio));
      how = a + " / (2 x (1 + " + nu + "))";
      break;
    case RelationRule::Scale:
    case RelationRule::Complement:
    case RelationRule::Ratio: return;
  }
  const std::string value = num::format_significant(y, 12) + unit;
  place(s, *target, InputValue::text(value), from->value);
  s.reading.notes.push_back(target->symbol + " = " + how + " = " + value + ": the question gives '" +
                            as_stated(s, *from) + "' and '" + as_stated(s, *with) + "'");
  mark_used(s, *from);
  if (!takes_quantity(s, *r.with)) mark_used(s, *with);
}

// A turn is 2 pi radians: a value per second in Hz and one in rad/s or rpm differ by it.
constexpr double kRadiansPerTurn = 6.283185307179586;

// The value in SI, in radians where the other value is: "5 Hz" beside "1200 rpm" is 31.4 rad/s.
// Nothing when the two units measure different things.
std::optional<std::pair<double, double>> in_one_unit(const FitState& s, const StatedValue& a, const StatedValue& b) {
  if (!a.unit || !b.unit) return std::nullopt;
  double x = s.subject.tokens[a.value].number * a.unit->unit.scale,
         y = s.subject.tokens[b.value].number * b.unit->unit.scale;
  const Dimension& da = a.unit->unit.dim;
  const Dimension& db = b.unit->unit.dim;
  if (da == db) return std::pair{x, y};
  Dimension angle;
  angle.exp[kBaseDimensions - 1] = Rational{1, 1};  // the radian
  if (auto with_angle = dimension_mul(da, angle); with_angle && *with_angle == db) return std::pair{x * kRadiansPerTurn, y};
  if (auto with_angle = dimension_mul(db, angle); with_angle && *with_angle == da) return std::pair{x, y * kRadiansPerTurn};
  return std::nullopt;
}

// The one value left that no words name, in a unit of the other value's quantity: "the machine
// runs at 1200 rpm" beside "a natural frequency of 5 Hz".
std::optional<StatedValue> unnamed_like(const FitState& s, const StatedValue& other) {
  std::optional<StatedValue> found;
  const auto& t = s.subject.tokens;
  for (std::size_t r = 0; r < t.size(); ++r) {
    if (t[r].kind != TokenKind::Number || s.placement.used[r] || r == other.value ||
        s.subject.phrases.names_quantity(r))
      continue;
    const auto unit = read_unit_after(t, r);
    if (!unit) continue;
    const StatedValue v{r, r, r + unit->tokens, unit};
    if (!in_one_unit(s, v, other)) continue;
    if (found) return std::nullopt;
    found = v;
  }
  return found;
}

// "a natural frequency of 5 Hz" and "1200 rpm" give the frequency ratio r = 4 of a capability that
// takes r and neither frequency.
void place_by_ratio(FitState& s, const QuantityRelation& r) {
  const InputSpec* target = free_input_of(s, r.to);
  if (!target || dimension_of(s, *target) || written_against(s, *target)) return;
  if (takes_quantity(s, r.from) || takes_quantity(s, *r.with) || stated(s, r.to)) return;
  const auto with = stated(s, *r.with);
  if (!with) return;
  auto from = stated(s, r.from);
  if (!from) from = unnamed_like(s, *with);
  if (!from) return;
  const auto si = in_one_unit(s, *from, *with);
  if (!si || !(si->second > 0.0) || !std::isfinite(si->first)) return;
  const double y = si->first / si->second;
  const std::string value = num::format_significant(y, 12);
  place(s, *target, InputValue::real(y), from->value);
  const auto plain = [&](const StatedValue& v) { return s.subject.tokens[v.value].text + " " + v.unit->text; };
  s.reading.notes.push_back(target->symbol + " = " + plain(*from) + " / " + plain(*with) + " = " + value +
                            ": the question gives '" + as_stated(s, *from) + "' and '" + as_stated(s, *with) + "'");
  mark_used(s, *from);
  mark_used(s, *with);
}

}  // namespace

void place_paired_relations(FitState& s) {
  for (const QuantityRelation& r : s.subject.index.value_terms.relations)
    if (r.with && r.rule == RelationRule::Ratio)
      place_by_ratio(s, r);
    else if (r.with)
      place_by_relation(s, r);
}

}  // namespace mk::ask
