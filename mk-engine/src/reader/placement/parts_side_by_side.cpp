// Parts side by side that carry one thing ("four mounts, each with a stiffness of 50 kN/m", "the
// stiffness per isolator is 60 kN/m"): a value given for each of them, on an input the parts add up
// to, is their sum, and the reading says so.
#include <string>
#include <utility>

#include "num/number_text.h"
#include "phrases/value_terms.h"
#include "placement/context_words.h"
#include "placement/fit_values.h"
#include "placement/shared_wholes.h"
#include "tokens/text_readers.h"
#include "words/reader_words.h"

namespace mk::ask {

void add_up_parts_side_by_side(FitState& s) {
  for (const InputSpec& in : s.subject.procedure.inputs) {
    const auto placed = s.placement.placed_at(in.symbol);
    if (!placed || !is_number_input(in)) continue;
    if (!has_folded(s.subject.index.value_terms.parallel.kinds, in.kind)) continue;
    const std::size_t r = placed->token;
    const auto each = each_part(s, r);
    if (!each || said_of_the_whole(s, r)) continue;
    const auto q = written_quantity(placed->value);
    const std::string as_written = text_of(s.subject.tokens, r, r + unit_tokens_after(s.subject.tokens, r) + 1);
    if (each->count < 2 || !q || said_in_series(s)) {
      // One part's value is not the whole's: the input stays empty, so a form filled from this
      // reading never shows one part's value as the whole.
      s.reading.problems.push_back("the question gives " + as_written + " " + each->written + ", and " + in.symbol +
                                   " is not read as made up of them");
      s.placement.unplace(in.symbol);
      continue;
    }
    const std::string unit = q->unit_text.empty() ? "" : " " + q->unit_text;
    const double n = static_cast<double>(each->count);
    const std::string total = num::format_significant(q->number * n, 12) + unit;
    s.reading.notes.push_back(in.symbol + " = " + std::to_string(each->count) + " x " +
                              num::format_significant(q->number, 12) + unit + " = " + total + ", " + as_written + " " +
                              each->written + " side by side");
    InputValue whole = q->unit_text.empty() ? InputValue::real(q->number * n) : InputValue::text(total);
    s.placement.placed.insert_or_assign(in.symbol, std::move(whole));
    if (each->count_token) s.placement.used[*each->count_token] = true;
  }
}

}  // namespace mk::ask
