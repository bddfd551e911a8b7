// The question reader. Its stages, in order, each taking the one before's result:
//   tokens/      the question cut into words, numbers, lists and symbols (tokenizer.cpp); its polite
//                lead-in and closing marks trimmed (text_readers.cpp); numbers written in words read
//                where they are plainly values (spelled_values.cpp)
//   documented/  a question worded like a documented one is read as that form (read_form.cpp,
//                documented_checks.cpp), and answered as such
//   phrases/     each stated value with its own words (value_phrases.cpp, own_words.cpp): a
//                ValuePhrases, read once per question
//   candidates/  each capability scored on the question's words against the index (doc_score.cpp,
//                index/); with relations in the model, the situation the words describe
//                (relation_reader.cpp); the best-scored capabilities each read as a candidate
//                (fit_capability.cpp): a Candidates
//   placement/   within a candidate, its stated values placed on its inputs through the value gate,
//                the steps in the order of one table (placement_steps.cpp)
//   asked/       within a candidate, what the question asks of it, read where it asks it
//   response/    one reading chosen, or an outcome saying why none is (choose_reading.cpp), and the
//                response, solved through the engine when complete (reader_response.cpp)
// Every stage compares words in one form (words/): words.cpp folds them, tests word lists and cuts
// texts into pieces; reader_words.cpp reads noun phrases and the word sets of inputs and outputs,
// which index/capability_texts.cpp reads once per model into the index.
#include "ask/answer_question.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "words/reader_english.h"
#include "asked/asked_output.h"
#include "candidates/denied_readings.h"
#include "candidates/doc_score.h"
#include "candidates/fit_capability.h"
#include "candidates/relation_reader.h"
#include "documented/documented_match.h"
#include "index/index_cache.h"
#include "json/styled_text.h"
#include "placement/member_ends.h"
#include "placement/stated_zeros.h"
#include "placement/turning_senses.h"
#include "response/choose_reading.h"
#include "response/reader_response.h"
#include "text/utf8.h"
#include "tokens/shortened_words.h"
#include "tokens/spelled_values.h"
#include "tokens/text_readers.h"
#include "words/kept_readings.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {
namespace {

// The first multiplying word of the question that no stated value's phrase reads, or empty.
std::string multiplying_word_unread(const std::vector<Token>& tokens, const ValuePhrases& phrases) {
  std::vector<bool> in_phrase(tokens.size(), false);
  for (std::size_t v = 0; v < tokens.size() && v < phrases.at.size(); ++v)
    if (tokens[v].kind == TokenKind::Number && phrases.names_quantity(v))
      for (std::size_t k = phrases.of(v).first; k <= phrases.of(v).last && k < tokens.size(); ++k) in_phrase[k] = true;
  // "at half its rated pressure": "half" before the possessive of what it halves multiplies it
  const auto halves = [&](std::size_t i) {
    return tokens[i].lower == "half" && i + 1 < tokens.size() && in_word_list(tokens[i + 1].lower, POSSESSIVE_WORDS);
  };
  for (std::size_t i = 0; i < tokens.size(); ++i)
    if (tokens[i].kind == TokenKind::Word && !in_phrase[i] &&
        (in_word_list(bare_lower(tokens[i]), MULTIPLYING_WORDS) || halves(i)))
      return tokens[i].text;
  return {};
}

struct DocumentedMatch {
  const DocumentedQuestion* question;
  MatchedInputs values;
};

// JSON equality in which objects compare by their keys, not their order.
bool json_equal(const json::Value& a, const json::Value& b) {
  if (a.type() != b.type()) return false;
  if (const json::Array* x = a.as_array()) {
    const json::Array& y = *b.as_array();
    if (x->size() != y.size()) return false;
    for (std::size_t i = 0; i < x->size(); ++i)
      if (!json_equal((*x)[i], y[i])) return false;
    return true;
  }
  if (const json::Object* x = a.as_object()) {
    if (x->size() != b.as_object()->size()) return false;
    for (const json::Member& m : *x) {
      const json::Value* other = b.find(m.key);
      if (!other || !json_equal(m.value, *other)) return false;
    }
    return true;
  }
  return a == b;
}

bool same_values(const MatchedInputs& a, const MatchedInputs& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].first != b[i].first || !json_equal(input_value_to_json(a[i].second), input_value_to_json(b[i].second)))
      return false;
  return true;
}

