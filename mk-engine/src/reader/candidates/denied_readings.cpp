#include "candidates/denied_readings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

#include "phrases/value_phrases.h"
#include "placement/context_words.h"
#include "placement/counted_parts.h"
#include "placement/free_numbers.h"
#include "placement/positions.h"
#include "text/utf8.h"
#include "tokens/text_readers.h"
#include "util/join.h"
#include "words/reader_english.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {
namespace {

std::string load_kind_text(LoadKind kind) {
  switch (kind) {
    case LoadKind::Point: return "a point load";
    case LoadKind::Uniform: return "a uniformly distributed load";
    case LoadKind::Varying: return "a load that varies along the member";
    case LoadKind::Unsaid: break;
  }
  return "a load per unit length";
}

// What a number input, or each entry of a list input, measures: its kind's dimension, or, of a
// plain number, that of the unit its meaning states ("uniform load on each span in kN/m (a list)").
std::optional<Dimension> input_dimension(const Model& model, const InputSpec& in) {
  if (!is_number_input(in) && !is_list_input(in)) return std::nullopt;
  if (const Dimension* dim = measured_dimension(model, in.kind)) return *dim;
  if (const std::optional<Unit> stated = stated_unit(in)) return stated->dim;
  return std::nullopt;
}

// Whether the input is a load the member takes: one its meaning says lies at a point, evenly or
// varying, or, of a member held at its ends, a load per unit length.
bool is_member_load(const FitState& s, const InputSpec& in, LoadKind said) {
  if (said != LoadKind::Unsaid) return true;
  const std::optional<Dimension> dim = input_dimension(s.subject.model, in);
  return dim && *dim == kForcePerLengthDimension && s.subject.index.ends_of(s.subject.procedure.key);
}

// The kinds of load the capability's inputs are, each once, in input order; a load per unit length
// its meaning says no more of is Unsaid.
std::vector<LoadKind> own_loads(const FitState& s) {
  std::vector<LoadKind> out;
  const std::vector<LoadKind>* loads = s.subject.input_loads;
  if (!loads) return out;
  for (std::size_t i = 0; i < s.subject.procedure.inputs.size() && i < loads->size(); ++i) {
    const LoadKind k = (*loads)[i];
    if (is_member_load(s, s.subject.procedure.inputs[i], k) && std::ranges::find(out, k) == out.end()) out.push_back(k);
  }
  return out;
}

std::string loads_text(const std::vector<LoadKind>& kinds) {
  if (kinds.empty()) return "no load of that kind";
  std::vector<std::string> texts;
  for (LoadKind k : kinds) texts.push_back(load_kind_text(k));
  return joined(texts, " or ");
}

// The head words of the capability's own loads ("load" of "point load", "load intensity"), but
// those that say how a load lies: said of a value per unit area, they make it a load spread over an
// area ("3 kPa of live load").
WordSet load_nouns(const FitState& s) {
  WordSet out;
  const std::vector<LoadKind>* loads = s.subject.input_loads;
  if (!loads) return out;
  for (std::size_t i = 0; i < s.subject.procedure.inputs.size() && i < loads->size(); ++i)
    if (is_member_load(s, s.subject.procedure.inputs[i], (*loads)[i]))
      for (const std::string& w : s.subject.texts.of(s.subject.procedure, s.subject.procedure.inputs[i]).head)
        if (s.subject.index.words.loads.kind_said(w) == LoadKind::Unsaid) out.insert(w);
  return out;
}

// Whether a word of the value's clause is one of the nouns: those before it back to where its
// phrase starts, and those after its unit up to the next mark or value ("3 kPa of live load").
bool clause_holds(const std::vector<Token>& t, std::size_t value, std::size_t unit_tokens, const WordSet& nouns) {
  if (value > 0 && t[value - 1].text == "=") return false;  // "E = 200 GPa": the value is its symbol's
  const auto said = [&](std::size_t p) {
    return t[p].kind == TokenKind::Word && (nouns.contains(bare_lower(t[p])) || nouns.contains(fold_word(bare_lower(t[p]))));
  };
  for (std::size_t p = phrase_start(t, value); p < value; ++p)
    if (said(p)) return true;
  for (std::size_t p = value + 1 + unit_tokens; p < t.size() && !ends_value_words(t[p]) && t[p].kind != TokenKind::Number &&
                                                t[p].kind != TokenKind::List;
       ++p)
    if (said(p)) return true;
  return false;
}

// "under 5 kPa", "subjected to a uniform 3 kPa": whether a word that says the member bears the
// value stands right before it, past articles, links and words of how a load lies.
bool borne_by_the_member(const LoadWords& loads, const std::vector<Token>& t, std::size_t value) {
  for (std::size_t p = value; p-- > 0;) {
    if (t[p].kind != TokenKind::Word) return false;
    const std::string word = bare_lower(t[p]);
    if (loads.borne.contains(word)) return true;
    if (!in_word_list(word, ARTICLE_WORDS) && word != "to" && word != "with" && !loads.uniform.contains(word)) return false;
  }
  return false;
}

// "a 4 kN m couple at its free end": whether any input of the capability is a moment.
bool takes_a_moment(const FitState& s) {
  return std::ranges::any_of(s.subject.procedure.inputs, [&](const InputSpec& in) {
    const std::optional<Dimension> dim = input_dimension(s.subject.model, in);
    return dim && *dim == kMomentDimension;
  });
}

// Whether the word names a point of a member: its middle ("midspan", "the centre"), an end or a
// support ("the free end", "the tip").
bool names_a_point(const PointWords& points, const std::string& word) {
  // "mid-length", "mid-span": a middle written with a hyphen names the point by its first piece
  if (const std::size_t hyphen = word.find('-'); hyphen != std::string::npos && hyphen > 0 &&
                                                 names_a_point(points, word.substr(0, hyphen)))
    return true;
  return points.middle.contains(word) || points.centre.contains(word) || points.heads.contains(word) ||
         points.generic.contains(word) || points.side_of(word) != 0 ||
         std::ranges::any_of(points.middle_split, [&](const auto& split) { return split.first == word; });
}

// "a 16 kN load at midspan", "20 kN at 2 m from the left": a force its own clause puts at a point of
// the member, by "at" before the point's name or its distance. It acts at that point, whatever its
// words call it.
enum class PutAt { Nowhere, Distance, NamedPoint };

PutAt where_put(const FitState& s, std::size_t value, std::size_t unit_tokens) {
  const std::vector<Token>& t = s.subject.tokens;
  for (std::size_t p = value + 1 + unit_tokens; p + 1 < t.size() && !ends_value_words(t[p]) &&
                                                t[p].kind != TokenKind::Number && t[p].kind != TokenKind::List;
       ++p) {
    if (!is_at(t[p])) continue;
    std::size_t q = p + 1;
    while (q + 1 < t.size() && t[q].kind == TokenKind::Word && in_word_list(t[q].lower, ARTICLE_WORDS)) ++q;
    if (t[q].kind == TokenKind::Number) {
      const auto unit = read_unit_after(t, q);
      return unit && unit->unit.dim == kLengthDimension ? PutAt::Distance : PutAt::Nowhere;
    }
    return t[q].kind == TokenKind::Word && names_a_point(s.subject.index.words.points, bare_lower(t[q]))
               ? PutAt::NamedPoint
               : PutAt::Nowhere;
  }
  return PutAt::Nowhere;
}

// ... or its own words name the point ("two end loads of 3 kN", "tip load 4 kN").
bool put_at_a_point(const FitState& s, std::size_t value, std::size_t unit_tokens) {
  if (where_put(s, value, unit_tokens) != PutAt::Nowhere) return true;
  const PointWords& points = s.subject.index.words.points;
  return std::ranges::any_of(s.subject.phrases.of(value).own,
                             [&](const WordPiece& piece) { return names_a_point(points, piece.word); });
}

// "from zero at the wall to 5 kN/m at the tip" of a load per unit length whose meaning puts it at one
// end ("at the fixed end"): a load left unplaced that is said at another end varies the other way.
void note_loads_at_another_end(FitState& s) {
  const std::vector<Token>& t = s.subject.tokens;
  for (const InputSpec& in : s.subject.procedure.inputs) {
    const std::optional<Dimension> dim = input_dimension(s.subject.model, in);
    if (!dim || !(*dim == kForcePerLengthDimension)) continue;
    for (std::size_t v = 0; v < t.size() && v < s.placement.used.size(); ++v) {
      if (t[v].kind != TokenKind::Number || s.placement.used[v]) continue;
      const auto unit = read_unit_after(t, v);
      if (!unit || !(unit->unit.dim == kForcePerLengthDimension) || !said_at_another_end(s, v, unit->tokens, in)) continue;
      s.reading.denied.push_back("the question's load '" + quoted_value(t, s.subject.phrases.of(v), v, unit->tokens) +
                                 "' is said at another end of the member than this capability's " + in.symbol + ": " +
                                 in.meaning);
      return;
    }
  }
}

// "carries 5 kPa" read by a capability of no member's loads (a column, a beam's free vibration): a
// value per unit area the member bears is a load, and one the reading places on no input is a load
// this capability does not take.
void note_borne_area_loads(FitState& s) {
  const std::vector<Token>& t = s.subject.tokens;
  const auto placed = [&](std::size_t v) {
    return (v < s.placement.used.size() && s.placement.used[v]) ||
           std::ranges::any_of(s.placement.value_at, [&](const auto& at) { return at.second == v; });
  };
  for (std::size_t v = 0; v < t.size(); ++v) {
    if (t[v].kind != TokenKind::Number || !borne_by_the_member(s.subject.index.words.loads, t, v) || placed(v)) continue;
    const auto unit = read_unit_after(t, v);
    if (!unit || !(unit->unit.dim == kPressureDimension)) continue;
    s.reading.denied.push_back("the question's load '" + quoted_value(t, s.subject.phrases.of(v), v, unit->tokens) +
                               "' is a load per unit area, and this capability takes none");
    return;
  }
}

constexpr std::size_t kCountWordsBefore = 6, kLoadNounWordsAfter = 3;

// "two 15 kN point loads", "two point loads of 4 kN each": the words from a count of two or more
// before the value to a force's noun in the plural, near it; none otherwise.
std::optional<std::pair<std::size_t, std::size_t>> several_loads_written(const std::vector<Token>& t, std::size_t value,
                                                                         std::size_t unit_tokens,
                                                                         const WordSet& force_nouns) {
  std::optional<std::size_t> count;
  for (std::size_t c = value; c > 0 && value - c < kCountWordsBefore;) {
    const Token& b = t[--c];
    if (b.kind != TokenKind::Word) break;
    if (count_word_value(b.lower) >= 2) {
      count = c;
      break;
    }
  }
  if (!count) return std::nullopt;
  const std::size_t last = std::min(t.size(), value + unit_tokens + 1 + kLoadNounWordsAfter);
  for (std::size_t n = *count + 1; n < last; ++n) {
    if (n == value) {
      n += unit_tokens;
      continue;
    }
    if (t[n].kind != TokenKind::Word) break;
    if (is_plural_noun(t[n]) && force_nouns.contains(fold_word(t[n].lower))) return std::pair{*count, n + 1};
  }
  return std::nullopt;
}

// "two 15 kN point loads", "two point loads of 4 kN each" of a capability of one point load and no
// list of loads: the question's loads are more than it takes.
void note_several_point_loads(FitState& s, const std::vector<LoadKind>& own) {
  if (own.empty() || !std::ranges::all_of(own, [](LoadKind k) { return k == LoadKind::Point; }) ||
      std::ranges::any_of(s.subject.procedure.inputs, is_list_input))
    return;
  WordSet force_nouns;  // "load", "force": the nouns of a force the model lists
  for (const auto& [kind, nouns] : s.subject.index.words.asked.kind_nouns)
    if (const Kind* k = find_kind(s.subject.model, kind); k && k->dim == kForceDimension) {
      force_nouns.insert(kind);
      force_nouns.insert(nouns.begin(), nouns.end());
    }
  const std::vector<Token>& t = s.subject.tokens;
  std::vector<std::string> at_points;  // "4 kN at the free end plus 2 kN at midlength"
  for (std::size_t v = 0; v < t.size(); ++v) {
    if (t[v].kind != TokenKind::Number) continue;
    const auto unit = read_unit_after(t, v);
    if (!unit || !(unit->unit.dim == kForceDimension)) continue;
    // loads at distances are read as pairs with their places, and refused by the placement, which says so
    if (where_put(s, v, unit->tokens) == PutAt::NamedPoint) at_points.push_back(text_of(t, v, v + 1 + unit->tokens));
    const auto written = several_loads_written(t, v, unit->tokens, force_nouns);
    if (!written) continue;
    s.reading.denied.push_back("the question gives '" + text_of(t, written->first, written->second) +
                               "', and this capability takes one point load");
    return;
  }
  if (at_points.size() >= 2)
    s.reading.denied.push_back("the question gives loads at " + std::to_string(at_points.size()) + " named points ('" +
                               joined(at_points, "', '") + "'), and this capability takes one point load");
}

// `member`: whether the capability is a member's (is_member_capability).
void note_denied_loads(FitState& s, bool member) {
  const std::vector<LoadKind> own = own_loads(s);
  if (!member) return note_borne_area_loads(s);
  note_loads_at_another_end(s);
  note_several_point_loads(s, own);
  // a load per unit length its meaning says no more of may lie any way along the member, but a
  // force put at a point is none: a capability of no force loads takes no point load either
  const bool takes_forces = std::ranges::any_of(s.subject.procedure.inputs, [&](const InputSpec& in) {
    const std::optional<Dimension> d = input_dimension(s.subject.model, in);
    return d && *d == kForceDimension;
  });
  const bool any_kind = std::ranges::find(own, LoadKind::Unsaid) != own.end();
  const bool any_force = any_kind && takes_forces;
  std::optional<WordSet> area_nouns;  // read for the first value per unit area
  const auto nouns = [&]() -> const WordSet& {
    if (!area_nouns) area_nouns = load_nouns(s);
    return *area_nouns;
  };
  const std::vector<Token>& t = s.subject.tokens;
  for (std::size_t v = 0; v < t.size(); ++v) {
    if (t[v].kind != TokenKind::Number) continue;
    const auto unit = read_unit_after(t, v);
    if (!unit) continue;
    const ValuePhrase& phrase = s.subject.phrases.of(v);
    const Dimension& dim = unit->unit.dim;
    const auto quoted = [&] { return "'" + quoted_value(t, phrase, v, unit->tokens) + "'"; };
    if ((dim == kForceDimension || dim == kForcePerLengthDimension) && phrase.load != LoadKind::Unsaid && !any_kind &&
        std::ranges::find(own, phrase.load) == own.end())
      s.reading.denied.push_back("the question's load " + quoted() + " is " + load_kind_text(phrase.load) +
                                 ", and this capability takes " + loads_text(own));
    // "2 tonnes per metre": a mass per unit length is a weight per unit length too
    else if ((dim == kForcePerLengthDimension || dim == kMassPerLengthDimension) && phrase.load == LoadKind::Unsaid &&
             !any_kind && !own.empty() &&
             std::ranges::all_of(own, [](LoadKind k) { return k == LoadKind::Point; }) && phrase.quantities.empty() &&
             v < s.placement.used.size() && !s.placement.used[v])
      s.reading.denied.push_back("the question's load " + quoted() + " is a load per unit length, and this capability takes " +
                                 loads_text(own));
    // "a 2 tonne load at midspan": a mass hung at a point is a force there too
    else if ((dim == kForceDimension || dim == kMassDimension) && phrase.load == LoadKind::Unsaid && !any_force &&
             !own.empty() && std::ranges::find(own, LoadKind::Point) == own.end() && put_at_a_point(s, v, unit->tokens))
      s.reading.denied.push_back("the question's load " + quoted() + " acts at a point, and this capability takes " +
                                 loads_text(own));
    else if (dim == kPressureDimension &&
             (clause_holds(t, v, unit->tokens, nouns()) || borne_by_the_member(s.subject.index.words.loads, t, v)))
      s.reading.denied.push_back("the question's load " + quoted() +
                                 " is a load per unit area, and this capability takes " + loads_text(own));
    else if (dim == kMomentDimension && !own.empty() && !takes_a_moment(s) && v < s.placement.used.size() &&
             !s.placement.used[v])
      s.reading.denied.push_back("the question's load " + quoted() + " is a moment, and this capability takes " +
                                 loads_text(own));
  }
}

enum class LengthSaid { Unsaid, Span, Length };


// The nouns a length of the member may be measured by: those of the measure words that name the
// noun of the capability's span input ("long": length, span), and, of them, those a measure word
// names alone ("apart": span), which measure the span between supports only.
struct MemberNouns {
  WordSet all, span_only;
};

MemberNouns member_nouns(const MeasureWords& m, const std::string& span_noun) {
  MemberNouns out;
  out.all.insert(span_noun);
  for (const auto& [word, nouns] : m.nouns_of)
    if (std::ranges::find(nouns, span_noun) != nouns.end()) out.all.insert(nouns.begin(), nouns.end());
  for (const auto& [word, nouns] : m.nouns_of)
    if (nouns.size() == 1 && out.all.contains(nouns.front())) out.span_only.insert(nouns.front());
  return out;
}

// What a length's own words say it measures, by the model's measure words and nouns: "5 m apart" or
// "a span of 8 m" the span between supports, "7 m long" the member's length (or span).
LengthSaid length_said(const FitState& s, const ValuePhrase& phrase, const MemberNouns& member) {
  const MeasureWords& m = s.subject.index.words.measures;
  WordSet nouns;
  for (const WordPiece& w : phrase.own) {
    if (const auto named = m.nouns_of.find(w.word); named != m.nouns_of.end())
      nouns.insert(named->second.begin(), named->second.end());
    else if (m.nouns.contains(w.word))
      nouns.insert(w.word);
  }
  bool span = false, other = false;
  for (const std::string& n : nouns) {
    if (!member.all.contains(n)) return LengthSaid::Unsaid;  // a width, a depth: no length of the member
    (member.span_only.contains(n) ? span : other) = true;
  }
  if (other) return LengthSaid::Length;
  return span ? LengthSaid::Span : LengthSaid::Unsaid;
}

// "7 m long", "5 m apart": a length with the measure word after it, else with its phrase's words.
std::string length_as_written(const FitState& s, const ValuePhrase& phrase, std::size_t v, std::size_t unit_tokens) {
  const std::size_t after = v + 1 + unit_tokens;
  if (after < s.subject.tokens.size() && s.subject.tokens[after].kind == TokenKind::Word &&
      s.subject.index.words.measures.nouns_of.contains(bare_lower(s.subject.tokens[after])))
    return text_of(s.subject.tokens, v, after + 1);
  return quoted_value(s.subject.tokens, phrase, v, unit_tokens);
}

struct StatedLength {
  std::size_t value, unit_tokens;
  double si;
};

// "A beam 7 m long rests on supports 5 m apart": the member is longer than the span between its
// supports, so it overhangs them, which no capability of a member held at its ends takes. The
// member's length is a length its words say is one, or the value the capability read as its span
// when its words do not say it is a span.
void note_overhang(FitState& s) {
  const InputSpec* span = span_input(s);
  if (!span || s.subject.texts.of(s.subject.procedure, *span).head.empty()) return;
  const MemberNouns member =
      member_nouns(s.subject.index.words.measures, s.subject.texts.of(s.subject.procedure, *span).head.back());
  const auto span_at = s.placement.value_at.find(span->symbol);
  const std::vector<Token>& t = s.subject.tokens;
  std::optional<StatedLength> longest, shortest_span;
  for (std::size_t v = 0; v < t.size(); ++v) {
    if (t[v].kind != TokenKind::Number) continue;
    const auto unit = read_unit_after(t, v);
    if (!unit || !(unit->unit.dim == kLengthDimension)) continue;
    const ValuePhrase& phrase = s.subject.phrases.of(v);
    const LengthSaid said = length_said(s, phrase, member);
    const bool read_as_span = span_at != s.placement.value_at.end() && span_at->second == v;
    const StatedLength stated{v, unit->tokens, t[v].number * unit->unit.scale};
    if (said == LengthSaid::Span) {
      if (!shortest_span || stated.si < shortest_span->si) shortest_span = stated;
    } else if (said == LengthSaid::Length || read_as_span) {
      if (!longest || stated.si > longest->si) longest = stated;
    }
  }
  if (!longest || !shortest_span || !(longest->si > shortest_span->si)) return;
  const auto quoted = [&](const StatedLength& l) {
    return "'" + length_as_written(s, s.subject.phrases.of(l.value), l.value, l.unit_tokens) + "'";
  };
  s.reading.denied.push_back("the question's member, " + quoted(*longest) + ", is longer than the span between its supports, " +
                             quoted(*shortest_span) + ": it overhangs them, and this capability's member does not");
}

// The list input of a member's spans ("span lengths (a list)"), if the capability has one.
const InputSpec* listed_spans(const QuestionIndex& index, const CapabilityTexts& texts, const Procedure& p) {
  const WordSet& span_nouns = index.words.points.span_nouns;
  for (const InputSpec& in : p.inputs) {
    if (!is_list_input(in)) continue;
    const std::vector<std::string>& meaning = texts.of(p, in).meaning_words;
    if (std::ranges::any_of(meaning, [&](const std::string& w) { return span_nouns.contains(w); })) return &in;
  }
  return nullptr;
}

// Whether the length at `v` is where a support stands: "supports at 1 m", "its supports at x = 0.5 m",
// "a support placed at 2 m".
bool places_a_support(const FitState& s, std::size_t v) {
  const std::vector<Token>& t = s.subject.tokens;
  const ModelWords& words = s.subject.index.words;
  std::size_t p = v;
  if (p >= 2 && t[p - 1].text == "=" && t[p - 2].kind == TokenKind::Word && t[p - 2].text.size() == 1) p -= 2;
  if (p == 0 || !is_at(t[p - 1])) return false;
  --p;
  while (p > 0 && t[p - 1].kind == TokenKind::Word && words.verbs.contains(fold_word(bare_lower(t[p - 1])))) --p;
  return p > 0 && t[p - 1].kind == TokenKind::Word && fold_word(bare_lower(t[p - 1])) == words.points.support;
}

// "rests on supports at 1 m and 5 m from its left end": the question says where along the member its
// supports stand, and this capability takes the span between them, which a member's length or a
// support's position is not.
void note_supports_at_positions(FitState& s) {
  const InputSpec* span = span_input(s);
  if (!span) span = listed_spans(s.subject.index, s.subject.texts, s.subject.procedure);
  if (!span) return;
  const std::vector<Token>& t = s.subject.tokens;
  for (std::size_t v = 0; v < t.size(); ++v) {
    if (t[v].kind != TokenKind::Number) continue;
    // "supports at 0, 4 and 9 m": a position may take its unit from the last of a list
    const auto unit = read_unit_after(t, v);
    if ((unit && !(unit->unit.dim == kLengthDimension)) || !places_a_support(s, v)) continue;
    s.reading.denied.push_back("the question puts a support at '" + text_of(t, v, v + 1 + (unit ? unit->tokens : 0)) +
                               "' along its member, and this capability takes the length between its supports or "
                               "ends (" + span->symbol + "), not where they stand");
    return;
  }
}

// "spans" of "with spans of 4 m", "the spans", ", spans 5 m and 4 m": a plural after no word but an
// article, a connector or a count, not the verb of "a beam spans 6 m" or "a beam (built in) spans 5 m".
bool is_plural_of_a_noun(const std::vector<Token>& t, std::size_t at) {
  if (!is_plural_noun(t[at])) return false;
  if (at > 0 && t[at - 1].text == ")") return false;
  if (at == 0 || t[at - 1].kind != TokenKind::Word) return true;
  const std::string& before = t[at - 1].lower;
  return in_word_list(before, ARTICLE_WORDS) || in_word_list(before, CONNECTOR_WORDS) || count_word_value(before) >= 2;
}

// "4 m for each of two spans" of a capability whose span is one: the question's member is made of
// several of what the capability's member has one of.
void note_parts_of_member(FitState& s) {
  const InputSpec* span = span_input(s);
  if (!span || is_list_input(*span)) return;
  const std::vector<std::string>& own = s.subject.texts.of(s.subject.procedure, *span).meaning_words;
  const auto names_span = [&](const std::string& w) { return std::ranges::find(own, w) != own.end(); };
  const auto deny = [&](const std::string& given, const std::string& noun) {
    s.reading.denied.push_back("the question gives " + given + ", and this capability's member has one " + noun + " (" +
                               span->symbol + ")");
  };
  for (std::size_t v = 0; v < s.subject.tokens.size(); ++v) {
    if (s.subject.tokens[v].kind != TokenKind::Number) continue;
    const std::size_t unit_tokens = unit_tokens_after(s.subject.tokens, v);
    if (const auto parts = counted_parts(s.subject.tokens, v, unit_tokens);
        parts && parts->count >= 2 && !parts->noun.empty() && names_span(parts->noun))
      return deny(text_of(s.subject.tokens, v, v + 1 + unit_tokens) + " " + parts->written, parts->noun);
    // "spans 5 m and 4 m": a length its own words say is one of several spans
    for (const WordPiece& w : s.subject.phrases.of(v).own)
      if (names_span(w.word) && is_plural_of_a_noun(s.subject.tokens, w.token))
        return deny("'" + text_of(s.subject.tokens, std::min(w.token, v), v + 1 + unit_tokens) + "', one of several",
                    w.word);
  }
}

}  // namespace

