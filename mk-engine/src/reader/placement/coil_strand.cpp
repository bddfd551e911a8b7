// A coil's mean size from its outside or inside size: one strand diameter taken off or added, once
// the strand's diameter is read.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "placement/tube_wall.h"
#include "tokens/text_readers.h"
#include "util/find.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {

// Rewrites in place each placed value that from_sided_size records as an outside or inside size,
// so those sizes and the strand's own value must be placed before this runs. A size that cannot be
// converted is refused with a stated problem, so it never stands in for the mean size.
void take_strand_off_sides(FitState& s) {
  const InputSpec* strand = strand_input(s);
  if (!strand) return;
  const auto wire = s.placement.placed.find(strand->symbol);
  // An unread strand does not end the function here: each sided size still has to be refused in
  // the loop.
  const auto thickness = wire != s.placement.placed.end() ? written_quantity(wire->second) : std::nullopt;
  for (const auto& [symbol, sided] : s.placement.from_sided_size) {
    const auto& [side, which, written] = sided;
    const InputSpec* in = find_by(s.subject.procedure.inputs, &InputSpec::symbol, symbol);
    const auto placed = s.placement.placed.find(symbol);
    if (!in || placed == s.placement.placed.end()) continue;
    const auto size = written_quantity(placed->second);
    // A positive side subtracts and a negative one adds: with side 1, 50 mm and a 5 mm strand give
    // 0.045 in SI. The 0.0 used when either quantity is missing fails the check for a positive
    // value below.
    const double value = size && thickness ? size->si() - side * thickness->si() : 0.0;
    const std::string given = "the question gives the " + which + " size (" + written + "), and " + symbol +
                              " is the " + meaning_without_default(in->meaning);
    if (!size || size->unit_text.empty() || !thickness || !std::isfinite(value) || !(value > 0.0)) {
      const std::string strand_said = meaning_without_default(strand->meaning);
      const std::string why = thickness ? ", and the size is too small for the " + strand_said
                                        : ", with no " + strand_said + " stated";
      s.reading.problems.push_back(given + why + ": " + symbol + " is not read from it");
      s.placement.refuse(symbol);
      continue;
    }
    const std::string text = size->with(value);
    s.reading.notes.push_back(symbol + " = " + written + (side > 0 ? " - " : " + ") + strand->symbol + " = " + text +
                              ": " + given);
    placed->second = InputValue::text(text);
  }
}

}  // namespace mk::ask