std::vector<DocumentedMatch> documented_matches(const QuestionIndex& index, const std::vector<Token>& span) {
  std::vector<DocumentedMatch> matches;
  for (std::size_t i = 0; i < index.documented_questions.size(); ++i) {
    if (i < index.documented_lengths.size() && index.documented_lengths[i] != span.size()) continue;
    const DocumentedQuestion& dq = index.documented_questions[i];
    auto values = match_documented_question(dq, span);
    if (!values) continue;
    matches.push_back({&dq, std::move(*values)});
    if (matches.size() > kMaxDocumentedMatches) break;
  }
  return matches;
}

std::string match_key(const DocumentedMatch& m) {
  return m.question->key.empty() ? "!" + m.question->outcome : m.question->key;
}

bool agree_with(const std::vector<const DocumentedMatch*>& matches) {
  const DocumentedMatch& first = *matches[0];
  for (const DocumentedMatch* m : matches)
    if (m->question->target != first.question->target || !same_values(m->values, first.values)) return false;
  return true;
}

json::Value documented_answer(const Model& model, const QuestionIndex& index, const std::vector<DocumentedMatch>& all,
                              const std::vector<Token>& tokens) {
  std::vector<std::string> keys;
  for (const DocumentedMatch& m : all) keys.push_back(match_key(m));
  if (keys.size() >= 2) {
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  }
  // A refused or incomplete form of a capability is matched by that capability's answered form
  // too: the capability then answers it, and the solver gives the form's refusal with its reason.
  std::vector<const DocumentedMatch*> matches;
  for (const DocumentedMatch& m : all)
    if (!m.question->key.empty()) matches.push_back(&m);
  const bool one_capability =
      std::count_if(keys.begin(), keys.end(), [](const std::string& k) { return !k.starts_with("!"); }) == 1;
  if (!one_capability || matches.size() == 0) {
    matches.clear();
    for (const DocumentedMatch& m : all) matches.push_back(&m);
  }
  const bool agree = (keys.size() == 1 || one_capability) && agree_with(matches);
  const DocumentedMatch& first = *matches[0];
  if (!agree) {
    std::erase_if(keys, [](const std::string& k) { return k.starts_with("!"); });
    json::Value r = reader_response(
        Outcome::Ambiguous,
        "This question matches documented questions of different capabilities, or reads its values differently: choose one.");
    r.set("alternatives", json::Value::array(alternatives_list(model, keys)));
    r.set("reading", json::Value::string("form"));
    return r;
  }
  if (first.question->key.empty()) {
    const Outcome outcome = outcome_named(first.question->outcome).value_or(Outcome::UnrecognizedFormat);
    json::Value r = reader_response(outcome,
                                    "This documented question is not answered by the package: see the capability's "
                                    "guide for what it computes.");
    r.set("reading", json::Value::string("form"));
    return r;
  }
  CandidateReading reading;
  reading.key = first.question->key;
  reading.inputs = clone_named_inputs(first.values);
  reading.target = first.question->target;
  if (const Procedure* p = index.procedure(model, reading.key)) reading.target = find_asked_output(index, *p, tokens);
  return build_answer(model, reading, "form", {});
}

bool is_relation_key(const Model& model, std::string_view key) {
  return find_relation(model.relations, key) != nullptr;
}

void write_quoted(std::string& out, std::string_view text) {
  out += '"';
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c == 0x7f) {
      char esc[12];
      std::snprintf(esc, sizeof esc, "\\u{%x}", c);
      out += esc;
    } else {
      out += static_cast<char>(c);
    }
  }
  out += '"';
}

void write_quoted_list(std::string& out, const std::vector<std::string>& texts) {
  json::write_items(out, '[', ']', ", ", texts, [&](const std::string& t) { write_quoted(out, t); });
}

