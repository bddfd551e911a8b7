#include "engine/quantity.h"

#include <optional>

#include "engine/result_builders.h"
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

}  // namespace

double value_in_si(const Kind& kind, double number, const Unit& unit) {
  const double scaled = unit.scale * number;
  return kind.difference ? scaled : unit.offset + scaled;
}

std::variant<QuantityRead, SolveResult> read_quantity(const Kind& kind, const InputValue& raw, std::string_view name) {
  auto q = split_quantity(raw, kind.unit);
  if (!q) return unreadable_quantity_result(raw, kind, name);
  auto unit = unit_cache.read(q->unit);
  if (!unit) return unreadable_quantity_result(raw, kind, name);
  if (!(unit->dim == kind.dim)) {
    std::string m(name);
    m += " is a ";
    m += text::with_blanks(kind.name);
    m += ": its unit must be like ";
    m += kind.unit;
    m += ", not '";
    m += q->unit;
    m += "'.";
    return new_result(Outcome::InvalidInput, std::move(m));
  }
  const double si = value_in_si(kind, q->number, *unit);
  bool bare = q->unit.data() == kind.unit.data();
  return QuantityRead{si, q->number, bare ? std::string() : std::move(q->unit)};
}

}  // namespace mk
