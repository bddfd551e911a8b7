#pragma once
// The words a model teaches its question reader, read once from the "words" of the model's terms
// when the question index is built. The reader's stages hold the mechanism (how a word that says
// a value is a diameter, or a point a position is measured from, is used); which words say so is
// the model's. A model that brings no words gets a reader that reads values by symbol, unit and
// the words of its capabilities' own texts only.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "json/value.h"
#include "tokens/token.h"
#include "words/word_set.h"

namespace mk::ask {

// How a load lies along a span, as words say it: at a point, evenly, varying along it, or unsaid.
// Of words that say several, the last of these holds ("a uniformly varying load" varies).
enum class LoadKind { Unsaid, Point, Uniform, Varying };

// How a load per unit length is said to lie along a span.
struct LoadWords {
  // Said of a load that lies evenly along a length ("UDL", "uniformly distributed", "spread
  // evenly"), each word standing for the others; in an input's meaning, the input is such a load.
  WordSet uniform;
  // With the uniform words, said of a total load that lies along a length ("a load distribution").
  WordSet spread;
  WordSet varying;  // said of a load per unit length that varies ("triangular", "linearly")
  WordSet point;    // said of a load at a point ("concentrated"); in an input's meaning, such a load
  // Said of a load per unit length that lies on part of a member only: "partly", or a word that
  // lays it over ("over", "along") before a part ("half", "a third", "part of the span").
  WordSet partial, cover, part;
  // Say a member bears the value after them ("carries 3 kPa", "under 5 kPa"): a value per unit area
  // is then a load spread over an area.
  WordSet borne;
  // Entries of several words ("linear load": "linear" alone may be said of another thing, as in
  // "linear elastic"), each with what it says.
  std::vector<std::pair<std::vector<std::string>, LoadKind>> phrases;

  // What one folded word says of how a load lies. Of several words, the greatest kind holds: a
  // word that says a load varies outweighs one that says it is spread ("uniformly varying",
  // "linearly distributed").
  LoadKind kind_said(std::string_view folded_word) const;
};

// Which measure a number is, said without the noun an input is described by ("2 m long", "OD 60
// mm"), and the sizes of a hollow part.
struct MeasureWords {
  WordMap<std::vector<std::string>> nouns_of;  // a measure word and the nouns it stands for: "long": length, span
  WordSet nouns;                               // the nouns that name a measure outright
  WordSet counts;                              // measure words and nouns that count, not size ("teeth")
  std::string diameter, radius;                // the nouns of the two sizes of a round part
  WordSet hollow;  // said of the size of a hollow inside a part ("bore", "ID"); in a meaning, such a size
  WordSet outer;   // in a meaning, the outer size of a body
  WordSet inner;   // in a meaning, its inner size
  WordSet wall;    // in a meaning, the thickness of a wall; said of a number, it is one
  // In a meaning, the strand a coil is wound of ("wire diameter"): a coil's mean size is its outer
  // size less one strand's, its inner size plus one.
  WordSet strand;
  // A symbol written as the initials of a size and a side ("ri", "Do"): the sizes' nouns ("radius"),
  // and the words of each side, the one it is named by first ("outer", "outside").
  std::vector<std::string> symbol_sizes;
  std::vector<std::vector<std::string>> symbol_sides;
  // "50 x 100 mm": the measure nouns of the first and the second of two sizes written with one unit
  // after the second ("width", "depth").
  std::vector<std::string> pair_order;

