#include "placement/pressure_references.h"

#include <algorithm>
#include <string>
#include <vector>

#include "tokens/text_readers.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {
namespace {

// The token of a gauge word the question says, other than right after the value at `value`
// ("2 bar gauge" says it of that value itself); none when it says none.
std::optional<std::size_t> gauge_said_elsewhere(const PressureReferenceWords& r, const std::vector<Token>& t,
                                                std::size_t value) {
  const std::size_t after = value + 1 + unit_tokens_after(t, value);
  for (std::size_t i = 0; i < t.size(); ++i)
    if (i != after && t[i].kind == TokenKind::Word && r.gauge.contains(bare_lower(t[i]))) return i;
  return std::nullopt;
}

// Whether the value at `value` is one atmosphere, written in the atmosphere's own unit ("1 atm"): the
// atmosphere itself. Some other number of atmospheres may be gauge or absolute.
bool the_atmosphere(const PressureReferenceWords& r, const std::vector<Token>& t, std::size_t value) {
  const std::size_t unit = unit_tokens_after(t, value);
  return t[value].number == 1.0 && unit == 1 && value + 1 < t.size() && r.atmosphere_units.contains(t[value + 1].lower);
}

}  // namespace

void refuse_atmospheres_beside_gauge(FitState& s) {
  const PressureReferenceWords& r = s.subject.index.words.pressure_references;
  const std::vector<Token>& t = s.subject.tokens;
  for (const InputSpec& in : s.subject.procedure.inputs) {
    const auto placed = s.placement.placed_at(in.symbol);
    if (!placed || placed->token >= t.size() || !the_atmosphere(r, t, placed->token)) continue;
    const std::optional<std::size_t> gauge = gauge_said_elsewhere(r, t, placed->token);
    if (!gauge) continue;
    s.reading.problems.push_back("'" + value_as_written(t, placed->token) +
                                 "' is the atmosphere's own pressure, an absolute one, and the question says '" +
                                 t[*gauge].text + "' of another pressure: " + in.symbol + " (" +
                                 meaning_without_default(in.meaning) + ") is not read from it");
    s.placement.refuse(in.symbol);
  }
}

}  // namespace mk::ask
