/*
 * Gathers the words, tokens and places by which a capability can be recognised, from its name,
 * topic, keywords and the meanings of its inputs and outputs. read_capability_texts fills one
 * CapabilityTexts in stages, and later stages read what earlier ones stored: the inputs come
 * before the directions and the section shape, and the outputs before the result words and the
 * asked words. Entries for inputs and outputs stand in the procedure's own order, so an index
 * serves both sides. The other functions pick out the noun a meaning names, the round section and
 * the quantity words.
 */
#include "index/capability_texts.h"

#include <algorithm>

#include "asked/asked_output.h"
#include "asked/asked_words.h"
#include "asked/directions.h"
#include "asked/largest_places.h"
#include "phrases/value_phrases.h"
#include "placement/directed_values.h"
#include "placement/fit_stage.h"
#include "placement/positions.h"
#include "placement/tube_wall.h"
#include "text/utf8.h"
#include "tokens/text_readers.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {
namespace {

// Whether a head word of a meaning is a symbol of its formula rather than a word ("Sut" of
// "surface factor a Sut^b", "Sy" of "yield factor Sy/(sa + sm)"): a symbol of the capability, a
// word written with "_", or a single letter.
bool is_formula_symbol(const Procedure& p, std::string_view word) {
  if (text::count_chars(word) == 1 || word.find('_') != std::string_view::npos) return true;
  // Only the symbol is lower-cased here, so `word` must already be in lower case for "Sut" to be
  // found.
  const auto same = [&](const std::string& symbol) { return text::to_lower(symbol) == word; };
  return std::any_of(p.inputs.begin(), p.inputs.end(), [&](const InputSpec& in) { return same(in.symbol); }) ||
         std::any_of(p.outputs.begin(), p.outputs.end(), [&](const OutputSpec& o) { return same(o.symbol); });
}

// The place among the procedure's inputs of one of them, if any.
std::optional<std::size_t> place_of(const Procedure& p, const InputSpec* in) {
  // Pointer subtraction gives the index only if `in` points into p.inputs itself; a pointer to a
  // copy would give a meaningless number.
  if (!in) return std::nullopt;
  return static_cast<std::size_t>(in - p.inputs.data());
}

// Reads the heads stored in `texts`, so it must run after both the inputs and the outputs are
// filled. Hyphenated head words go in by their parts, and the inputs add the pieces of their
// symbols as well.
WordSet quantity_words_of(const Procedure& p, const CapabilityTexts& texts) {
  WordSet words;
  const auto add_head = [&](const std::vector<std::string>& head) {
    for (const std::string& w : head)
      for (const std::string& part : hyphen_parts(w)) words.insert(part);
  };
  for (const OutputTexts& o : texts.outputs) add_head(o.head);
  for (const InputSpec& in : p.inputs) {
    add_head(texts.of(p, in).head);
    add_symbol_pieces(words, in.symbol);
  }
  return words;
}

}  // namespace

std::string named_noun(const Procedure& p, const std::vector<Token>& meaning) {
  // Symbols are taken off the end of the head until a word or a single entry is left: a head of
  // "factor" and "a" gives "factor".
  std::vector<std::string> head = read_noun_phrase(meaning, 0, meaning.size()).head;
  while (head.size() > 1 && is_formula_symbol(p, head.back())) head.pop_back();
  // A meaning that opens with a bare symbol names its quantity after the comma: "E, modulus" has
  // the head "e" and gives "modulus". If no word follows a comma, the symbol itself is returned.
  if (head.size() == 1 && is_formula_symbol(p, head.back()))
    for (std::size_t i = 1; i + 1 < meaning.size(); ++i)
      if (meaning[i].text == "," && meaning[i + 1].kind == TokenKind::Word) return fold_word(meaning[i + 1].lower);
  return head.empty() ? std::string() : fold_word(head.back());
}