// Whether the sentence holding the token at `at` asks: it closes with a question mark.
bool sentence_asks(const std::vector<Token>& tokens, std::size_t at) {
  for (std::size_t p = at; p < tokens.size(); ++p)
    if (is_sentence_end(tokens[p])) return tokens[p].text == "?";
  return true;
}

// "At the weld toe the gauge analysis gives sx = 110 MPa ...": an object no capability computes,
// named only as the place of a statement's values ("at", "near" it), is no object the question asks
// about; its words are taken out of those the question is judged by.
std::vector<Token> without_objects_as_places(const ModelWords& words, const std::vector<Token>& tokens) {
  std::vector<Token> out = tokens;
  for (std::size_t i = 1; i < tokens.size(); ++i) {
    std::size_t before = i - 1;
    if (in_word_list(tokens[before].lower, ARTICLE_WORDS) && before > 0) --before;
    if (!in_word_list(tokens[before].lower, PLACE_WORDS) || sentence_asks(tokens, i)) continue;
    for (const std::vector<std::string>& object : words.unmodelled_objects) {
      std::size_t k = 0;
      while (k < object.size() && i + k < tokens.size() && tokens[i + k].lower == object[k]) ++k;
      if (k != object.size()) continue;
      for (std::size_t j = i; j < i + k; ++j) out[j] = Token{",", ",", 0.0, true, TokenKind::Symbol};
      break;
    }
  }
  return out;
}

void write_trace(const std::vector<CandidateReading>& readings) {
  const char* flag = std::getenv("MK_ASK_DEBUG");
  if (!flag || std::string_view(flag) != "1") return;
  std::string lines;
  for (std::size_t i = 0; i < readings.size() && i < kMaxDebugReadings; ++i) lines += debug_line(readings[i]) + "\n";
  std::cerr << lines << std::flush;
}

// The word reader: capabilities scored on the question's words, the best few reading it.
// The whole word a piece is written in, without its hyphens and apostrophes ("counterclockwise" of
// "counter-clockwise").
std::string whole_word_of(const std::vector<Token>& tokens, std::string_view piece) {
  for (const Token& t : tokens) {
    if (t.kind != TokenKind::Word) continue;
    for (std::string_view w : pieces_of(t.lower, '-'))
      if (without_apostrophes(w) == piece) return without_char(bare_lower(t), '-');
  }
  return std::string(piece);
}

// Whether a word, in one of its forms ("anticlockwise" for "counterclockwise"), is written in the
// meaning of one of the capability's inputs: it then says what the capability already assumes
// ("counterclockwise from x"), not something the reader would have to read.
bool says_own_convention(const ModelWords& words, const Procedure& p, const std::string& word) {
  std::vector<std::string> forms = word_forms(words, word);
  forms.push_back(word);
  for (const InputSpec& in : p.inputs)
    for (const Token& t : tokenize(in.meaning))
      if (t.kind == TokenKind::Word && std::ranges::find(forms, without_char(bare_lower(t), '-')) != forms.end())
        return true;
  return false;
}

// Whether the sense word says again the sense an output of the procedure is measured in ("ccw
// positive" of a moment that is counterclockwise positive).
bool says_output_sense(const TurningSenses& senses, const Procedure* p, const SenseWord& word) {
  return p && std::ranges::any_of(p->outputs, [&](const OutputSpec& out) {
           return meaning_sense(senses, out.meaning) == std::optional<bool>(word.other);
         });
}

// A word of turning sense ("clockwise", "CW") is read by the capabilities with an input measured in
// a sense, where their fit ties it to a value, by a reading that took it with a value ("45 deg
// clockwise from +x" of a force), and by one whose output is measured in that sense; to any other
// it is a word not read.
void doubt_unread_senses(const Model& model, const QuestionIndex& index, const std::vector<Token>& tokens,
                         const ValuePhrases& phrases, std::vector<CandidateReading>& readings) {
  const TurningSenses& senses = index.value_terms.senses;
  const std::vector<SenseWord>& said = said_sense_words(senses, phrases, tokens);
  if (said.empty()) return;
  for (CandidateReading& r : readings) {
    const Procedure* p = index.procedure(model, r.key);
    if (p && has_turning_input(senses, *p)) continue;
    const auto unread = std::ranges::find_if(said, [&](const SenseWord& w) {
      return std::ranges::find(r.words_read, bare_lower(tokens[w.first])) == r.words_read.end() &&
             !says_output_sense(senses, p, w);
    });
    if (unread == said.end()) continue;
    r.problems.push_back("the word '" + text_of(tokens, unread->first, unread->last + 1) +
                         "' changes the meaning in a way this reader does not read");
  }
}

