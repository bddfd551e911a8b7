#pragma once
// Which output of a capability a question asks for, by the output's symbol.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "index/question_index.h"
#include "pack/model.h"
#include "tokens/token.h"
#include "words/model_words.h"

namespace mk::ask {

// The symbol of the one output the question names, or none (no output named, or a tie).
std::optional<std::string> find_asked_output(const QuestionIndex& index, const Procedure& procedure,
                                             const std::vector<Token>& tokens);
// The same, outputs the asked words name alike told apart by the other words of the whole
// `question` (as words, its values blanked) that label no value.
std::optional<std::string> find_asked_output(const QuestionIndex& index, const Procedure& procedure,
                                             const std::vector<Token>& tokens, const std::vector<Token>& question);

// Every output the question names, for a question that asks for several ("the reactions and the
// largest bending moment"): the asked words are cut at "and" and "," and each part is read on
// its own, up to the first part that names none; a part that names several outputs equally well
// ("the centroid distances") names them all. In the order named, each symbol once.
std::vector<std::string> find_asked_outputs(const QuestionIndex& index, const Procedure& procedure,
                                            const std::vector<Token>& tokens);

// The same, part by part: the outputs each part of the asked words names, up to the first part
// that names none.
std::vector<std::vector<std::string>> asked_parts(const QuestionIndex& index, const Procedure& procedure,
                                                  const std::vector<Token>& tokens);
// Every output of the parts, in the order named, each once.
std::vector<std::string> all_asked(const std::vector<std::vector<std::string>>& parts);

// The words of the capability's own object, its name without remarks ("Safety factors of a brittle
// material"): they say which thing a result is of, and tell none of its results apart.
WordSet object_words(const Procedure& p);
// The place an output's meaning names after its first place opener ("at the outer surface").
std::vector<std::string> meaning_place(const OutputSpec& out);
// The words of an output's meaning and the letters of the points it names ("support A", "at r").
WordSet output_place_words(const ModelWords& words, const OutputSpec& out);
// Those that say where the output is: without the words only its remarks say ("(... of a
// circle)"), with the place its meaning names ("part 1").
WordSet place_held_words(const ModelWords& words, const OutputSpec& out);
// The head words of the capability's name, folded.
std::vector<std::string> capability_name_head(const Procedure& p);

// The output an answer to several asked at once leads with: the first, when they are asked in
// the plural ("the reactions": the reaction at A) or one by one ("the area and the radius of
// gyration"); when one name fits several alike, the main result if it is one of them, else the
// one whose meaning fits the name most closely, if one does.
std::optional<std::string> leading_output(const QuestionIndex& index, const Procedure& procedure,
                                          const std::vector<Token>& tokens, const std::vector<std::vector<std::string>>& parts);

// The forms of an asked word by which a result's words may hold it: its word_forms and the words
// of the results it stands in for ("sag": deflection).
std::vector<std::string> asked_forms(const ModelWords& words, std::string_view term);

// When one name of the asked words fits several outputs alike ("the factor of safety"), the one
// the other words of the whole question tell (" ... by the maximum shear stress theory"), if any.
std::optional<std::string> told_by_question(const QuestionIndex& index, const Procedure& procedure,
                                            const std::vector<Token>& tokens,
                                            const std::vector<std::vector<std::string>>& parts,
                                            const std::vector<Token>& question);

// Whether the number at `i` labels the part named before it ("part 1", "rotor 2"): a whole number
// of one or two digits after a word, with no unit after it.
bool is_part_label(const std::vector<Token>& tokens, std::size_t i);

// Whether the word is a side word ("left", "right") that names the end the output is at
// ("reaction at B" for "right").
bool names_the_end_of(const ModelWords& words, const OutputSpec& out, std::string_view word);

// The folded words of the place the asked words put their result at, in order: "quarter span" of
// "the deflection at quarter span?"; none when they name no place.
std::vector<std::string> asked_place_words(const ModelWords& words, const std::vector<Token>& tokens);
// The tokens after the opener of that place ("the right part" of "... in the right part?"), up to
// the end of the asked words; none, {0, 0}, when the asked noun is followed by no place opener.
std::pair<std::size_t, std::size_t> asked_place_tokens(const ModelWords& words, const std::vector<Token>& tokens);

// Whether the asked words name the capability itself ("Rectangular section: ..."), not a result.
bool asks_by_capability_name(const ModelWords& words, const Procedure& procedure, const std::vector<Token>& tokens);

// "the maximum shear stress" of a pressure vessel's stresses: an asked word of some asked result's
// own meaning, not of the capability's name, narrows the name to some of its results.
bool narrows_the_capability_name(const ModelWords& words, const Procedure& procedure, const std::vector<Token>& tokens,
                                 const std::vector<std::string>& asked);

// Whether the words that name the asked quantity name none of the capability's outputs: they
// name nothing, or only the capability itself ("Simply supported beam, L = 6 m, ...").
bool names_no_output(const QuestionIndex& index, const Procedure& procedure, const std::vector<Token>& tokens);

// The side of a body an output's meaning puts it on: -1 an inner one ("at the inner surface"),
// 1 an outer one, 0 neither; and whether words say a side at all.
int output_side(const MeasureWords& measures, const OutputSpec& out);
// The same from the index words of its meaning, read already.
int output_side(const MeasureWords& measures, const std::vector<std::string>& meaning_words);
bool says_a_side(const MeasureWords& measures, const WordSet& words);
// The one side of a body the words name: 1 the outer, -1 the inner, 0 neither or both.
int one_side_named(const MeasureWords& measures, const WordSet& words);

// "The shear stress at the surface": a body's surface said without its side is its outside. Of
// results named alike, those on an inner side are left out while another is on an outer one,
// unless the words `said` name a side; when they name one side, those on the other are left out.
std::vector<std::string> outside_unless_side_said(const MeasureWords& measures, const Procedure& procedure,
                                                  std::vector<std::string> named, const WordSet& said);
// "the hoop stress at the outside" of results named as closely: those on the side said, when any is.
std::vector<std::string> on_the_side_said(const MeasureWords& measures, const Procedure& procedure,
                                          std::vector<std::string> named, const WordSet& said);

// "the question names several results (tau1_MPa, tau2_MPa), and this reader does not tell which one it asks for"
std::string several_results_not_told(const std::vector<std::string>& outputs);
// The part of a member an output's meaning names ("in part 2"), or 0.
int part_of_output(const SegmentWords& segments, const OutputSpec& out);
// "the maximum shear stress" of a member in two parts, given for each: results alike but for the
// part each is of, which a name they share does not tell apart.
bool each_of_another_part(const SegmentWords& segments, const Procedure& p, const std::vector<std::string>& symbols);

}  // namespace mk::ask