// "Angle of twist of a stepped shaft" of the segments' diameters: a capability whose name names a
// section and no shape, and that takes a diameter, takes a round section; so does one that takes
// the diameter of a section's noun ("wire diameter" of a coil spring). Its place among the shapes,
// or none.
std::optional<std::size_t> round_section_taken(const ModelWords& words, const CapabilityTexts& texts) {
  const auto names_a_section = [&](const WordSet& set) {
    return std::ranges::any_of(words.section_nouns, [&](const std::string& noun) { return set.contains(noun); });
  };
  const auto names_a_diameter = [&](const InputTexts& in) {
    return std::ranges::any_of(in.meaning_words, [&](const std::string& w) { return words.measures.names_diameter(w); });
  };
  const auto diameter_of_a_section = [&](const InputTexts& in) {
    const std::vector<std::string>& m = in.meaning_words;
    // The section's noun must stand directly before the diameter word, as in "wire diameter"; the
    // two words apart in one meaning do not count.
    for (std::size_t i = 0; i + 1 < m.size(); ++i)
      if (words.section_nouns.contains(m[i]) && words.measures.names_diameter(m[i + 1])) return true;
    return false;
  };
  // When the name itself speaks of a section, a diameter in any input is enough. Otherwise the
  // input has to tie the diameter to a section's noun. That the name gives no shape is not tested
  // here; the caller sees to it by asking only when own_section_shape finds none.
  const bool takes_a_diameter = names_a_section(texts.name_word_set) ? std::ranges::any_of(texts.inputs, names_a_diameter)
                                                                     : std::ranges::any_of(texts.inputs, diameter_of_a_section);
  if (!takes_a_diameter) return std::nullopt;
  // Each shape is a list of words known by its first one; the empty check keeps front() from being
  // called on an empty list.
  for (std::size_t k = 0; k < words.section_shapes.size(); ++k)
    if (!words.section_shapes[k].empty() && words.section_shapes[k].front() == words.round_section_shape) return k;
  return std::nullopt;
}

