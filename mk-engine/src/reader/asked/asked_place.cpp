// Where a question asks a result to be ("at the bore", "on the outer surface", "at support A"), held
// to the place each output's meaning names: the outputs the place narrows to.
#include <algorithm>
#include <array>
#include <utility>

#include "words/reader_english.h"
#include "asked/asked_clause.h"
#include "asked/asked_output.h"
#include "asked/directions.h"
#include "asked/output_naming.h"
#include "placement/positions.h"
#include "placement/segments.h"
#include "text/utf8.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {
namespace {



// The words of a place from its opener ("at", "on", ...) up to the first value or the words that
// describe the object; point letters go in upper case into the set alone.
// A question's place may name a result by the model's abbreviation; a meaning's (no `words`) does not.
void read_place(const ModelWords* words, const std::vector<Token>& tokens, std::size_t i, std::size_t end,
                Place& place) {
  bool gap = false;
  for (; i < end && i < tokens.size(); ++i) {
    const Token& t = tokens[i];
    // "the right part", "segment 2": the part as a result's meaning names it, "part 2"
    if (const PartNamed named = words ? part_named_at(words->segments, tokens, i) : PartNamed{};
        named.part != 0 && !words->segments.meaning_noun.empty()) {
      place.add(words->segments.meaning_noun, gap);
      place.add(std::to_string(named.part), false);
      gap = false;
      i += named.length - 1;
      continue;
    }
    if (is_part_label(tokens, i)) {  // "part 1"
      place.add(t.text, gap);
      gap = false;
      continue;
    }
    if (t.kind == TokenKind::Number || t.kind == TokenKind::List || t.text == "=") break;
    if (t.kind != TokenKind::Word) {
      if (t.text == "," || t.text == ";") break;
      gap = true;
      continue;
    }
    if (in_word_list(bare_lower(t), PLACE_ENDS)) break;
    if (const std::vector<std::string>* full = words ? abbreviated_words(*words, t) : nullptr) {  // "MSS theory"
      for (const std::string& w : *full) place.add(fold_word(w), std::exchange(gap, false));
      continue;
    }
    if (auto letter = point_letter(t)) {
      place.words.insert(std::move(*letter));
      gap = true;
      continue;
    }
    const std::string lower = bare_lower(t);
    const std::vector<std::string_view> pieces = split_pieces(lower, '-');
    for (std::string_view piece : pieces) {
      // "the z-direction": a letter before a hyphen names a point or an axis, as "the z direction" does
      if (pieces.size() > 1 && piece == pieces.front())
        if (auto letter = point_letter(Token{std::string(piece), std::string(piece), 0.0, true, TokenKind::Word})) {
          place.words.insert(std::move(*letter));
          gap = true;
          continue;
        }
      std::string w = fold_word(piece);
      if (is_stop_word(w)) {
        gap = true;
        continue;
      }
      place.add(std::move(w), gap);
      gap = false;
    }
  }
}
}  // namespace

// The position after the head words of the phrase read from `from` (the asked noun and its
// qualifiers).
std::size_t head_end(const ModelWords& words, const std::vector<Token>& tokens, std::size_t from, std::size_t end) {
  const NounPhrase np = read_noun_phrase(tokens, from, end, words.lead_fillers);
  std::size_t i = from;
  for (std::size_t seen = 0; i < end && i < tokens.size() && seen < np.head.size(); ++i)
    if (tokens[i].kind == TokenKind::Word && !is_lead_filler(words, bare_lower(tokens[i]))) ++seen;
  return i;
}

// At most this many words stand between the verb that asks with another and the place the
// question asks at: "how far does the beam deflect at mid-length".
constexpr std::size_t kWordsToAskedPlace = 4;

// The place said after the asked noun, if the noun is followed by a place opener, or after the
// verb it asks with ("how far does it deflect at mid-length").
Place asked_place(const ModelWords& words, const std::vector<Token>& tokens, std::size_t from, std::size_t end) {
  return asked_place_after_head(words, tokens, from, head_end(words, tokens, from, end), end);
}

Place asked_place_after_head(const ModelWords& words, const std::vector<Token>& tokens, std::size_t from,
                             std::size_t head, std::size_t end) {
  std::size_t i = head;
  // "how much does it deflect": the head read may run past the verb
  for (std::size_t k = from; k < i && k < tokens.size(); ++k)
    if (tokens[k].kind == TokenKind::Word && in_word_list(tokens[k].lower, AUXILIARY_VERBS)) {
      i = k;
      break;
    }
  if (i < end && i < tokens.size() && tokens[i].kind == TokenKind::Word && in_word_list(tokens[i].lower, AUXILIARY_VERBS))
    for (std::size_t k = i + 1; k < end && k < tokens.size() && k <= i + kWordsToAskedPlace + 1; ++k) {
      if (tokens[k].kind != TokenKind::Word) break;
      if (in_word_list(tokens[k].lower, PLACE_OPENERS)) {
        i = k;
        break;
      }
    }
  Place place;
  if (i < end && i < tokens.size() && tokens[i].kind == TokenKind::Word && in_word_list(tokens[i].lower, PLACE_OPENERS))
    read_place(&words, tokens, i + 1, end, place);
  if (!place.in_order.empty()) return place;
  // "the deflection halfway along": the middle said in one word needs no opener
  for (std::size_t k = from; k < end && k < tokens.size(); ++k) {
    if (tokens[k].kind != TokenKind::Word) continue;
    if (std::string w = fold_word(bare_lower(tokens[k])); words.points.middle.contains(w)) {
      place.add(std::move(w), false);
      break;
    }
  }
  return place;
}