constexpr std::size_t kMaxFurtherReadings = 2;

// When none of the closest capabilities reads what the question asks, the capabilities further
// from its words whose results the asked words name ("how much does the rod extend": a bar's
// elongation), read, so that the refusal says why each was set aside rather than that none gives it.
std::vector<CandidateReading> further_readings_of_the_asked(const Model& model, const QuestionIndex& index,
                                                           const std::vector<Token>& tokens, const ValuePhrases& phrases,
                                                           const std::vector<CandidateReading>& readings) {
  std::vector<CandidateReading> further;
  if (!none_reads_the_asked(readings)) return further;
  // the asked quantity's noun ("elongation"), which the result read must name
  const std::vector<std::string> asked = index_words(readings.front().unread_asked);
  if (asked.empty()) return further;
  for (const Procedure& p : model.procedures) {
    if (std::ranges::any_of(readings, [&](const CandidateReading& r) { return r.key == p.key; })) continue;
    if (names_no_output(index, p, tokens)) continue;
    CandidateReading reading = fit_capability(index, model, p, tokens, phrases);
    const OutputSpec* target = reading.target ? find_output(p, *reading.target) : nullptr;
    if (!target) continue;
    const std::vector<std::string> named = index_words(target->meaning);
    if (std::ranges::find(named, asked.back()) == named.end()) continue;
    further.push_back(std::move(reading));
    if (further.size() == kMaxFurtherReadings) break;
  }
  return further;
}

// The capabilities the question's words are closest to, each read as a candidate: their scores,
// their readings (best first) and what the question says that no capability reads.
struct Candidates {
  std::vector<DocScore> scores;
  std::vector<CandidateReading> readings;
  std::vector<std::string> question_problems;
};

// "a beam fixed at A and simply supported at B": words that hold the member's ends without naming
// it. The capabilities of the best-scored one's topic whose member has those ends, and which the
// scores left out, are read too.
void add_members_of_the_ends_said(const Model& model, const QuestionIndex& index, const std::vector<Token>& tokens,
                                  const ValuePhrases& phrases, Candidates& out) {
  const std::optional<EndPair>& said = said_ends(index, phrases, tokens);
  const Procedure* best = index.procedure(model, index.docs[out.scores[0].doc].key);
  if (!said || !best) return;
  // a candidate already has the member the words hold
  if (std::ranges::any_of(out.readings, [&](const CandidateReading& r) { return index.ends_of(r.key) == said; })) return;
  for (const Procedure& p : model.procedures) {
    if (!holds_member_of_group(index, p, *said, best->topic) ||
        std::ranges::any_of(out.readings, [&](const CandidateReading& r) { return r.key == p.key; }))
      continue;
    const auto scored = std::ranges::find_if(out.scores, [&](const DocScore& d) { return index.docs[d.doc].key == p.key; });
    CandidateReading reading = fit_capability(index, model, p, tokens, phrases);
    reading.score = (scored != out.scores.end() ? scored->score : 0.0f) + reading.fit;
    out.readings.push_back(std::move(reading));
  }
}

