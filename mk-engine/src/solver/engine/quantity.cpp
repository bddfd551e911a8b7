#include "engine/quantity.h"

#include <cmath>
#include <optional>

#include "coerce/input_texts.h"
#include "engine/result_builders.h"
#include "text/article.h"
#include "text/ascii.h"
#include "units/unit.h"

namespace mk {
namespace {

// Requests repeat the same few unit texts (a sweep re-solves one request many times), so each
// thread remembers the last units it read; reading a unit is a pure function of its text.
struct UnitCache {
  static constexpr std::size_t kSize = 16;
  std::string texts[kSize];
  Unit units[kSize];
  std::size_t used = 0, next = 0;

  std::optional<Unit> read(std::string_view text) {
    for (std::size_t i = 0; i < used; ++i)
      if (texts[i] == text) return units[i];
    auto unit = parse_unit(text);
    if (!unit) return std::nullopt;
    texts[next] = std::string(text);
    units[next] = *unit;
    next = (next + 1) % kSize;
    if (used < kSize) ++used;
    return *unit;
  }
};

thread_local UnitCache unit_cache;

// A direction of more than one turn, in a unit whose turn is an exact count, less its whole turns
// in that unit before it is converted: the remainder of two doubles is exact, while the product of
// a large angle and the unit's scale loses the turn (1e308 deg is exactly 296 deg past whole
// turns). A direction within one turn is left as written.
double within_one_turn(double number, const Unit& unit) {
  if (unit.turn == 0.0 || !(std::fabs(number) > unit.turn)) return number;
  return std::fmod(number, unit.turn);
}

// "G: '1e308 GPa' is about 1e317 Pa, ...": a finite number whose SI value is not.
SolveResult beyond_largest_number_result(std::string_view name, const InputValue& raw, double number,
                                         const Unit& unit, const Kind& kind) {
  const double exponent = std::floor(std::log10(std::fabs(number)) + std::log10(std::fabs(unit.scale)));
  std::string m(name);
  m += ": ";
  m += input_repr(raw);
  m += " is about 1e";
  m += whole_number_text(exponent);
  m += unit_suffix(kind.unit);
  m += ", larger than the largest number this program can represent (about 1e308).";
  return new_result(Outcome::InvalidInput, std::move(m));
}

}  // namespace

SolveResult value_refused(std::string_view name, std::string_view mark, const InputValue& raw, std::string_view says) {
  std::string m(name);
  m += mark;
  m += input_repr(raw);
  m += ' ';
  m += says;
  m += '.';
  return new_result(Outcome::InvalidInput, std::move(m));
}

double value_in_si(const Kind& kind, double number, const Unit& unit) {
  const double scaled = unit.scale * number;
  return kind.difference ? scaled : unit.offset + scaled;
}

std::variant<QuantityRead, SolveResult> read_quantity(const Kind& kind, const InputValue& raw, std::string_view name,
                                                      bool periodic) {
  auto q = split_quantity(raw, kind.unit);
  if (!q) return unreadable_quantity_result(raw, kind, name);
  auto unit = unit_cache.read(q->unit);
  if (!unit) return unreadable_quantity_result(raw, kind, name);
  if (!(unit->dim == kind.dim)) {
    std::string m(name);
    m += " is ";
    m += text::with_article(text::with_blanks(kind.name));
    m += ": its unit must be like ";
    m += kind.unit;
    m += ", not '";
    m += q->unit;
    m += "'.";
    return new_result(Outcome::InvalidInput, std::move(m));
  }
  if (!std::isfinite(q->number)) return not_finite_result(name, raw);
  const double si = value_in_si(kind, periodic ? within_one_turn(q->number, *unit) : q->number, *unit);
  if (!std::isfinite(si)) return beyond_largest_number_result(name, raw, q->number, *unit, kind);
  bool bare = q->unit.data() == kind.unit.data();
  return QuantityRead{si, q->number, bare ? std::string() : std::move(q->unit)};
}

}  // namespace mk
