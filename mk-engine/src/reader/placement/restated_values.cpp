#include "placement/restated_values.h"

#include <cmath>
#include <optional>

#include "tokens/text_readers.h"

namespace mk::ask {
namespace {

// Two values within this share of each other are the same value written in two units.
constexpr double kSameShare = 1e-9;

// The value of the number at `at` in its unit's base, with the tokens it takes; none without a unit.
std::optional<std::pair<double, std::size_t>> in_base_units(const std::vector<Token>& t, std::size_t at,
                                                            Dimension& dim) {
  if (at >= t.size() || t[at].kind != TokenKind::Number) return std::nullopt;
  const std::optional<UnitReading> unit = read_unit_after(t, at);
  if (!unit) return std::nullopt;
  dim = unit->unit.dim;
  return std::pair{(t[at].number + unit->unit.offset) * unit->unit.scale, unit->tokens};
}

}  // namespace

void take_restated_values(FitState& s) {
  const std::vector<Token>& t = s.subject.tokens;
  for (std::size_t v = 0; v < t.size(); ++v) {
    Dimension first_dim{}, second_dim{};
    const auto first = in_base_units(t, v, first_dim);
    if (!first) continue;
    const std::size_t open = v + first->second + 1;
    if (open + 1 >= t.size() || t[open].text != "(") continue;
    const auto second = in_base_units(t, open + 1, second_dim);
    if (!second || !(second_dim == first_dim)) continue;
    const std::size_t close = open + 2 + second->second;
    if (close >= t.size() || t[close].text != ")") continue;
    if (std::fabs(first->first - second->first) > kSameShare * std::fabs(first->first)) continue;
    for (std::size_t k = open; k <= close; ++k) s.placement.used[k] = true;
  }
}

}  // namespace mk::ask