// The candidates stage: the capabilities scored on the question's words, and the best-scored ones
// each read with the question's values (placement, then the checks of what is asked).
Candidates read_candidates(const Model& model, const QuestionIndex& index, const std::vector<Token>& tokens,
                           const ValuePhrases& phrases, std::vector<DocScore> scores) {
  Candidates out;
  out.scores = std::move(scores);
  const float threshold = out.scores[0].score * kCandidateShare;
  const std::vector<std::string> unread_by_all = unsupported_wordings(index, said_words(phrases, tokens));
  // a question that says no such wording has none beside its values, for any capability
  if (unread_by_all.empty()) phrases.unread_wording_places.emplace();
  if (!model.relations.empty()) {
    SituationReading situation = read_situation(model, index, tokens, out.scores);
    out.readings = std::move(situation.readings);
    out.question_problems = std::move(situation.question_problems);
  } else {
    out.question_problems = unread_by_all;
  }
  std::vector<const Procedure*> fitted;
  std::vector<float> doc_scores;  // of each fitted procedure
  for (std::size_t i = 0; i < out.scores.size() && i < kMaxCandidates && !(out.scores[i].score < threshold); ++i)
    if (const Procedure* p = index.procedure(model, index.docs[out.scores[i].doc].key)) {
      fitted.push_back(p);
      doc_scores.push_back(out.scores[i].score);
    }
  std::vector<CandidateReading> fits = fit_capabilities(index, model, fitted, tokens, phrases);
  for (std::size_t k = 0; k < fits.size(); ++k) {
    CandidateReading& reading = fits[k];
    reading.score = doc_scores[k] + reading.fit;
    for (const std::string& q : out.question_problems)
      if (q.starts_with("the wording")) reading.problems.push_back(q);
    // "overhang", "braced": said of a member, a wording no capability reads denies a member's
    if (is_single_member_capability(model, index, *fitted[k]))
      reading.denied.insert(reading.denied.end(), unread_by_all.begin(), unread_by_all.end());
    out.readings.push_back(std::move(reading));
  }
  add_members_of_the_ends_said(model, index, tokens, phrases, out);
  if (out.readings.size() >= 2) sort_readings(out.readings);
  return out;
}

// The question's words that no candidate reads and that change what it means: each reading that
// does not read them is doubted.
void doubt_unread_meaning(const Model& model, const QuestionIndex& index, const std::vector<Token>& tokens,
                          const ValuePhrases& phrases, std::vector<CandidateReading>& readings) {
  if (std::string_view word = meaning_changing_word(question_words(without_stated_zeros(index.words, tokens))); !word.empty()) {
    const std::string whole = whole_word_of(tokens, word);
    for (CandidateReading& r : readings) {
      const Procedure* p = index.procedure(model, r.key);
      if (p && (says_own_convention(index.words, *p, whole) || says_own_convention(index.words, *p, std::string(word)))) continue;
      if (std::find(r.words_read.begin(), r.words_read.end(), word) != r.words_read.end()) continue;
      r.problems.push_back("the word '" + std::string(word) + "' changes the meaning in a way this reader does not read");
    }
  }

  if (const std::string word = multiplying_word_unread(tokens, phrases); !word.empty())
    for (CandidateReading& r : readings)
      r.problems.push_back("the word '" + word + "' changes the meaning in a way this reader does not read");

  doubt_unread_senses(model, index, tokens, phrases, readings);

  if (!model.relations.empty())
    for (const CandidateReading& r : readings)
      if (r.complete() && is_relation_key(model, r.key)) {
        std::erase_if(readings, [&](const CandidateReading& x) { return !is_relation_key(model, x.key); });
        break;
      }
}

// A question read by its words: value phrases -> candidates -> their doubts -> one reading chosen,
// or an outcome saying why none is.
json::Value read_by_words(const Model& model, const QuestionIndex& index, const std::vector<Token>& tokens,
                          std::size_t start, std::size_t end) {
  const QuestionBeingRead reading;  // the asked words of a run of its words are read once (kept_readings.h)
  UnitsReadOnce units(tokens);
  std::vector<DocScore> scores = score_documents(index, exact_word_terms(tokens, start, end));
  if (scores.empty())
    return reader_response(Outcome::UnrecognizedFormat,
                           "No capability of this model matches these words. Search the capabilities or use one of "
                           "the documented examples.");
  const ValuePhrases phrases =
      read_value_phrases(index.value_terms, index.words, index.number_symbols, index.quantity_words, tokens);
  Candidates candidates = read_candidates(model, index, tokens, phrases, std::move(scores));
  doubt_unread_meaning(model, index, tokens, phrases, candidates.readings);
  write_trace(candidates.readings);
  const std::vector<CandidateReading> further =
      further_readings_of_the_asked(model, index, tokens, phrases, candidates.readings);
  const bool asks = question_verb_at(tokens, find_question_verb(tokens).first) ||
                   std::ranges::any_of(tokens, [](const Token& t) { return t.kind == TokenKind::Symbol && t.text == "?"; });
  return choose_reading(model, index, std::move(candidates.readings), candidates.scores, candidates.question_problems,
                        question_words(without_objects_as_places(index.words, tokens)), further, asks);
}

}  // namespace

