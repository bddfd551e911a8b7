// The placement stage of a capability fit: the steps that place the question's stated values on
// the capability's inputs, in the order they run, each with what it reads and writes of the fit's
// state (by its parts, fit_stage.h: the stage's own is `placement`) and why it stands where it does.
// Every step skips the tokens an earlier step has taken (`placement.used`) and the inputs an
// earlier step has filled (`placement.placed`), so a step placed earlier wins the values it reads;
// the reasons below say where a later step needs what an earlier one wrote.
#include <array>

#include "placement/asked_point.h"
#include "placement/choice_words.h"
#include "placement/designations.h"
#include "placement/restated_values.h"
#include "placement/counted_parts.h"
#include "placement/directed_values.h"
#include "placement/fit_values.h"
#include "placement/load_kinds.h"
#include "placement/midspan.h"
#include "placement/positions.h"
#include "placement/pressure_references.h"
#include "placement/segments.h"
#include "placement/signed_values.h"
#include "placement/stated_zeros.h"
#include "placement/tube_wall.h"
#include "placement/turning_points.h"
#include "placement/turning_senses.h"
#include "tokens/spelled_values.h"
#include "tokens/text_readers.h"

namespace mk::ask {
namespace {

using PlacementStep = FitStep<FitState>;

// clang-format off
constexpr std::array<PlacementStep, 45> kPlacementSteps = {{
  {read_unknown_units, "read_unknown_units", "", "placement.used, placement.refused, reading.unplaced",
   "a number with a unit the table does not hold is taken first, so that no reader below takes it as a unitless number"},
  {take_numbers_naming_choices, "take_numbers_naming_choices", "placement.used", "placement.used",
   "\"a 0/45/90 rosette\": the numbers that name a choice are taken before any reader could place them as values"},
  {take_designation_numbers, "take_designation_numbers", "placement.used", "placement.used",
   "\"AISI 1040 steel\": the number of a material's name is taken before any reader could place it as a value"},
  {take_restated_values, "take_restated_values", "", "placement.used",
   "\"half a turn (180 degrees)\": a value written again in brackets is taken before any reader could place it as a second value"},
  {place_paired_relations, "place_paired_relations", "placement.used", "placement.placed, placement.value_at, placement.used, reading.notes",
   "E with Poisson's ratio gives G: both values are taken before any reader below places either alone"},
  {read_named_lists, "read_named_lists", "placement.used", "placement.placed, placement.value_at, placement.used",
   "\"sx, sy and sz of 70, 40 and -10 MPa\": the named list takes its numbers before the symbol and list readers see them one by one"},
  {read_directed_values, "read_directed_values", "placement.used", "placement.placed, placement.value_at, placement.used, reading",
   "a magnitude with its direction is taken whole before its number could be placed as a bare value"},
  {read_named_value_pairs, "read_named_value_pairs", "placement.used", "placement.placed, placement.value_at, placement.used, placement.midspan_in_pairs, placement.midspan_entries, placement.midspan_list",
   "\"P1 = 10 kN at x = 2 m\": must run before read_symbol_values, so that each position is its load's before it is x's"},
  {read_symbol_values, "read_symbol_values", "placement.used, placement.input_segments, placement.stated_units", "placement.placed, placement.value_at, placement.used, placement.refused, reading",
   "values written against a symbol (\"L = 2 m\") are the surest: read before every reader of values by their words"},
  {read_coordinate_pairs, "read_coordinate_pairs", "placement.used", "placement.placed, placement.value_at, placement.used",
   "\"(3, 2) m\": a point's two coordinates taken before the list readers read them as a run of numbers"},
  {read_value_pairs, "read_value_pairs", "placement.used", "placement.placed, placement.value_at, placement.used, placement.midspan_in_pairs, placement.midspan_entries, placement.midspan_list",
   "\"15 kN at 3 m and 25 kN at 7 m\": the pairs taken before the list readers read their numbers as plain runs"},
  {read_and_place_lists, "read_and_place_lists", "placement.used", "placement.placed, placement.value_at, placement.used, placement.refused, reading",
   "lists written as lists or runs, once the pairs and named lists have taken theirs"},
  {place_counted_lists, "place_counted_lists", "placement.used", "placement.placed, placement.value_at, placement.used, placement.refused, reading",
   "a number given for each of several parts fills a list input; the numbers that count the parts are taken here, before place_numbers"},
  {read_segment_lists, "read_segment_lists", "placement.used, placement.input_segments", "placement.placed, placement.value_at, placement.used",
   "parts each given by their measures, on the list inputs of those measures, before the numbers are placed one by one"},
  {read_thread_sizes, "read_thread_sizes", "placement.used", "placement.placed, placement.value_at, placement.used, reading",
   "\"M12\" names the nominal diameter: read before its number could be placed by its words"},
  {read_extremes, "read_extremes", "placement.used", "placement.placed, placement.value_at, placement.used, placement.signed_by_extremes, reading",
   "a maximum and a minimum stated together give an amplitude and a mean: both taken before either is placed alone"},
  {mark_shared_counts, "mark_shared_counts", "placement.used", "placement.used",
   "\"shared equally by four bolts\": the count of the parts is taken so that place_numbers never reads it as a value"},
  {read_unreadable_worded_values, "read_unreadable_worded_values", "placement.used, placement.placed", "placement.used, reading",
   "\"a few kN\": a quantity stated in words that read as no number is marked, before place_numbers could pair its unit"},
  {read_unreadable_named_values, "read_unreadable_named_values", "placement.used, placement.placed", "placement.used, placement.refused, reading",
   "\"bore radius = ?\": an input stated as no number is held empty, once the values written as numbers are placed"},
  {read_values_of_both_parts, "read_values_of_both_parts", "placement.used, placement.input_segments", "placement.placed, placement.value_at, placement.used, placement.whole_of_parts, reading",
   "a value said \"throughout\" goes to each part, and a whole length is kept for split_whole_of_parts"},
  {blank_stated_values, "blank_stated_values", "placement.used", "asked.words",
   "the question as words, every value taken so far blanked: the asked clause is read from it, so it comes before keep_asked_labels"},
  {keep_asked_labels, "keep_asked_labels", "asked.words, placement.used", "placement.used, asked.clause, asked.may_ask, asked.span",
   "\"the node from rotor 1\": needs the asked clause (blank_stated_values); the label's number is taken before place_numbers"},
  {read_stated_zeros, "read_stated_zeros", "placement.placed", "placement.placed, placement.said_zero, reading.notes",
   "\"no collar friction\": a zero the words state fills its input, leaving the numbers to the other inputs in place_numbers"},
  {read_midspan_offset, "read_midspan_offset", "placement.used, placement.placed", "placement.used, placement.midspan_offset",
   "\"1 m right of midspan\": the offset is taken before place_numbers, and given its place by read_midspan"},
  {read_values_after_other_symbols, "read_values_after_other_symbols", "placement.used, placement.placed", "placement.used, reading.unplaced",
   "\"Se 300 MPa\" of a capability that takes no Se: its number is taken so that place_numbers never places it"},
  {read_values_after_own_symbols, "read_values_after_own_symbols", "placement.used, placement.stated_units", "placement.placed, placement.value_at, placement.used, reading",
   "\"E of 210 GPa\": after the symbol readers above, before place_numbers reads the number by its words"},
  {place_numbers, "place_numbers", "placement.used, asked.words, placement.placed, placement.said_zero, placement.input_segments, placement.stated_units",
   "placement.placed, placement.value_at, placement.refused, asked.noun_words, placement.spread_totals, placement.from_outer_size, placement.from_sided_size, reading",
   "the numbers every reader above left, placed by their words through the value gate"},
  {pair_respectively, "pair_respectively", "placement.placed, placement.value_at", "placement.placed, placement.value_at, reading.notes",
   "\"gear and pinion have 45 and 18 teeth\": swaps two values place_numbers placed, so it runs after it"},
  {read_turning_points, "read_turning_points", "placement.placed, placement.value_at", "placement.placed, placement.from_turning_point, reading",
   "after every value is placed and before read_positions, which leaves the angles it converted alone"},
  {read_signed_values, "read_signed_values", "placement.placed, placement.value_at, placement.signed_by_extremes", "placement.placed, reading",
   "after every value is placed; a value read_extremes signed is left as it is"},
  {read_turning_senses, "read_turning_senses", "placement.placed, placement.value_at, placement.used", "placement.placed, placement.refused, reading",
   "after the signed values are read (read_signed_values)"},
  {read_positions, "read_positions", "placement.placed, placement.value_at, asked.words, placement.from_turning_point", "placement.placed, placement.refused, reading",
   "after every value is placed: a position measured from another point is converted, an angle read_turning_points converted is not"},
  {read_midspan, "read_midspan", "placement.placed, placement.midspan_in_pairs, placement.midspan_entries, placement.midspan_list, placement.midspan_offset", "placement.placed, placement.value_at, placement.refused, reading",
   "\"at midspan\" is half the span: needs the span placed, and the offset (read_midspan_offset) and the pairs' entries (read_value_pairs)"},
  {take_wall_off_outer_sizes, "take_wall_off_outer_sizes", "placement.placed, placement.from_outer_size", "placement.placed, placement.value_at, placement.refused, reading",
   "an inner size place_numbers placed from an outer one: the wall is taken off once every value, the wall's too, is placed"},
  {take_strand_off_sides, "take_strand_off_sides", "placement.placed, placement.from_sided_size", "placement.placed, placement.value_at, placement.refused, reading",
   "a coil's mean size place_numbers placed from its outer or inner size: the strand is taken off once the strand is placed"},
  {split_whole_of_parts, "split_whole_of_parts", "placement.placed, placement.whole_of_parts, placement.input_segments", "placement.placed, placement.value_at, reading",
   "the part not read is the whole (read_values_of_both_parts) less the other: needs every part's value placed"},
  {read_spread_loads, "read_spread_loads", "placement.placed, placement.spread_totals", "placement.placed, placement.refused, reading",
   "a total spread over the span (spread_totals, place_numbers) is divided by the span once the span is placed"},
  {refuse_partial_loads, "refuse_partial_loads", "placement.placed", "placement.placed, placement.value_at, placement.refused, reading",
   "a load on part of the member is taken away from whichever step placed it, so it runs after every placing step"},
  {divide_shared_wholes, "divide_shared_wholes", "placement.placed", "placement.placed, placement.value_at, placement.refused, placement.shared_among_parts, reading",
   "a whole shared by parts is divided once it is placed; the parts' count was taken by mark_shared_counts"},
  {combine_counted_values, "combine_counted_values", "placement.placed", "placement.placed, placement.value_at, reading",
   "a value given for each of several parts is combined once it is placed"},
  {add_up_parts_side_by_side, "add_up_parts_side_by_side", "placement.placed, placement.used", "placement.placed, placement.value_at, placement.used, reading",
   "values given for each of parts side by side are added up once they are placed"},
  {refuse_scaled_values, "refuse_scaled_values", "placement.placed, placement.value_at", "placement.placed, placement.value_at, placement.refused, reading.problems",
   "a multiple said of a value (\"1.5 times the design pressure\") takes off the input placed from it, whichever step placed it"},
  {refuse_atmospheres_beside_gauge, "refuse_atmospheres_beside_gauge", "placement.placed, placement.value_at", "placement.placed, placement.value_at, placement.refused, reading.problems",
   "\"1 atm outside\" beside a pressure said gauge is taken off whichever step placed it, so it runs after every placing step"},
  {refuse_sizes_at_the_asked_point, "refuse_sizes_at_the_asked_point", "placement.placed, asked.span", "placement.placed, placement.value_at, placement.refused, reading.problems",
   "\"shear stress at 10 mm radius\": a length the asked words put the result at is taken off whichever step placed it, so it runs after every placing step"},
  {mark_unused_values, "mark_unused_values", "placement.placed, reading.unplaced", "reading.unplaced",
   "a value no input takes is marked unused only once every input that could take it has been filled"},
}};
// clang-format on

}  // namespace

namespace {

// Brings one fit to the state the steps expect before the first of them runs. It writes the tables
// the steps look things up in, by token and by input, and clears nothing else of the placement:
// values already in `placed`, `value_at` or `refused` would stay and be seen as filled or refused
// by the steps. So the state handed in has to be a fresh one, and this has to run once on it,
// ahead of every step.
void start_placement(FitState& s) {
  // The key comes straight from the procedure and not from anything a step works out, so the
  // reading says which procedure it belongs to even when no step places a value or every value is
  // refused.
  s.reading.key = s.subject.procedure.key;
  // One flag per token, false while the token is free. The index is the same token number that
  // `value_at` holds, so a value read at token 7 is marked at `used[7]` and later steps pass over
  // it; a question of 12 tokens gets flags 0 to 11. `assign` sets both length and content, so no
  // earlier flag survives. The tokens must not be added to or renumbered after this, or the flags
  // would speak of other words. `took_number_at` counts a token past the end as not used rather
  // than reading outside the vector.
  s.placement.used.assign(s.subject.tokens.size(), false);
  // Worked out from the segment words and the procedure, not from the question's tokens, so it can
  // be filled before any value is read. The step table lists it as read from `read_symbol_values`
  // on, and again by `place_numbers` and `split_whole_of_parts`, but lists no step that writes it:
  // what is set here holds for the whole stage. An input said of no one part has 0.
  s.placement.input_segments = input_segments(s.subject.index.words.segments, s.subject.procedure);
  // One entry is appended for every input, in the procedure's order, so entry k belongs to
  // `inputs[k]`. An input that is no number, or that has a dimension, gets an empty entry instead
  // of being skipped: with a length, a plain number and a choice, the plain number's unit has to
  // stand at index 1, and leaving the length out would move it to 0. As `push_back` adds to what
  // is there, a second call on the same state would leave six entries for those three inputs.
  for (const InputSpec& in : s.subject.procedure.inputs)
    s.placement.stated_units.push_back(
        is_number_input(in) && !dimension_of(s, in) ? stated_unit(in) : std::nullopt);
}

}  // namespace

// Fits one capability by itself, as a batch of one. The set-up and the order of the steps are kept
// in the overload for several fits alone, so a change there reaches both ways of calling. Nothing
// is returned: the result is left in the placement and the reading of `s`, which has to come in
// fresh.
void place_stated_values(FitState& s) {
  // The other overload takes a span of pointers, so the address of `s` is put in an array of one.
  // The pointers are const to match the span's element type, while the state they point to can
  // still be written. The span only views the array, which lives on this stack frame until the
  // call is over. An array cannot bind to `FitState&`, so the call below goes to the span overload
  // and not back into this one.
  FitState* const one[] = {&s};
  place_stated_values(one);
}

// Takes several fits through the stage side by side, each seeing the steps in the same order as it
// would alone. The pointers are borrowed and followed without a test, so each must point to a live
// state. A fit must be listed once: listed twice, it would be set up twice and have every step run
// on it twice. With an empty span no step runs.
void place_stated_values(std::span<FitState* const> fits) {
  // Set-up has its own loop, finished for every fit before the first step. Moved inside the loop
  // over the steps, it would clear the `used` flags before each step, and a number one step had
  // taken would look free to the next.
  for (FitState* s : fits) start_placement(*s);
  // The table's order is the order of work, so moving a row changes results. `read_positions`
  // turns 3 m from the far end of a 10 m span into 10 - 3 = 7 m, and refuses the position when the
  // span has no value yet, so it has to follow the steps that place the span. With two fits, a row
  // runs on the first, then on the second, before the next row starts: 45 rows make 90 calls.
  // Neither loop has an early exit, so an input refused by one step does not keep later steps from
  // running on that fit.
  for (const PlacementStep& step : kPlacementSteps)
    for (FitState* s : fits) step.run(*s);
}

}  // namespace mk::ask
