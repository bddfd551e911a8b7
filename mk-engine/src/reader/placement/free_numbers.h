#pragma once
// A number left once symbols, lists and thread sizes are read, as the readers that place it by the
// words around it share it: free_numbers.cpp describes it, number_fits.cpp says which inputs it
// could be, number_pairs.cpp and place_by_context.cpp place it.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "phrases/measure_words.h"
#include "placement/context_words.h"
#include "placement/fit_stage.h"
#include "placement/positions.h"
#include "tokens/text_readers.h"

namespace mk::ask {

struct FreeNumber {
  std::size_t token = 0;
  bool percent = false;
  std::optional<UnitReading> unit;
  std::vector<ContextWord> context;  // with the nouns its measure words stand for
  SizeName size = SizeName::None;    // whether its words name it a diameter or a radius
  std::optional<QuestionPoint> point;  // the point it is measured from ("0.4 m from the free end")
  bool spread = false;                 // a total force its words spread over a length
  std::string part;                    // the part it measures: "web" of "web 280 mm deep"
  bool parts = false;                  // that part written in the plural: "legs 80 mm long"
  int segment = 0;                     // the part of a member it is said of: "the left part is 0.4 m long"
  bool hollow = false;                 // its words say it sizes a hollow: "ID", "bore", "a 40 mm hole"
  bool wall = false;                   // its words name it a wall's thickness: "wall 8 mm", "8 mm thick"
  int size_pair = 0;                   // 1 or 2: the first or the second size of "50 x 100 mm"
  std::string pair_measure;            // the measure its place in that pair says: "width", "depth"
  bool sized_label = false;            // its label is a symbol of a size: "r = 25 mm", "ri 40 mm"
  bool interface = false;              // it sizes the interface of parts fitted together
  bool after_symbol = false;           // written right after an input's symbol: "Ma 150 N m"
  bool listed_round_size = false;      // listed after a diameter or a radius: "diameters 1000 mm and 1020 mm"
  bool from_a_point = false;           // a length measured from a point: "0.5 m from the fixed end"
};

bool is_integral(double x);
// Whether the value's own words name the input's quantity, and only it.
bool named_as_input(const FitState& s, std::size_t value, const InputSpec& in);
// The number's unit as the question writes it: the unit read, or more when a tail glued to it was
// not read ("W/(m K)").
std::string unit_as_written(const std::vector<Token>& tokens, const FreeNumber& f);
bool unit_is_plain(const FreeNumber& f);
// "μ 0.1": a letter the model lists as the usual one of a quantity, right before the number, stands
// for that quantity's words.
void add_usual_letter_words(const FitState& s, std::size_t r, std::vector<ContextWord>& context);
// Whether a unit counts the cycles per time of a quantity the input measures in turns per time: a
// forcing frequency in hertz for an angular frequency, each cycle one turn.
bool counts_cycles_of(const Dimension& unit, const Dimension& input);
// Whether the number could be the input's value by its unit, its kind and the part it is said of,
// whatever quantity its words name.
bool fits_by_unit(const FitState& s, const FreeNumber& f, const InputSpec& in);
// Which side of a body a value's words say it sizes: 1 the outer, -1 the inner (a hollow's size,
// a bore), 0 neither. Of words of both, the nearer: "a hollow shaft of 80 mm outside diameter" is
// the shaft's outer size.
int side_said(const MeasureWords& m, const std::vector<ContextWord>& context);
// Whether the input is a coil's mean size whose outer or inner size, less or plus the strand the
// capability also takes, gives it (take_strand_off_sides).
bool mean_of_a_coil(const FitState& s, const InputSpec& in);
// A count is its own noun's: "an 18-tooth pinion" is a number of teeth, never a factor whose
// remark says it is found from the tooth count.
bool counts_another_thing(const FitState& s, const FreeNumber& f, const InputSpec& in);
// "6 kN/m at the wall to zero at the tip": a zero said at the other end of the member than a value
// placed on an input said at one end is where that load falls to nothing, the shape the
// capability takes; it is read as such and is no value left over.
void drop_zeros_at_the_other_end(const FitState& s, const std::vector<FreeNumber>& numbers,
                                 const std::vector<const InputSpec*>& inputs, PairAssignment& a);
// Whether every word of the number's own phrase is a word of the input: a symbol written right
// before it ("Ma 150 N m", "ri 40 mm") says what it is, whatever its other words.
bool passes_gate(const FitState& s, const FreeNumber& f, const InputSpec& in);
// "rising to 6 kN/m at the free end" for the intensity at the fixed end: the words right after the
// value and its unit say it is at another end of the member than the input's meaning.
bool said_at_another_end(const FitState& s, std::size_t value, std::size_t unit_tokens, const InputSpec& in);
// Whether the number could be the input's value but for the gate.
bool fits_but_gate(const FitState& s, const FreeNumber& f, const InputSpec& in);
bool fits(const FitState& s, const FreeNumber& f, const InputSpec& in);
// Whether the input's meaning names a diameter or a radius.
bool names_a_round_size(const FitState& s, const InputSpec& in);
// "Read b = 50 mm and h = 100 mm: '50 x 100 mm' is width by depth": the note for a size pair placed.
void note_size_pair(FitState& s, const std::vector<FreeNumber>& numbers, const PairAssignment& a,
                    const std::vector<const InputSpec*>& inputs);
std::vector<FreeNumber> free_numbers(const FitState& s);
void pair_by_unit(const FitState& s, const std::vector<FreeNumber>& numbers,
                  const std::vector<const InputSpec*>& inputs, ScoreMatrix& m);
// Whether an input of these words is said of the part the number measures: of that part, or of the
// interface the part's size is.
bool of_part(const FitState& s, const FreeNumber& f, const WordSet& input);
// Whether the number's words name a measure the input's own words do not, or a thing no input of
// the capability is said of: "wall 5 mm" is no inner diameter, "flange thickness 16 mm" no wall of a
// box, while "shaft radius 40 mm" may be the one radius left.
bool names_another_measure_than(const FitState& s, const FreeNumber& f, const InputSpec& in);
// A number left over that fits exactly one required input left over, which no other number left
// over fits, is that input's value when its unit or its words say so: "a 40 mm solid shaft" once
// "a length of 1.5 m" has its own input; "sun gear 30 teeth" once the ring's teeth have theirs.
// A unit alone never places a number whose words name another measure than the input's: "wall 5 mm"
// of a tube given by its outside diameter is no inner diameter.
void pair_last_by_unit(const FitState& s, const std::vector<FreeNumber>& numbers,
                       const std::vector<const InputSpec*>& inputs, const ScoreMatrix& m, PairAssignment& a);
// "tube OD 60 mm, wall 4 mm": a thickness left over, when one size of a tube is read, is the wall
// between its two sizes; the other size is derived from the two once the numbers are placed, so it
// is no input left for a number of its own. Gives the wall's row, taken out of the rows left.
std::optional<std::size_t> take_wall(const FitState& s, const std::vector<FreeNumber>& numbers,
                                     const std::vector<const InputSpec*>& inputs, PairAssignment& a);
// "diameters 1000 mm and 1020 mm": the values listed after a size noun with no words of their own
// are sizes of that noun too.
void share_the_listed_size(const FitState& s, std::vector<FreeNumber>& numbers);
// "diameters 60 mm and 40 mm", "radii of 50 mm and 100 mm" of a body's outer and inner size: two sizes
// listed after one size noun, with no side said of either, are those sizes, the larger outside; the
// second is of the noun's size too. Gives the two pairs (row, column), their rows cleared in the
// scores so that no other pairing takes one of them alone; none when the words fit no such pair.
std::vector<std::pair<std::size_t, std::size_t>> pair_sizes_of_one_body(const FitState& s, std::vector<FreeNumber>& numbers,
                                                                        const std::vector<const InputSpec*>& inputs,
                                                                        ScoreMatrix& m);
// The pairs taken together, when every row and column of them is still left; else none.
void take_pairs(const std::vector<std::pair<std::size_t, std::size_t>>& pairs, PairAssignment& a);
// "moments of inertia of 2 kg m^2 and 6 kg m^2", "principal stresses of 80 MPa and -150 MPa",
// "reads 400, 300 and -100 microstrain": values listed one after another under words that fit as
// many inputs told apart only by their order are those inputs' values, in that order.
void pair_in_listed_order(const FitState& s, const std::vector<FreeNumber>& numbers,
                          const std::vector<const InputSpec*>& inputs, const std::vector<const WordSet*>& words,
                          PairAssignment& a);
// A number left over whose words fit only one input left over goes to it, unless another number
// left over fits only that input too: "ring 90 teeth" takes the ring's teeth though "sun gear 30
// teeth" fitted both counts, which then leaves the sun's to 30.
void pair_forced(const ScoreMatrix& m, PairAssignment& a);
// "web 280 mm deep" of an I-section is no overall depth: a measure of a part some input of the
// capability is said of goes only to an input of that part.
bool of_named_part(const FitState& s, const FreeNumber& f);
// "an angle with legs 80 mm long": one measure given for a part written in the plural is the
// measure of each input of that part ("horizontal leg length", "vertical leg length"), when the
// words tell those inputs apart no further and no other number left could be theirs.
void pair_each_part(FitState& s, const std::vector<FreeNumber>& numbers, const std::vector<const InputSpec*>& inputs,
                    const std::vector<const WordSet*>& words, const ScoreMatrix& m, PairAssignment& a);
// "A 100 mm by 200 mm section (b = 100 mm, h = 200 mm)": a number left over that states again the
// value an input of its kind already holds is that value said twice, not a value of its own.
// A number that an input still empty could take stays unread: the question may mean it there.
void drop_restated(const FitState& s, const std::vector<FreeNumber>& numbers,
                   const std::vector<const InputSpec*>& inputs, PairAssignment& a);

}  // namespace mk::ask