std::vector<std::string> meaning_place(const OutputSpec& out) {
  const std::vector<Token> tokens = meaning_tokens(out.meaning);
  for (std::size_t i = 0; i < tokens.size(); ++i)
    if (tokens[i].kind == TokenKind::Word && in_word_list(tokens[i].lower, PLACE_OPENERS)) {
      Place place;
      read_place(nullptr, tokens, i + 1, tokens.size(), place);
      return place.in_order;
    }
  return {};
}
namespace {


// Whether two places name the same thing told apart by another word before it: "the inner
// surface" is not "the outer surface", "the right support" not "the left support". A word the
// output's place writes further before it still agrees ("the horizontal axis" is "the horizontal
// centroidal axis").
bool places_differ(const std::vector<std::string>& asked, const std::vector<std::string>& own) {
  for (std::size_t i = 1; i < asked.size(); ++i)
    for (std::size_t j = 1; j < own.size(); ++j) {
      if (own[j].empty() || own[j] != asked[i] || own[j - 1].empty() || asked[i - 1].empty()) continue;
      const auto before = own.begin() + static_cast<std::ptrdiff_t>(j);
      if (std::find(own.begin(), before, asked[i - 1]) == before) return true;
    }
  return false;
}

bool is_ascii_alnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }
}  // namespace


// The words of an output's meaning and the letters of the points it names ("support A", "at r").
WordSet output_place_words(const ModelWords& model_words, const OutputSpec& out) {
  WordSet words = output_words(model_words, out, false);
  const std::string& m = out.meaning;
  for (std::size_t i = 0; i < m.size(); ++i) {
    const bool alone = (i == 0 || !is_ascii_alnum(m[i - 1])) && (i + 1 == m.size() || !is_ascii_alnum(m[i + 1]));
    if (!alone || !is_ascii_alnum(m[i]) || m[i] == 'a' || (m[i] >= '0' && m[i] <= '9')) continue;
    words.insert(std::string(1, static_cast<char>(m[i] & ~0x20)));
  }
  return words;
}

WordSet place_held_words(const ModelWords& words, const OutputSpec& out) {
  WordSet held = output_place_words(words, out);
  for (const std::string& w : remark_only_words(words, out)) held.erase(w);  // "(... of a circle)"
  for (std::string& w : meaning_place(out))
    if (!w.empty()) held.insert(std::move(w));  // "part 1"
  return held;
}



// Of outputs the asked words name equally, those whose meaning holds most of the place words,
// when that tells some apart; otherwise all of them. An output at a place the question tells apart
// from its own ("the inner surface" for the hoop stress at the outer surface) is left out first.
std::vector<std::string> narrowed_by_place(const ModelWords& words, const Procedure& p, std::vector<std::string> named,
                                           const Place& place, OutputWordSets& sets) {
  if (named.size() < 2 || place.words.empty()) return named;
  std::vector<std::string> agreeing = named;
  std::erase_if(agreeing, [&](const std::string& symbol) {
    const OutputSpec* out = find_output(p, symbol);
    return out && places_differ(place.in_order, sets.place(*out));
  });
  if (!agreeing.empty()) named = std::move(agreeing);
  // Words that name the capability's own object ("of a solid circular section") say which thing
  // the result is of, not where on it; a remark on an output may name the object too. Only when
  // no other place word tells the results apart does such a word place one ("under the load"); a
// remark never does.
  const WordSet& object = sets.object();
  static const WordSet kNoWords;
  const auto held_counts = [&](bool skip_object) {
    std::vector<std::size_t> counts;
    for (const std::string& symbol : named) {
      const OutputSpec* out = find_output(p, symbol);
      const WordSet& held = out ? sets.place_held(*out) : kNoWords;
      std::size_t n = 0;
      for (const std::string& w : place.words) {
        if (skip_object && has_word_form(words, object, w)) continue;
        const std::vector<std::string> forms = asked_forms(words, w);  // "to lift the load": raise
        // "at the roller" of the reaction at the prop: a word of the same side of the member
        const unsigned side = words.points.side_of(w);
        const bool same_side =
            side != 0 && std::ranges::any_of(held, [&](const std::string& h) { return (words.points.side_of(h) & side) != 0; });
        n += same_side || std::any_of(forms.begin(), forms.end(), [&](const std::string& f) { return held.contains(f); }) ? 1 : 0;
      }
      counts.push_back(n);
    }
    return counts;
  };
  std::vector<std::size_t> counts = held_counts(true);
  if (*std::max_element(counts.begin(), counts.end()) == 0) counts = held_counts(false);
  const std::size_t most = *std::max_element(counts.begin(), counts.end());
  if (most == 0) return named;
  std::vector<std::string> kept;
  for (std::size_t i = 0; i < named.size(); ++i)
    if (counts[i] == most) kept.push_back(named[i]);
  return kept;
}

}  // namespace mk::ask