Query exact_word_terms(const std::vector<Token>& tokens, std::size_t start, std::size_t end) {
  Query query;
  std::vector<std::string> seen;
  for (std::size_t i = start; i < end && i < tokens.size() && query.size() < kMaxQueryWords; ++i) {
    if (tokens[i].kind != TokenKind::Word) continue;
    std::string w = fold_word(bare_lower(tokens[i]));
    if (is_stop_word(w) || std::find(seen.begin(), seen.end(), w) != seen.end()) continue;
    seen.push_back(w);
    query.push_back({TermMatch{std::move(w), kExactMatchWeight}});
  }
  return query;
}

void sort_readings(std::vector<CandidateReading>& readings) {
  std::stable_sort(readings.begin(), readings.end(), [](const CandidateReading& a, const CandidateReading& b) {
    if (a.score != b.score) return a.score > b.score;
    return a.key < b.key;
  });
}

std::string_view meaning_changing_word(const std::vector<std::string>& words) {
  for (const std::string& w : words)
    if (auto m = std::ranges::find(MEANING_CHANGING_WORDS, w); m != MEANING_CHANGING_WORDS.end()) return *m;
  return {};
}

std::string debug_line(const CandidateReading& r) {
  std::string out = r.key;
  if (text::count_chars(out) < 40) out.append(40 - text::count_chars(out), ' ');
  char score[64];
  std::snprintf(score, sizeof score, " score %7.3f complete ", static_cast<double>(r.score));
  out += score;
  out += r.complete() ? "true" : "false";
  out += " needs ";
  write_quoted_list(out, r.needs);
  out += " unread " + std::to_string(r.unread) + " doubt ";
  write_quoted_list(out, r.problems);
  out += " target ";
  if (r.target) {
    out += "Some(";
    write_quoted(out, *r.target);
    out += ')';
  } else {
    out += "None";
  }
  return out;
}

namespace {

json::Value longer_than_allowed() {
  return reader_response(Outcome::InvalidInput, "The question is longer than 2000 characters.");
}

}  // namespace

json::Value answer_question(const Model& model, std::string_view question) {
  if (text::count_chars(question) > kMaxQuestionChars) return longer_than_allowed();
  return answer_question(model, *question_index(model), question);
}

json::Value answer_question(const Model& model, const QuestionIndex& index, std::string_view question) {
  if (text::count_chars(question) > kMaxQuestionChars) return longer_than_allowed();
  const std::vector<Token> written = tokenize(question, index.words.segments.nouns);
  if (written.size() > kMaxQuestionTokens) return reader_response(Outcome::InvalidInput, "The question is too long to read.");
  if (written.empty()) return reader_response(Outcome::UnrecognizedFormat, "Type a question, e.g. one of the documented examples.");

  const std::vector<Token> tokens =
      with_worded_numbers(with_unit_marks_spelled(index.words, without_shortening_points(index.words, written)),
                          index.words.measures.counts);
  const auto [start, end] = trim_question(tokens);
  const std::vector<Token> span(tokens.begin() + static_cast<std::ptrdiff_t>(start),
                                tokens.begin() + static_cast<std::ptrdiff_t>(end));
  const std::vector<DocumentedMatch> matches = documented_matches(index, span);
  if (!matches.empty()) return documented_answer(model, index, matches, tokens);
  return read_by_words(model, index, tokens, start, end);
}

}  // namespace mk::ask