bool is_member_capability(const Model& model, const QuestionIndex& index, const Procedure& p) {
  if (index.ends_of(p.key)) return true;
  const auto loads = index.input_loads.find(p.key);
  if (loads == index.input_loads.end()) return false;
  // a load its meaning says lies along the member: a force, or a force per unit length ("uniform
  // wear" of a clutch's choice is none)
  for (std::size_t i = 0; i < p.inputs.size() && i < loads->second.size(); ++i) {
    if (loads->second[i] == LoadKind::Unsaid) continue;
    const std::optional<Dimension> dim = input_dimension(model, p.inputs[i]);
    if (dim && (*dim == kForceDimension || *dim == kForcePerLengthDimension)) return true;
  }
  return false;
}

bool is_single_member_capability(const Model& model, const QuestionIndex& index, const Procedure& p) {
  return is_member_capability(model, index, p) && !listed_spans(index, index.capability_texts.at(p.key), p);
}

void note_denied_loads_and_span(FitState& s) {
  const bool member = is_member_capability(s.subject.model, s.subject.index, s.subject.procedure);
  note_denied_loads(s, member);
  note_overhang(s);
  note_supports_at_positions(s);
  if (member) note_parts_of_member(s);
}

namespace {

// The capitalised words of a name ("Euler", "Dunkerley", "DE", "Goodman"), each with whether it is
// the name's first word.
std::vector<std::pair<std::string, bool>> capitalised_words(const std::string& name) {
  std::vector<std::pair<std::string, bool>> out;
  bool first = true;
  for (std::size_t i = 0; i < name.size();) {
    if (!std::isalpha(static_cast<unsigned char>(name[i]))) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < name.size() && std::isalpha(static_cast<unsigned char>(name[end]))) ++end;
    const std::string word = name.substr(i, end - i);
    constexpr std::size_t kShortestName = 3;  // "I" of "I-section" is a shape's letter, no name
    if (word.size() >= kShortestName && std::isupper(static_cast<unsigned char>(word[0]))) out.emplace_back(word, first);
    first = false;
    i = end;
  }
  return out;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> model_methods(const Model& model) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const Procedure& q : model.procedures)
    for (const auto& [word, first] : capitalised_words(q.name)) {
      std::string lower = text::to_lower(word);
      if (!first && std::ranges::find(out, lower, &std::pair<std::string, std::string>::first) == out.end())
        out.emplace_back(std::move(lower), word);
    }
  return out;
}

