// A stated value whose words name a quantity no input of the capability is: one it does not use.
#include <algorithm>
#include <optional>

#include "num/number_text.h"
#include "pack/model.h"
#include "placement/counted_parts.h"
#include "placement/directed_values.h"
#include "placement/fit_values.h"
#include "placement/load_kinds.h"
#include "placement/positions.h"
#include "placement/segments.h"
#include "placement/signed_values.h"
#include "placement/tube_wall.h"
#include "placement/turning_points.h"
#include "placement/turning_senses.h"
#include "tokens/spelled_values.h"
#include "tokens/text_readers.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {


// A stated value whose words name a quantity that no input of the capability is, when no input left
// empty takes its unit: one the capability does not use ("E = 210 GPa" of a shaft's twist, G given).
// A load never is: "a bending moment of 800 N*m together with a torque" acts on the shaft whose
// torsion alone the capability computes, and changes what it would answer.
void mark_unused_values(FitState& s) {
  for (UnplacedValue& u : s.reading.unplaced) {
    if (!u.token || u.quantities.empty()) continue;
    const auto unit = read_unit_after(s.subject.tokens, *u.token);
    if (!unit || unit->unit.dim == kForceDimension || unit->unit.dim == kMomentDimension) continue;
    u.unused = std::ranges::none_of(s.subject.procedure.inputs, [&](const InputSpec& in) {
      if (!is_number_input(in)) return false;
      const Dimension* dim = dimension_of(s, in);
      return (dim && *dim == unit->unit.dim && !s.placement.placed.contains(in.symbol)) ||
             meaning_names_one_of(s.subject.index.value_terms, in, u.quantities);
    });
  }
}

}  // namespace mk::ask