  bool names_diameter(std::string_view word) const;  // the diameter noun, or a measure word standing for it
  bool names_radius(std::string_view word) const;
  // The side of a body a word names, by itself or by the nouns it stands for: 1 the outer ("outside",
  // "external"), -1 the inner ("internal"), 0 neither.
  int side_named(const std::string& word) const;
};

// A size written as a thread's name ("M12", "M10x1.5"): the prefix, the number after it in its unit
// (up to the largest), the words of the input it gives beside its size noun, and the note that says
// so with the name in place of "{}".
struct ThreadWords {
  std::string prefix, unit, note;
  double largest = 0.0;
  WordSet inputs;  // "nominal", "bolt": the input is the size these words and the diameter noun describe
};

// The points a position is measured from ("the free end", "support B", "the vertical") and the
// middle of a span. A point word names one or more sides, each a bit of a side mask, in the order
// the model lists its sides; a side may have opposites (the other end of the same span, the other
// axis), and the sides that are axes turn an angle measured from the other one into its complement.
struct PointWords {
  WordMap<unsigned> sides;     // the sides each point word names
  std::vector<unsigned> opposite;  // per side, the sides opposite it
  unsigned axes = 0;
  std::vector<unsigned> labels;  // the sides the labels A, B, ... name, in letter order
  WordSet generic;             // name a point without saying which ("end", "support")
  WordSet heads;               // end the name of a point ("end", "tip")
  std::vector<WordSet> axis_lines;  // the lines a section's results are about, each by its words ("x", "horizontal")
  WordSet beside;              // place a value beside a point ("left" of "to the left of B", "short of")
  unsigned lone_support = 0;   // the side that is the one support of a member that has one
  std::string support;         // the generic word that names that support ("the support")
  std::string span_kind;       // the kind of a span and of a position along it
  WordSet span_nouns;          // in a meaning, the span a position runs along ("span", "length")
  WordSet middle;              // the middle of a span in one word ("midspan")
  std::vector<std::pair<std::string, std::string>> middle_split;  // ... and in two ("mid span")
  WordSet centre;              // "the centre of the span", "at the centre"
  WordSet centre_of;           // what the centre is the centre of, when it is the middle of the span
  WordSet fractions;           // a point some part of the span along ("at quarter span")