// Follow the order of the steps when adding one: several helpers are handed the half-filled
// `texts` and see only what has been stored by then.
CapabilityTexts read_capability_texts(const Model& model, const ModelWords& words, const Procedure& p) {
  CapabilityTexts texts;
  texts.name_words = index_words(p.name);
  texts.name_word_set = word_set(texts.name_words);
  texts.distinctive_name_words = distinctive_words(p.name);
  add_index_words(texts.topic_words, p.topic);
  for (const std::string& k : p.keywords) add_index_words(texts.keyword_words, k);
  for (const InputSpec& in : p.inputs) {
    for (std::string& part : input_parts(in)) texts.part_nouns.insert(std::move(part));
    std::vector<Token> meaning = meaning_tokens(in.meaning);
    // Taken before the push below, which moves `meaning` away.
    std::vector<std::string> head = folded_head(meaning);
    texts.inputs.push_back({input_words(in), index_words(in.meaning), index_words(meaning_without_default(in.meaning)),
                            std::move(meaning), std::move(head)});
    texts.inputs.back().position = is_position_input(in);
    texts.inputs.back().written = tokenize(in.meaning);
    // An input without a measured dimension keeps the field's initial value.
    if (const Dimension* dim = measured_dimension(model, in.kind)) texts.inputs.back().dimension = *dim;
  }
  // Needs the finished list of inputs, so it cannot move into the loop above.
  texts.takes_directions = takes_directions(words.plane, p, texts.inputs);
  texts.lone_position = place_of(p, lone_position(words.points, p));
  texts.span = place_of(p, span_input(words.points, p));
  texts.strand = place_of(p, strand_input(words.measures, p));
  texts.direction_words = direction_words_of(words, p);
  texts.own_words = read_capability_own_words(words, p);
  texts.name_hyphen_leads = hyphen_leads(tokenize(p.name));
  texts.shape_letter = own_shape_letter(p);
  // The shape found is an element of words.section_shapes, so the subtraction gives its index. A
  // shape in the capability's own name goes before the round section inferred from a diameter.
  if (const std::vector<std::string>* shape = own_section_shape(words, texts.name_word_set))
    texts.section_shape = static_cast<std::size_t>(shape - words.section_shapes.data());
  else if (const auto round = round_section_taken(words, texts))
    texts.section_shape = round;
  for (const OutputSpec& o : p.outputs) {
    const std::vector<Token> meaning = tokenize(o.meaning);
    // Pairs each number with the token before it, so a meaning with "support 2" gives the label
    // "support" with "2". A number that opens a meaning has nothing before it and gives no label.
    for (std::size_t i = 0; i + 1 < meaning.size(); ++i)
      if (meaning[i + 1].kind == TokenKind::Number) texts.output_labels.emplace_back(bare_lower(meaning[i]), meaning[i + 1].text);
  }
  const std::optional<EndPair> ends = ends_named(words.ends, p);
  for (const OutputSpec& o : p.outputs) {
    std::vector<Token> meaning = meaning_tokens(o.meaning);
    std::vector<std::string> head = folded_head(meaning);
    std::string noun = named_noun(p, meaning);
    WordSet pieces;
    add_symbol_pieces(pieces, o.symbol);
    // Null when the output has no such words; an empty set is stored then.
    const std::vector<std::string>* largest = largest_words(words.largest_at, ends, o);
    texts.outputs.push_back({output_words(words, o, false), output_words(words, o, true),
                             largest ? word_set(*largest) : WordSet(), index_words(o.meaning),
                             index_words(meaning_without_default(o.meaning)), std::move(meaning), std::move(head),
                             std::move(noun), std::move(pieces)});
    texts.outputs.back().described = described_words(meaning_without_remarks(o.meaning), o.symbol);
    texts.outputs.back().place_words = output_place_words(words, o);
    texts.outputs.back().place_held = place_held_words(words, o);
    // Keeps the part before the first bracket or comma: "peak stress, at the root" gives the words
    // of "peak stress". With neither, find_first_of returns npos and substr takes the whole
    // meaning.
    texts.outputs.back().name_words = index_words(o.meaning.substr(0, o.meaning.find_first_of("(,")));
    // Hyphenated words are dropped from the name words only; the other word lists of the output
    // keep theirs.
    std::erase_if(texts.outputs.back().name_words, [](const std::string& w) { return w.find('-') != std::string::npos; });
    texts.outputs.back().meaning_word_set = word_set(texts.outputs.back().meaning_words);
    texts.outputs.back().unremarked_words = index_words(meaning_without_remarks(o.meaning));
    texts.outputs.back().place = meaning_place(o);
    texts.outputs.back().written = tokenize(o.meaning);
  }
  texts.name_head = capability_name_head(p);
  texts.object_words = object_words(p);
  // Starts as a copy, so own_words stays without the words of the largest values that are added
  // next.
  texts.own_and_largest_words = texts.own_words;
  for (const OutputTexts& o : texts.outputs) texts.own_and_largest_words.insert(o.largest.begin(), o.largest.end());
  texts.result_words = result_words(words, p, texts);
  // A second pass over the outputs, because asked_output_words takes the whole of `texts`, with
  // the entries of the other outputs and the result words. The list no longer grows here, so the
  // reference into it stays valid.
  for (const OutputSpec& o : p.outputs) {
    OutputTexts& of = texts.outputs[static_cast<std::size_t>(&o - p.outputs.data())];
    of.asked_own_words = asked_output_words(model, words, p, texts, o);
    // An output's asked words are the result words shared by the whole capability together with
    // its own; asked_own_words keeps the latter apart.
    of.asked_words = texts.result_words;
    of.asked_words.insert(of.asked_own_words.begin(), of.asked_own_words.end());
  }
  texts.quantity_words = quantity_words_of(p, texts);
  // Comes after the largest words have been merged in, since the set is passed along as it stands.
  texts.complement_words = complement_words(texts, texts.own_and_largest_words);
  for (const OutputTexts& o : texts.outputs) texts.output_plain_words.insert(o.plain_words.begin(), o.plain_words.end());
  return texts;
}

}  // namespace mk::ask
