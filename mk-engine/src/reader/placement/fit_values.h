#pragma once
// The readers of a capability fit's first stage, one per way a question states a value, and the
// small helpers they share. place_stated_values (fit_stage.h) runs them in order.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "placement/fit_stage.h"
#include "tokens/text_readers.h"

namespace mk::ask {

// A number with a unit that fits exactly one of the empty inputs, and that no other free number
// with a unit fits, belongs to that input even when no word of the question names it ("with 5 kN
// at the tip" for the only force input): its entry gets at least a small score, so the words
// decide only between numbers that could be the same input. A list with its unit written after
// it gets the same on each input whose entries are in a unit of that kind.
inline constexpr float kUnitPairScore = 0.01f;

void add_problem(FitState& s, std::string text);
void place(FitState& s, const InputSpec& in, InputValue value, std::size_t at);

// A zero written without a unit ("po = 0") is zero in every unit of a kind whose units share
// their zero: the value in the kind's SI unit. A temperature's zero depends on its scale.
std::optional<InputValue> unitless_zero(const FitState& s, const Token& t, const InputSpec& in);

// The position of an input of the procedure being read.
std::size_t input_index(const FitState& s, const InputSpec& in);

// How the value at `value` goes to the input by the quantities its phrase names: as it is, through
// a relation the model states, or not at all.
PhraseAgreement agreement(const FitState& s, std::size_t value, const InputSpec& in);

// "'linear load distribution of 6 kN/m' says 'linear', and w is the uniform load per unit length":
// the reason the value at `value` is not the input, when its words say another kind of load than
// the input's meaning.
std::optional<std::string> another_load(const FitState& s, std::size_t value, const InputSpec& in);

// A value whose words say another kind of load than the input's meaning ("a triangular load" for a
// uniform one): the input stays empty, without its default, and the reading quotes the words.
// False, and nothing changes, when its words agree.
bool refuse_another_load(FitState& s, const InputSpec& in, std::size_t value);

// The quantities an input of the procedure being read is, by its meaning or its kind.
const std::vector<std::size_t>& quantities_of(const FitState& s, const InputSpec& in);
// "an 80 mm hub" of a shaft's diameter: a part another fits into is a part of its own, unless the
// capability names it or is of a fit, whose reader of fitted parts judges it.
bool receiving_part_of_no_fit(const FitState& s, const std::string& word);

// The parts of the capability the input's meaning says it is of ("the hub" of the hub's outer radius).
const std::vector<std::string>& parts_of(const FitState& s, const InputSpec& in);

// The value `x` (in the unit `unit_text`) an input takes through a scale relation, and the note that
// says so: "F0 = 600 N / 2 = 300 N: the question gives '600 N peak-to-peak'".
struct ScaledValue {
  std::string text;  // the number and unit
  double number;
};
// "90% isolation" of a transmissibility: 1 less the value, a percentage taken as its fraction.
ScaledValue complement_value(FitState& s, const InputSpec& in, std::size_t value, double x, bool percent);
ScaledValue scaled_value(FitState& s, const InputSpec& in, std::size_t value, const QuantityRelation& relation,
                         double x, const std::string& unit_text);

// "E = 200 GPa and Poisson's ratio 0.3" for a capability that takes G: the input a relation of two
// stated values gives. Run first, so neither value is read as another capability's.
void place_paired_relations(FitState& s);

// Numbers written with a unit the unit table does not hold ("30000 ksi"): placed nowhere, quoted
// with their unit as written.
void read_unknown_units(FitState& s);

// Values written against a symbol: "L = 2 m", "E1 = E2 = 200 GPa".
void read_symbol_values(FitState& s);

// "Se 300 MPa" read by a capability that takes no Se: left unplaced, quoted with its symbol.
void read_values_after_other_symbols(FitState& s);

// "E of 210 GPa", or "Sy 300 MPa, sy -60 MPa" where two symbols differ only in case: the value of
// the input whose symbol is written so.
void read_values_after_own_symbols(FitState& s);

// A value stated by the words of an input's meaning but written as no number ("external pressure
// unknown", "bore radius = ?"), or digits grouped so that they could be one number or several ("450 500
// rpm"): the input stays empty, without its default, and the reading quotes what was written.
void read_unreadable_named_values(FitState& s);

// "twenty-something kilonewton metres", "a few kN", "five or six kN": words before a unit that
// state a quantity but read as no one number. Each is a stated value the reading could not read:
// it is counted unread and named in the reading's words, with the empty inputs its unit fits.
void read_unreadable_worded_values(FitState& s);

// The input a word written as a symbol is ("l" for L, "σx" for sx), if the capability has one.
const InputSpec* input_written_as(const FitState& s, const Token& name);

// Whether the token is the plural noun a free list input of pure numbers counts: "cycles" of the
// number of cycles of each stress range.
bool counted_by_a_list_input(const FitState& s, const Token& noun);

// "Se 250, Sut 700 MPa", "sa = 100, sm = 50 and Se = 250 MPa": the unit written after the last of
// the values that follow the number at `v`, each written after a symbol of the capability of that
// unit's kind; none when the chain breaks first. Its token count is 0: it is not written at `v`.
std::optional<UnitReading> unit_after_symbol_chain(const FitState& s, std::size_t v);

// Inputs named in a list and their values listed in the same order ("sx, sy and sz of 70, 40 and
// -10 MPa", "normal stresses in x, y and z of 100, 50 and -30 MPa respectively").
void read_named_lists(FitState& s);

// Values stated in pairs with the place or direction each acts at ("15 kN at 3 m and 25 kN at 7 m",
// "100 N at 0 deg, 150 N at 60 deg and 80 N at 135 deg"): two lists, each on the list input that
// takes it.
void read_value_pairs(FitState& s);
// The runs of those pairs that write a name with "=" ("P1 = 10 kN at x = 2 m, P2 = ..."), read
// before the values written against a symbol: each position is its load's before it is x's.
void read_named_value_pairs(FitState& s);

// The measure nouns the words right around a value name: "300 mm long", "50 mm in diameter",
// "length 300 mm", "with a 50 mm diameter".
std::vector<ContextWord> measure_words_of(const FitState& s, std::size_t value, std::size_t span);

// A member in two parts given as a whole: one value "throughout" is each part's ("40 mm in diameter
// throughout"); a whole length ("a shaft 1.2 m long") is kept until the parts are read, then gives
// the part not read as the whole less the other (split_whole_of_parts).
void read_values_of_both_parts(FitState& s);
void split_whole_of_parts(FitState& s);

// Parts each given by their measures ("one part 300 mm long and 50 mm in diameter, the other ..."):
// each measure's numbers, in the order of the parts, on the list input of that measure.
void read_segment_lists(FitState& s);

// Lists written as lists ("[10, 20, 30] kN"), as runs of numbers, or as points in pairs.
void read_and_place_lists(FitState& s);

// "an M12 bolt": the thread size names the nominal diameter, 12 mm.
void read_thread_sizes(FitState& s);

// The question as words: every value read so far and every number's unit blanked.
void blank_stated_values(FitState& s);

// A maximum and a minimum stated together ("varies from 40 MPa to 200 MPa") placed on an amplitude
// and a mean of the capability.
void read_extremes(FitState& s);

// Whether the question asks for each of the parts named by the folded noun ("torque for each bolt",
// "per spring") in another clause than the value at `value`'s.
bool asks_for_each_part(const FitState& s, std::string_view noun, std::size_t value);

// Whether the input may be one part's share of a whole: a load or a torque ("equivalent radial
// load"), not a property of the part ("load rating"), nor a whole by its own meaning ("total
// stiffness of the mounts").
bool may_be_a_share(const FitState& s, const InputSpec& in);

// "48 kN shared equally by four bolts": the number of the parts is no value of its own.
void mark_shared_counts(FitState& s);

// A whole shared equally by parts, placed on an input: the part's share where the question asks
// for each part, else taken away with the reason.
void divide_shared_wholes(FitState& s);

// A value the question gives for each of several parts: how many parts (0 when it counts none)
// and how it says so ("for each of four mounts", "each pad").
struct EachPart {
  std::size_t count = 0;
  std::optional<std::size_t> count_token;  // "4" of "4 mounts"
  std::string written;
};
std::optional<EachPart> each_part(const FitState& s, std::size_t value);

// "four mounts, each with a stiffness of 50 kN/m and damping of 400 N*s/m", "the stiffness per
// isolator is 60 kN/m": every value given for each of parts side by side, on an input the parts add
// up to (the stiffness and the damping that carry one mass), is their sum; where the question does
// not count the parts, or puts them in series, the value is taken away with the reason.
void add_up_parts_side_by_side(FitState& s);

// The numbers left, placed on the numeric inputs by the words written around them.
void place_numbers(FitState& s);

// "Gear and pinion have 45 and 18 teeth": two values written "A and B" after two nouns written
// "X and Y" go to X and Y in that order, whatever order the capability takes its inputs in.
void pair_respectively(FitState& s);

// "a test at 1.5 times the design pressure": the input placed from the value a multiple is said of is
// taken off, as the reader does not work out the multiple the result may be asked at.
void refuse_scaled_values(FitState& s);

// +1 for a word of a maximum or the larger of two ("larger"), -1 for a minimum or the smaller ("least"),
// else 0.
int extreme_side(const FitState& s, const std::string& word);

// A stated value whose words name a quantity that no input of the capability is, when no input left
// empty takes its unit: one the capability does not use ("E = 210 GPa" of a shaft's twist, G given).
void mark_unused_values(FitState& s);

}  // namespace mk::ask