std::vector<std::string> method_words(const std::vector<std::pair<std::string, std::string>>& methods, const Procedure& p) {
  // "Euler" of "Critical stress ... (Johnson parabola / Euler)" is a method where it opens "Euler
  // buckling load" too
  std::vector<std::string> out;
  for (const auto& [word, first] : capitalised_words(p.name))
    if (!first || std::ranges::find(methods, text::to_lower(word), &std::pair<std::string, std::string>::first) != methods.end())
      out.push_back(word);
  return out;
}

namespace {

const std::vector<std::string>& methods_of(const QuestionIndex& index, const Procedure& p) {
  static const std::vector<std::string> kNone;
  const auto it = index.method_words.find(p.key);
  return it == index.method_words.end() ? kNone : it->second;
}

}  // namespace

std::string method_denied(const QuestionIndex& index, const Procedure& p, const std::vector<std::string>& said) {
  std::vector<std::string> own;
  for (const std::string& w : methods_of(index, p)) own.push_back(text::to_lower(w));
  for (const std::string& w : said)
    if (const std::string* method = index.method_named(w); method && std::ranges::find(own, w) == own.end())
      return "the question names " + *method + ", a method this capability's name does not give";
  return {};
}

std::string methods_narrowed(const QuestionIndex& index, const Procedure& p, const Procedure& other,
                             const std::vector<std::string>& said) {
  const auto is_said = [&](const std::string& w) { return std::ranges::find(said, text::to_lower(w)) != said.end(); };
  const std::vector<std::string>& own = methods_of(index, p);
  const std::vector<std::string>& theirs = methods_of(index, other);
  if (theirs.empty() || theirs.size() >= own.size() || !std::ranges::all_of(theirs, is_said)) return {};
  if (std::ranges::all_of(own, is_said) || !std::ranges::any_of(own, is_said)) return {};
  return "the question names " + joined(theirs, " and ") + " alone of this capability's methods (" + joined(own, ", ") +
         "), the method of " + other.name;
}

}  // namespace mk::ask