  // The sides a word names: a point word, or a label letter in lower case; 0 for any other.
  unsigned side_of(std::string_view word) const;
  // The sides opposite every side of `sides`.
  unsigned opposite_of(unsigned sides) const;
};

// The points a turning part passes ("top dead centre" at 0 deg, "bottom dead centre" at 180 deg):
// an angle input whose meaning names one is measured from it, and a question may measure the angle
// from another ("30 deg past bottom dead centre") or back to one ("45 deg before top dead centre").
struct TurningPoint {
  std::string name;
  double degrees = 0.0;                        // where it stands on the turn
  std::vector<std::vector<std::string>> words;  // each way of writing it, word by word, folded
};
struct TurningWords {
  std::vector<TurningPoint> points;
  // The words that measure on past or back to a point, folded.
  std::vector<std::vector<std::string>> after, before;
};

// The conditions a member's ends are held in ("fixed", "pinned", "free"), each numbered from 1 in
// the order the model lists them, and how a question says which ends a condition is said of.
struct EndWords {
  WordMap<int> conditions;   // the condition each word names
  std::vector<std::string> condition_names;  // the name of each condition, in number order from 1
  WordSet nouns;             // name an end ("base", "top", "support"): a condition said of one end
  WordSet both_after;        // right after a condition, say it holds at both ends ("fixed ends", "pin-ended")
  WordSet both_noun;         // after "both", "each", ...: the ends ("both ends")
  WordSet before_member;     // between a condition and the member it describes ("a pinned-end strut"): both ends
  WordSet described_members; // the members so described ("strut", "column")
  WordMap<std::pair<int, int>> members;  // members whose name says their ends ("cantilever")
  WordMap<std::pair<int, int>> choices;  // choices that name a pair of conditions another way ("simply supported")
  int unheld = 0;            // the condition of an end held by nothing ("free"), 0 when none is named
  WordSet inner_points;      // points inside a span ("midspan"): a condition said at one holds no end
  // The members and choices by their words, the names of more words first.
  std::vector<std::pair<std::vector<std::string>, std::pair<int, int>>> names;
};

// Where a member's result is largest, by the member's ends: "the maximum deflection" of a
// cantilever is the deflection of its free end. Each by the two conditions (the smaller number
// first), the word of the result and the word of the place its meaning names.
struct LargestPlace {
  std::pair<int, int> ends;
  std::string result;
  std::string place;
};

struct LargestPlaces {
  std::vector<std::string> largest;  // the word of the largest value, in each of its forms
  std::vector<LargestPlace> places;
};

// A member held still ("the ring is held fixed") turns at zero speed, written in `unit`; the
// words of a speed's meaning that are not `speed` words name the member.
struct HeldWords {
  WordSet held;
  WordSet speed;
  std::string unit;
};

// A thread of several starts ("double start", "two-start", "3 starts") advances by the pitch times
// their number: its `lead` is no pitch the question gives.
struct ThreadStartWords {
  WordSet starts;  // "start", "starts"
  WordSet many;    // counts of more than one: "double", "two", "triple"
  std::string lead;
};

// A number of turns said of an angle ("1.5 turns of wrap", "two full turns"): the words that name
// a turn after a number, the words that may stand between ("full"), and the unit of one turn.
struct TurnWords {
  WordSet turns;
  WordSet describing;
  std::string unit;
};

// A system said to have no damping, and the vibration results a capability gives.
struct VibrationWords {
  std::string undamped;           // the word that says a system has no damping
  WordSet undamped_results;       // after it, make it name a result instead ("undamped natural frequency")
  std::string damping;            // the word of a damping input's meaning
  // Parts of an output's meaning that say it is a natural frequency or a critical speed
  // ("frequenc", "critical"), and that it is those of every mode ("ascending").
  std::vector<std::string> frequency_stems, every_mode;
  // The words of the lowest mode ("first", "fundamental"): those of the one frequency a capability
  // that gives one gives.
  std::vector<std::string> lowest;
  // The words that pick one mode of every mode's list, by its place in ascending order: the
  // words of the first, of the second, ...; and those of the last ("highest").
  std::vector<WordSet> mode_order;
  WordSet last_mode;
  WordSet mode_nouns;  // "mode": "the second mode" asks for a mode above the lowest
};

// An input a question says is zero in words instead of a number ("no external pressure", "open to
// the atmosphere outside"): the words of the input's meaning and the phrases, each as its words.
struct StatedZero {
  std::vector<std::string> input;
  std::vector<std::vector<std::string>> phrases;
};

// Where a phrase of the stated zeros stands: the place of its zero, and its place among that
// zero's phrases.
struct ZeroPhrase {
  std::size_t zero;
  std::size_t phrase;
};

// A short word engineers write for words a capability names in full ("UDL", "OD", "tube" for
// hollow).
struct Abbreviation {
  std::string written;
  std::vector<std::string> words;
};

// A reaction or a moment asked at a support ("support reactions", "fixed end moment"): the words
// that name the support, the results that act at one, the moment among them, and the word of the
// moment at a support (the hogging one).
struct SupportWords {
  WordSet places;
  WordSet results;
  std::string moment;
  std::string moment_qualifier;
};

// The two parts of a member: the nouns of a part ("segment"), the words that name the first part
// and the second ("the left part", "the 2nd segment"), and the noun by which an input's meaning
// numbers its part ("length of part 1").
struct SegmentWords {
  WordSet nouns, first, second;
  std::string meaning_noun;
  WordMap<std::vector<std::string>> sizes;  // each size word and the words that name the same part
};

// How a question asks for a result in other words than the result's own. A stand-in is a word
// (a verb or a noun) and the words of results it stands for, in the order they are tried: "sag"
// asks for a deflection, "far" for a deflection or a distance, "carry" said of a support for its
// reaction. A symbol's letter names a quantity too: a result written "tau_x'y'" is a shear stress.
struct AskedWords {
  WordMap<std::vector<std::string>> stand_ins;
  // Said before a result's noun, name another quantity than the result ("the allowable stress",
  // "the average stress", "the loosening torque"): the result read is not the one asked.
  WordSet other_quantities;
  // Nouns of a case a result is asked in after "during" or "when" ("the hoop stress during the
  // test"): answered only from a value said with the same noun ("test pressure 3 MPa").
  WordSet case_nouns;
  // What a result's plain name means unless the question says otherwise: "the section modulus" is
  // the elastic one, not the plastic.
  WordSet unsaid_qualifiers;
  // Verbs that close a question whose subject is what the asked result is of ("what shear stress
  // does the key see"), unlike one that applies it ("what torque does the operator apply").
  WordSet receiving_verbs;
  WordMap<std::vector<std::string>> symbol_quantities;  // a letter's name ("tau") and the quantity's words
  // Words that say the opposite of each other ("compressive", "tensile"): a result whose words say
  // one is not the result asked with the other ("the largest compressive stress" is no "largest
  // (most tensile) stress"). Folded, each word to its opposites.
  WordMap<std::vector<std::string>> opposites;
  // A size a design requires is the least that will do: said of a result whose words hold
  // `result_word` and one of `nouns` ("required diameter"), `least_word` in any of its forms
  // ("the smallest diameter", "the minimum rating") names that result.
  std::string least_word, result_word;
  WordSet least_nouns;
  // The nouns that name a quantity of a kind without naming which ("load" of a force): an asked
  // noun of the kind of the result read, keyed by the kind's name.
  WordMap<std::vector<std::string>> kind_nouns;
};

// A direction a result acts in ("longitudinal" and "hoop" stresses of a vessel): the words that
// name it in a result's meaning, and the words and phrases (each as its words) a question says it
// by ("along the axis", "around the circumference").
struct DirectionWords {
  WordSet held;
  std::vector<std::vector<std::string>> said;
};

// A part fitted into another ("a shaft in a hub"): a size of the inner part, or of the bore of the
// outer part, is the size of the interface between them, the noun an input's meaning names it by.
struct FitWords {
  std::string interface;
  WordSet inside;   // the parts that fit into another ("shaft", "pin")
  WordSet outside;  // the parts another fits into ("hub", "collar")
};

// Directions in a plane, as a question says them of a value ("250 N vertically downward", "300 N
// along +x", "80 N at 30 deg to the horizontal"), each as the angle it stands for, counterclockwise
// from the first axis. Each way of saying one is a run of token words (plane_direction_words).
struct PlaneSense {
  double degrees = 0.0;
  std::vector<std::vector<std::string>> said;
};
// An angle measured from a line ("to the horizontal"): the angle of the line, and +1 when the
// angle turns counterclockwise from it, -1 clockwise ("below the horizontal").
struct AngleReference {
  double degrees = 0.0;
  double sign = 1.0;
  std::vector<std::vector<std::string>> said;
};
struct PlaneWords {
  std::vector<PlaneSense> senses;
  std::vector<AngleReference> references;
  WordSet fillers;         // may stand between a value and its direction ("acting", "applied")
  // Lead an angle as "at" does ("at an angle of", "making an angle of"), each as its token words.
  std::vector<std::vector<std::string>> angle_leads;
  std::string angle_unit;  // the unit the angles above are in
  // Words of the meanings of the inputs a direction goes to: a list of magnitudes and a list of
  // their angles; or a value's two components, each by its words ("x component").
  WordSet magnitudes, angles;
  std::vector<std::vector<std::string>> components;
  // The two coordinates of a point, by the word each input's meaning names it by ("x", "y"); the
  // words that say a point is the one a result is taken about, and the word of its inputs' meaning.
  std::vector<std::string> coordinates;
  WordSet about, centre;
};

// A pressure given in the atmosphere's own unit ("1 atm outside") is an absolute one; beside a
// pressure said to be gauge it is of another reference.
struct PressureReferenceWords {
  WordSet gauge;
  WordSet atmosphere_units;
};

struct ModelWords {
  // Words that name the same thing in a question: each word of a group stands for every other
  // ("largest" for "maximum", "disc" for "disk", "rectangle" for "rectangular").
  WordMap<std::vector<std::string>> same;
  LoadWords loads;
  MeasureWords measures;
  FitWords fits;
  // Nouns that name a kind of a thing a capability's inputs are said of ("fan", "compressor" of a
  // "machine"), each with the nouns of that thing.
  WordMap<std::vector<std::string>> object_kinds;
  // Nouns that are one choice of an input whatever else the question says ("pipe": a cylinder).
  WordMap<std::vector<std::string>> choice_nouns;
  ThreadWords threads;
  PointWords points;
  TurningWords turning;
  EndWords ends;
  LargestPlaces largest_at;
  HeldWords held;
  ThreadStartWords thread_starts;
  TurnWords turns;
  VibrationWords vibration;
  std::vector<StatedZero> stated_zeros;
  // By the first word of each phrase of the stated zeros, the phrases it begins, in the order of
  // the stated zeros: a word begins few of them, so the others are never read.
  WordMap<std::vector<ZeroPhrase>> zero_phrases_by_first_word;
  std::vector<Abbreviation> abbreviations;  // in the model's order
  // Letters a question may write for a quantity a capability spells otherwise ("W" for a load), each
  // with the words of that quantity: as written, case and all.
  std::vector<Abbreviation> stated_symbols;
  // Passed over before the words that name an asked quantity, as the reader's own lead fillers
  // ("the fundamental natural frequency" asks for the natural frequency).
  WordSet lead_fillers;
  // The remark by which an input's meaning names the input it is taken only with: "needed with" of
  // "(needed with fc)".
  std::vector<std::string> companion_remarks;
  // Units a question may write that the unit table does not hold ("psi"): a number written with
  // one is stated in a unit the program does not read, not without a unit.
  WordSet unknown_units;
  // "bar(a)": a letter in brackets right after a unit, to the word it stands for ("absolute").
  WordMap<std::string> unit_marks;
  // Words that say nothing of which quantity a value is ("carries", "steel", "material"), folded: a
  // value's own phrase may hold them whichever input it goes to.
  WordSet neutral;
  // Verbs that say nothing of which quantity a value is ("carries", "lifts"), folded: the words of a
  // value's own phrase start after the last one before it and end at the first one after it.
  WordSet verbs;
  // Verbs by which what a value is of says it ("the vacuum gauge reads 80 kPa"), folded: the words
  // before one are the value's own.
  WordSet reading_verbs;
  // In an input's meaning, make it one value made up of several of its kind ("equivalent").
  WordSet combined_meanings;
  // Words that name several quantities combined when "of" or "between" follows them ("the average
  // of the tight and slack side tensions"), folded.
  WordSet combining_words;
  // The words the reader places a value by other than its quantity, folded: where it is (points,
  // ends, parts, segments), how a load lies, what object or part it is of, which way it turns.
  // A value's phrase may hold them whichever input it goes to; the other readers judge them.
  WordSet placing;
  // The words of sizes and their sides ("long", "outside", "bore"): a value's phrase may hold them
  // only for an input measured as a length.
  WordSet sizing;
  // Words that may stand in a value's phrase for a word of an input's meaning, by the input's kind:
  // each row the kind, the meaning's word, and the words that stand for it ("spring_constant",
  // "stiffness", "spring", "springs"), folded.
  std::vector<std::vector<std::string>> stand_for;
  // Objects no capability computes ("fillet weld", "cone clutch"): a question about one is not
  // shown as a capability that takes some of its values. Each by its words, in the model's order.
  std::vector<std::vector<std::string>> unmodelled_objects;
  // Parts of a member no capability gives a result of ("big end" of a connecting rod): a question
  // may name one as where its values are, but a result asked of one is refused.
  std::vector<std::vector<std::string>> unmodelled_parts;
  // The shapes of a section, each by its words ("circular", "square"): a question that names one
  // shape is not read by a capability whose name gives its section another.
  std::vector<std::vector<std::string>> section_shapes;
  // The states of rubbing surfaces, each by its folded words ("dry"; "oiled", "wet"): a value given
  // for one is not of surfaces the question puts in another.
  PressureReferenceWords pressure_references;
  std::vector<WordSet> surface_states;
  // The kinds of loading a strength is found under ("bending", "axial", "torsion"), each by its words.
  std::vector<WordSet> loading_kinds;
  // The words that pick one value of two in ascending order: the higher ("greater"), then the lower.
  std::vector<WordSet> comparatives;
  // The state of rubbing surfaces a folded word says ("oiled"), as its place in surface_states; none
  // for a word that says none.
  std::optional<std::size_t> surface_state_of(std::string_view folded_word) const;
  // The nouns of a section ("section", "shaft"): a capability's name gives its section a shape only
  // where it names one ("Mohr's circle" is no section).
  WordSet section_nouns;
  // The words a material's designation opens with ("AISI", "class"): the number right after one is
  // part of the name, no stated value.
  WordSet designation_words;
  // The first word of the section shape of a capability that takes a diameter ("circle"), where its
  // name names a section and no shape ("Angle of twist of a stepped shaft").
  std::string round_section_shape;
  SupportWords support;
  SegmentWords segments;
  AskedWords asked;
  std::vector<DirectionWords> directions;
  PlaneWords plane;
};

// The words under "words" of a model's terms. Entries of the wrong shape are passed over: a model
// whose words are missing or malformed gets fewer words, never a failure.
ModelWords read_model_words(const json::Value& terms);

// A question's token as the model's runs of token words hold it: a word folded, a mark as it is.
std::string token_word(const Token& t);

}  // namespace mk::ask
