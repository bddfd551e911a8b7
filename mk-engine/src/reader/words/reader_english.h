#pragma once
// The plain English the question reader reads every question with, kept as code: the words of a
// language, not of a model (a model's words are its terms' "words"). Every such list of the reader
// is here, each with what it is for; the readers that use one name it from here.
#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

namespace mk::ask {

// A phrase of one or two words.
struct FillerPhrase {
  std::string_view words[2];
  std::size_t size;
};

// ---- Noun phrases and clauses: what ends a phrase, what opens a clause.

// The articles.
inline constexpr std::array<std::string_view, 3> ARTICLE_WORDS = {"a", "an", "the"};

// The nouns that name a way of working a result out, whatever way it is ("by the maximum shear
// stress theory"): the words before them say which.
inline constexpr std::array<std::string_view, 9> METHOD_NOUNS = {
    "theory", "theories", "criterion", "criteria", "method", "hypothesis", "rule", "approach", "formula"};

// How an input's meaning says it names a point of the member, not a size of it: "radius at which to
// evaluate".
inline constexpr std::string_view POINT_MEANING = "at which";

// Words that end a noun phrase: pronouns ("the maximum load it can hold"), clause openers,
// prepositions, conjunctions and the verbs of being and having.
inline constexpr std::array<std::string_view, 60> CONNECTOR_WORDS = {
    "it",     "they",  "we",     "you",      "given",  "with",    "when",  "if",    "where",   "using",
    "that",   "which", "whose",  "assuming", "for",    "from",    "of",    "in",    "at",      "to",
    "by",     "on",    "after",  "before",   "under",  "between", "while", "as",    "than",    "and",
    "or",     "is",    "are",    "was",      "were",   "be",      "will",  "does",  "do",      "would",
    "should", "can",   "could",  "must",     "has",    "have",    "had",   "about", "around",  "over",
    "across", "among", "within", "per",      "versus", "vs",      "into",  "onto",  "through", "against"};

// Words passed over before the first head word of a noun phrase; a model may add its own
// (is_lead_filler).
inline constexpr std::array<std::string_view, 33> LEAD_FILLER_WORDS = {
    "a",        "is",        "an",        "be",          "are",           "was",        "the",      "its",
    "new",      "were",      "this",      "that",        "will",          "much",       "many",     "their",
    "these",    "would",     "value",     "exact",       "total",         "values",     "needed",   "required",
    "expected", "resulting", "numerical", "approximate", "corresponding", "calculated", "computed", "estimated",
    "predicted"};

// Of them, those that say a result is wanted, closing the noun phrase after its head ("torque
// needed to raise the load").
inline constexpr std::array<std::string_view, 2> NEED_PARTICIPLES = {"needed", "required"};

// Of them, the one that says a whole where it stands in a stated value's phrase ("12 total coils"):
// a word of the value's own, which the gate judges.
inline constexpr std::string_view WHOLE_FILLER_WORD = "total";

// Prepositions that open the complement of a noun phrase ("the stress of the shaft", "amplitude of F0").
inline constexpr std::array<std::string_view, 5> COMPLEMENT_OPENERS = {"of", "in", "for", "about", "around"};
// Those of them that open a place the result is asked at ("the largest moment in the left span").
inline constexpr std::array<std::string_view, 1> PLACE_COMPLEMENT_OPENERS = {"in"};

// Words passed over inside such a complement (articles, possessives, "each").
inline constexpr std::array<std::string_view, 10> COMPLEMENT_FILLER_WORDS = {"a",   "an",   "of",   "the",   "its",
                                                                             "for", "this", "each", "these", "their"};

// Words that say one thing of every value before them: "all in MPa", "both measured from A".
inline constexpr std::array<std::string_view, 3> ALL_OF_WORDS = {"all", "both", "each"};

// A word before a value that opens a clause of its own ("given", "when", "which") or asks: what
// stands before it is said of something else.
inline constexpr std::array<std::string_view, 16> OWN_CLAUSE_OPENERS = {
    "given",    "when",  "if", "where", "using", "that", "which", "whose",
    "assuming", "while", "as", "than",  "so",    "has",  "have",  "had"};

// Words that open the clause of the next value ("... 200 mm has an internal pressure of ...":
// "has" opens a clause as "with" does).
inline constexpr std::array<std::string_view, 12> NEXT_VALUE_OPENERS = {
    "with", "for", "where", "when", "while", "given", "if", "using", "assuming", "has", "have", "had"};

// Words that open the condition a result is given under: "efficiency when raising".
inline constexpr std::array<std::string_view, 3> CONDITION_OPENERS = {"when", "while", "during"};
// The particle a condition of a member's end may be written with ("built in at the left end").
inline constexpr std::string_view END_CONDITION_PARTICLE = "in";

// Words that open a supposed case in the asked words: "what would it reach if the forcing
// frequency matched ...".
inline constexpr std::array<std::string_view, 3> SUPPOSITION_OPENERS = {"if", "supposing", "assuming"};

// Words that ask a result measured against something ("relative to the carrier", "with respect to
// the frame"), and those by which a result's meaning says it is measured so ("angle from x").
inline constexpr std::array<std::string_view, 2> REFERENCE_WORDS = {"relative", "respect"};
inline constexpr std::array<std::string_view, 3> MEASURED_FROM_WORDS = {"relative", "respect", "from"};

// Words that open another clause of a sentence: "twelve bolts and a clamping force of 60 kN".
inline constexpr std::array<std::string_view, 4> CLAUSE_OPENERS = {"and", "but", "while", "whereas"};

// Words that set what follows against what was said before: "K = 0.2 for dry threads, but ours are
// oiled".
inline constexpr std::array<std::string_view, 7> CONTRAST_WORDS = {"but",    "however", "whereas", "yet",
                                                                   "though", "although", "ours"};

// Words right before a value that make it a bound, not the value: "at most 40 MPa".
inline constexpr std::array<std::array<std::string_view, 2>, 3> BOUND_LEADS = {
    {{"at", "most"}, {"more", "than"}, {"not", "exceeding"}}};

// Words that end the phrase a count is said in.
inline constexpr std::array<std::string_view, 5> CLAUSE_WORDS = {"and", "or", "but", "while", "whereas"};

// "the gear, with 60 teeth, meshes with a pinion": words that open a clause set off by commas,
// whose value is of the noun before it.
inline constexpr std::array<std::string_view, 2> SET_OFF_OPENERS = {"with", "having"};

// Words that end what is said of the asked result and go on to describe the object ("with",
// "under", ...).
inline constexpr std::array<std::string_view, 8> OBJECT_OPENERS = {"with",  "given", "when",  "if",
                                                                   "where", "using", "under", "having"};

// Words that end the words said of where an asked result is ("the reaction at A of a beam with
// ..."): what follows describes the object and its values, not the result.
inline constexpr std::array<std::string_view, 14> PLACE_ENDS = {"with",   "given",    "when",  "if",   "where",
                                                                "using",  "assuming", "for",   "from", "under",
                                                                "having", "carrying", "which", "that"};

// The words that open where a result is, or which of its kind it is, after its noun: "at A", "on
// the outer surface", "about x", "to lower the load", "by the maximum normal stress theory",
// "from the back of the vertical leg", "for the top fibre", "under the load", "with the
// direct-shear factor", "over the first interior support", "against yielding".
inline constexpr std::array<std::string_view, 13> PLACE_OPENERS = {"at",   "on",   "in",    "of",   "about",
                                                                   "to",   "over", "by",    "from", "for",
                                                                   "under", "with", "against"};

// ---- Asking and requesting.

// The words that ask for a result: question words and the verbs of a request.
inline constexpr std::array<std::string_view, 14> QUESTION_VERBS = {
    "how",     "what",    "find",    "give",     "which",    "state",     "obtain",
    "compute", "express", "predict", "estimate", "evaluate", "calculate", "determine"};

// "I need Ix for ...", "we want the deflection": verbs that ask only right after the one who asks.
inline constexpr std::array<std::string_view, 3> REQUEST_VERBS = {"need", "want", "require"};
inline constexpr std::array<std::string_view, 2> ASKING_PERSONS = {"i", "we"};

// Question verbs that are nouns too ("the stress state", "state of stress"): a verb only where a
// clause opens, not after a noun or before "of".
inline constexpr std::array<std::string_view, 2> NOUN_VERBS = {"state", "estimate"};

// The forms of "do", which open a question whose verb comes at its end ("what does the key see").
inline constexpr std::array<std::string_view, 3> DO_VERBS = {"do", "does", "did"};

// The verbs that ask with another ("what force does the prop carry", "how much does it extend").
inline constexpr std::array<std::string_view, 14> AUXILIARY_VERBS = {
    "is", "are", "was", "were", "does", "do", "did", "will", "would", "should", "must", "can", "could", "has"};

// "the torque for each bolt to give a clamp force of 20 kN": a question verb after "to" says the
// purpose of what is asked, not what is asked.
inline constexpr std::array<std::string_view, 2> PURPOSE_VERBS = {"give", "obtain"};

// First words that make a question without a question verb name no quantity.
inline constexpr std::array<std::string_view, 50> STATEMENT_OPENERS = {
    "verify",   "check",  "show", "prove", "decide", "test",  "confirm", "is",    "are",     "does",
    "do",       "can",    "will", "would", "should", "could", "if",      "given", "suppose", "assume",
    "consider", "let",    "use",  "using", "with",   "for",   "in",      "a",     "an",      "there",
    "we",       "i",      "you",  "they",  "it",     "here",  "this",    "that",  "these",   "those",
    "imagine",  "assess", "tell", "say",   "on",     "at",    "after",   "when",  "two",     "three"};

// The words of a request passed over at the start of a question ("please", "can you", "what is").
inline constexpr std::array<FillerPhrase, 19> FILLER_PHRASES = {{
    {{"please"}, 1},     {{"can", "you"}, 2},  {{"could", "you"}, 2}, {{"what", "is"}, 2}, {{"what", "are"}, 2},
    {{"what's"}, 1},     {{"whats"}, 1},       {{"find"}, 1},         {{"compute"}, 1},    {{"calculate"}, 1},
    {{"determine"}, 1},  {{"evaluate"}, 1},    {{"give"}, 1},         {{"get"}, 1},        {{"obtain"}, 1},
    {{"tell", "me"}, 2}, {{"work", "out"}, 2}, {{"me"}, 1},           {{"the"}, 1},
}};

// Words that carry no meaning for a search; tested with is_stop_word.
inline constexpr std::array<std::string_view, 112> STOP_WORDS = {
    "a",     "an",     "the",     "of",        "in",        "on",      "at",       "to",     "for",      "and",
    "or",    "is",     "are",     "was",       "were",      "be",      "been",     "by",     "with",     "from",
    "as",    "that",   "this",    "these",     "those",     "it",      "its",      "what",   "which",    "who",
    "whom",  "find",   "compute", "calculate", "determine", "given",   "give",     "using",  "use",      "how",
    "does",  "do",     "if",      "when",      "where",     "there",   "then",     "than",   "into",     "per",
    "has",   "have",   "had",     "will",      "would",     "can",     "could",    "should", "must",     "we",
    "you",   "your",   "our",     "i",         "me",        "my",      "they",     "their",  "he",       "she",
    "his",   "her",    "them",    "so",        "such",      "each",    "any",      "all",    "some",     "about",
    "after", "before", "over",    "under",     "between",   "through", "during",   "out",    "up",       "down",
    "off",   "not",    "no",      "only",      "also",      "very",    "just",     "please", "evaluate", "obtain",
    "get",   "whats",  "what's",  "let",       "suppose",   "assume",  "consider", "value",  "result",   "answer",
    "until", "plus"};

// Words by which a meaning says what a quantity is not: "(Ix + Iy; not the torsion constant)".
inline constexpr std::array<std::string_view, 2> DENIAL_WORDS = {"not", "nor"};

// Asks a result per something ("twist per metre", "per unit length").
inline constexpr std::string_view PER_WORD = "per";
inline constexpr std::string_view UNIT_WORD = "unit";

// Words that change what a question means (negations, exceptions: "without", "neglecting"): a
// question that holds one is not answered as if it did not.
inline constexpr std::array<std::string_view, 27> MEANING_CHANGING_WORDS = {
    "no",      "not",     "nor",     "cant",     "dont",     "isnt",     "wont",      "omit",
    "never",   "arent",   "except",  "ignore",   "rather",   "cannot",   "doesnt",    "without",
    "neither", "instead", "neglect", "ignoring", "shouldnt", "omitting", "excluding", "neglecting",
    "removed", "disconnected", "detached"};

// ---- The words between a name and its value.

// Words that may stand between a quantity's name and its value: "modulus of rigidity of 80 GPa",
// "the range is about 200 MPa".
inline constexpr std::array<std::string_view, 13> VALUE_LINKS = {
    "of", "is", "was", "be", "equal", "to", "the", "a", "an", "about", "approximately", "roughly", "around"};

// "Bending stress range on the shaft is 300 MPa.": the verbs by which a sentence that states,
// not asks, links the name of its value to it.
inline constexpr std::array<std::string_view, 4> COPULAS = {"is", "are", "was", "were"};

// "half-wrap (180 deg)": a word that says a part of a whole, a number in words.
inline constexpr std::string_view HALF_WORD = "half";

// "25 MPa above the 15 MPa on the outside", "10 kN more than the other": words after a value that
// make it a difference from the value after them (a comparative before "than").
inline constexpr std::array<std::string_view, 2> DIFFERENCE_WORDS = {"above", "below"};
inline constexpr std::array<std::string_view, 3> COMPARATIVE_WORDS = {"higher", "more", "less"};
// "500 N*m at the free end and a further 300 N*m at the shoulder": words that add a value to another
// of its kind.
inline constexpr std::array<std::string_view, 8> ADDED_VALUE_WORDS = {"further", "additional", "another", "extra",
                                                                   "plus",    "adds",       "adding",  "added"};

// "220 MPa in torsion", "for bending", "under axial load": the words that say what loading a value
// is found under.
inline constexpr std::array<std::string_view, 3> LOADING_OPENERS = {"in", "for", "under"};

// "y = 0.105 on the circular-pitch basis": the noun that closes the words saying what a value is
// reckoned on.
inline constexpr std::string_view BASIS_WORD = "basis";

// "Deflection under the block?": the words that ask for a result where a load acts.
inline constexpr std::array<std::string_view, 2> UNDER_WORDS = {"under", "beneath"};

// "At the weld toe ...": the words that name where a statement's values are.
inline constexpr std::array<std::string_view, 3> PLACE_WORDS = {"at", "near", "beside"};

// Words that say a quantity is not known ("the yield strength there is unknown").
inline constexpr std::array<std::string_view, 2> UNKNOWN_WORDS = {"unknown", "unavailable"};
// ... after a denial ("is not known").
inline constexpr std::array<std::string_view, 2> KNOWN_WORDS = {"known", "available"};

// Words that join a second state of a part to a first ("machined and then shot-peened").
inline constexpr std::array<std::string_view, 2> STATE_JOINTS = {"and", "then"};

// "I = 8e-5 m^4 for the steel part only": the words that close conditions which narrow a value to
// what they name.
inline constexpr std::array<std::string_view, 2> ONLY_WORDS = {"only", "alone"};

// "the torque at which it first yielded was 2.4 kN*m": the words that open a clause said of the
// noun before them (a preposition may stand first).
inline constexpr std::array<std::string_view, 3> RELATIVE_PRONOUNS = {"which", "that", "whom"};

// The verbs right after the subject a sentence says a value of ("the shaft has a diameter of 40 mm").
inline constexpr std::array<std::string_view, 5> SUBJECT_VERBS = {"is", "are", "has", "have", "was"};

// Words that join a name to its value: "the lead is unknown", "lead = ?".
inline constexpr std::array<std::string_view, 5> UNKNOWN_VALUE_LINKS = {"is", "are", "was", "be", "remains"};

// Words written in place of a number.
inline constexpr std::array<std::string_view, 10> NO_NUMBER_WORDS = {
    "unknown", "unspecified", "undefined", "unstated", "tbd", "tba", "inf", "infinity", "infinite", "nan"};

// Words that join a member to what is said of it: "the strut is pinned-end".
inline constexpr std::array<std::string_view, 2> LINKING_VERBS = {"is", "are"};

// Words that may stand between names and their values: "of", "are", "respectively".
inline constexpr std::array<std::string_view, 8> NAME_VALUE_LINKS = {"of", "are",   "is", "were",
                                                                     "be", "equal", "to", "respectively"};

// Words that may stand between values and their names after them: "in", "along", "for".
inline constexpr std::array<std::string_view, 5> NAMES_AFTER_OPENERS = {"in", "along", "for", "on", "respectively"};

// ---- Numbers and counts in words.

// Words that may begin a number in words besides the number words themselves.
inline constexpr std::array<std::string_view, 5> NUMBER_LEAD_WORDS = {"minus", "negative", "a", "an", "half"};

// "five or six kN", "from ten to twelve mm": a number after one of these and another number ends
// a range, which is no one value.
inline constexpr std::array<std::string_view, 2> RANGE_WORDS = {"or", "to"};

// Words before a number that make it a count of things: "the four feet", "on its four feet".
inline constexpr std::array<std::string_view, 8> COUNTING_WORDS = {"the",   "its", "their", "these",
                                                                   "those", "on",  "all",   "both"};

// Words that state a quantity vaguely ("a couple of", "dozens").
inline constexpr std::array<std::string_view, 7> VAGUE_QUANTITY_WORDS = {"few",    "several",  "couple",   "dozen",
                                                                         "dozens", "hundreds", "thousands"};

// The words that join them ("a couple of", "five or six").
inline constexpr std::array<std::string_view, 6> QUANTITY_JOINING_WORDS = {"a", "an", "and", "or", "to", "of"};

// In an integer input's meaning, the prepositions after its counted noun ("teeth on the gear",
// "bolts per joint").
inline constexpr std::array<std::string_view, 4> COUNT_NOUN_PREPOSITIONS = {"on", "of", "in", "per"};

// The number words of a count of parts, two and more.
inline constexpr std::array<std::string_view, 11> COUNT_WORDS = {"two",   "three", "four", "five",   "six",   "seven",
                                                                 "eight", "nine",  "ten",  "eleven", "twelve"};

// Words that say the parts are alike, or that the value is each one's.
inline constexpr std::array<std::string_view, 5> ALIKE_WORDS = {"each", "identical", "equal", "similar", "same"};

// "10 kN/m on both spans": words that lay the value on each of the parts.
inline constexpr std::array<std::string_view, 6> OVER_WORDS = {"on", "for", "over", "across", "to", "in"};

// Words that name the other end ("free at the other"), or one end of two.
inline constexpr std::array<std::string_view, 2> OTHER_END_WORDS = {"other", "one"};
// Of them, the word before an end's noun that says one end alone ("fixed at one end").
inline constexpr std::string_view ONE_END_WORD = "one";

// Words before an end's noun that say a condition holds at both ends ("both ends", "either end").
inline constexpr std::array<std::string_view, 4> BOTH_WORDS = {"both", "each", "either", "two"};

// The marks and words that join two sizes written one by the other: "50 x 100 mm", "60 by 120 mm".
inline constexpr std::array<std::string_view, 3> SIZE_JOINTS = {"x", "\u00d7", "by"};

// ---- Arithmetic.

// The possessives a multiplying word may stand before ("half its rated pressure").
inline constexpr std::array<std::string_view, 2> POSSESSIVE_WORDS = {"its", "their"};

// Words that multiply a quantity ("tightened to twice its share", "if the pressure is doubled"):
// read only as words of a quantity's own phrase ("double amplitude 400 N"). "Half" is left out: it
// is as often a number written in words ("one and a half turns"), and multiplies only before a
// possessive.
inline constexpr std::array<std::string_view, 10> MULTIPLYING_WORDS = {
    "twice", "thrice", "double", "doubled", "doubles", "triple", "tripled", "treble", "quadruple", "halved"};

// Words right after a value that change it by the amount after them: "60 MPa, reduced by 20 %",
// "10 mm (less 1 mm corrosion allowance)"; or in a clause before it: "the limit, already divided
// by a factor of 2, is 110 MPa".
inline constexpr std::array<std::string_view, 14> CHANGING_WORDS = {
    "reduced", "increased", "decreased", "lowered", "raised",   "derated",  "divided",
    "less",    "minus",     "plus",      "reduce",  "increase", "decrease", "multiplied"};
// Words right after a value that say it is of an earlier state than the one meant: "Sut 440 MPa
// before cold drawing".
inline constexpr std::array<std::string_view, 2> EARLIER_STATE_WORDS = {"before", "prior"};

// Words that ask for arithmetic on results ("the ratio of", "the sum"), not for a result.
inline constexpr std::array<std::string_view, 30> ARITHMETIC_WORDS = {
    "divided", "divide",     "ratio",    "times",       "plus",       "minus",    "multiplied", "multiply",
    "product", "squared",    "square",   "root",        "twice",      "double",   "triple",     "half",
    "adding",  "add",        "subtract", "subtracting", "difference", "quotient", "reciprocal", "inverse",
    "percent", "percentage", "fraction", "proportion",  "total",      "combined"};

// The powers a root is of: "root" alone is a place ("the tooth root"), "square root" arithmetic.
inline constexpr std::array<std::string_view, 3> ROOT_POWERS = {"square", "cube", "nth"};

// ---- Where a value is measured from.

// Words between a value and the point it is measured from ("600 mm in from the tip").
inline constexpr std::array<std::string_view, 10> MEASURE_SKIP = {"measured", "taken", "counted", "in",    "inward",
                                                                  "inwards",  "back",  "away",    "along", "out"};

// Words before the point a value is measured from ("from the tip", "above the base"); in an input's
// meaning, they say it names such a point.
inline constexpr std::array<std::string_view, 3> FROM_WORDS = {"from", "above", "below"};

// "30 deg with the vertical", "at 60 deg to the horizontal": an angle from an axis.
inline constexpr std::array<std::string_view, 2> AXIS_WORDS = {"with", "to"};

// ---- Parts of words, and nouns of lists.

// Prefixes of a unit word that names its quantity in parts of its unit ("microstrain" is a
// strain in millionths).
inline constexpr std::array<std::string_view, 6> UNIT_PREFIXES = {"micro", "milli", "nano", "kilo", "mega", "giga"};

// Plurals that take no "s", each with its singular: "the machine's four feet" counts its feet.
inline constexpr std::pair<std::string_view, std::string_view> IRREGULAR_PLURALS[] = {{"feet", "foot"}};

// Words that describe a list or collection of values rather than a quantity.
inline constexpr std::array<std::string_view, 26> LIST_NOUNS = {
    "set",    "data",   "list",    "item",    "value",     "given",      "score",       "point",      "these",
    "those",  "above",  "below",   "entry",   "group",     "sample",     "number",      "series",     "result",
    "figure", "record", "dataset", "reading", "following", "collection", "observation", "measurement"};

}  // namespace mk::ask
