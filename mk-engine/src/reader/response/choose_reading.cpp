#include "response/choose_reading.h"

#include <algorithm>

#include "candidates/denied_readings.h"
#include "documented/documented_match.h"
#include "json/writer.h"
#include "text/ascii.h"
#include "text/utf8.h"
#include "response/reader_response.h"
#include "util/join.h"
#include "words/reader_words.h"
#include "words/words.h"

namespace mk::ask {
namespace {

// A complete reading that scores within this factor of the best complete one is its rival: the
// word scores are too coarse to tell them apart more finely.
constexpr float kRivalRatio = 1.2f;
// Two readings that ask for the same quantity (the same head words of their targets) are rivals
// within this wider factor: the asked words then cannot choose between them.
constexpr float kSameAskedRivalRatio = 2.0f;
// An incomplete reading that scores this many times the complete one answered, or more, is named
// beside the answer as the alternative the question may have meant.
constexpr float kFarAheadRatio = 1.5f;
constexpr std::size_t kOutOfScopeAlternatives = 4;

// Of incomplete readings, the top one; but when it leaves values the question states unplaced
// and a reading close behind places more of them, doubting no more, that one: the question states
// its inputs ("E = 200 GPa" of a solid shaft's twist is its modulus, not a stepped shaft's
// lengths), and its form opens with the most stated values in place. A top reading that places
// none of the stated values states none of its inputs, so any reading that places some and leaves
// fewer unplaced is shown before it, however far behind it scores.
// A value whose words name one of the capability's results is read, as the result given ("tight
// side tension 2 kN" of the capstan asked for its slack side): it counts as no value left unread.
const CandidateReading& reading_that_places_most(const std::vector<CandidateReading>& readings) {
  const auto left = [](const CandidateReading& r) { return r.unread - r.results_given; };
  const CandidateReading& top = readings[0];
  const bool places_none = top.inputs.empty() && top.unread > 0;
  const CandidateReading* shown = &top;
  for (const CandidateReading& r : readings) {
    if (left(*shown) == 0 || (!places_none && r.score * kRivalRatio < top.score)) break;
    // one that places fewer values than it leaves ("two masses in a chain" as one spring and mass)
    // is no better a reading of the question than the one it names
    if (places_none && (r.inputs.empty() || r.inputs.size() < left(r))) continue;
    if (left(r) < left(*shown) && (r.problems.empty() || r.problems.size() <= top.problems.size())) shown = &r;
  }
  // Every stated value read, but inputs needed that the question never names ("mass" and "speed"
  // of a belt asked only of its tensions): a reading behind that reads every value as well and
  // needs only inputs the question names is the capability it states. It may ask that capability
  // backwards, so its asked words add nothing to its score: the wider ratio.
  if (left(*shown) != 0 || shown->unsaid_needs == 0) return *shown;
  for (const CandidateReading& r : readings) {
    if (r.score * kSameAskedRivalRatio < shown->score) break;
    if (left(r) == 0 && !r.needs.empty() && r.unsaid_needs == 0) return r;
  }
  return *shown;
}

bool ask_the_same(const CandidateReading& a, const CandidateReading& b, const Model& model) {
  if (!a.target || !b.target) return false;
  if (*a.target == *b.target) return true;
  auto wa = target_meaning_words(model.procedures, a), wb = target_meaning_words(model.procedures, b);
  return wa && wb && *wa == *wb;
}

// The capabilities closest to the question's words, offered when none answers it.
json::Value closest_alternatives(const Model& model, const QuestionIndex& index, const std::vector<DocScore>& scores) {
  std::vector<std::string> keys;
  for (std::size_t i = 0; i < scores.size() && i < kOutOfScopeAlternatives; ++i) keys.push_back(index.docs[scores[i].doc].key);
  return json::Value::array(alternatives_list(model, keys));
}

json::Value out_of_scope(const Model& model, const QuestionIndex& index, const std::vector<DocScore>& scores,
                         const std::vector<std::string>& question_problems) {
  std::string detail = question_problems.empty() ? "" : " (" + joined(question_problems, "; ") + ")";
  json::Value r = reader_response(
      Outcome::OutOfScope,
      "No capability of this model reads this question" + detail + ". Search the capabilities, or use a documented example.");
  r.set("alternatives", closest_alternatives(model, index, scores));
  return r;
}

// Whether no reading reads what the question asks as a result of its capability, and the one
// shown lacks values too: the question asks what none of the closest capabilities gives.
bool asks_what_none_gives(const std::vector<CandidateReading>& readings, const CandidateReading& shown) {
  if (shown.needs.empty() && shown.unread == 0) return false;
  return std::all_of(readings.begin(), readings.end(), [](const CandidateReading& r) { return !r.unread_asked.empty(); });
}

// A reading that reads the asked words as an input of its capability, asked with no result given,
// when no capability of the readings has a result those words name: none gives what is asked.
const CandidateReading* asks_an_input_none_gives(const Model& model, const std::vector<CandidateReading>& readings) {
  const auto asking = std::find_if(readings.begin(), readings.end(),
                                   [](const CandidateReading& r) { return !r.input_asked.empty(); });
  if (asking == readings.end()) return nullptr;
  for (const CandidateReading& r : readings) {
    const Procedure* p = find_procedure(model.procedures, r.key);
    if (!p) continue;
    for (const OutputSpec& o : p->outputs)
      if (phrase_found(asking->input_asked, index_words(meaning_without_remarks(o.meaning)))) return nullptr;
  }
  return &*asking;
}

// The values a reading holds and those it could not place, as the question writes them; a value the
// reading worked out ("a = L/2" of "central") is none the question states.
std::vector<std::string> stated_values(const CandidateReading& reading) {
  std::vector<std::string> out;
  for (const auto& input : reading.inputs) {
    const std::string& symbol = input.first;
    const auto written = std::find_if(reading.written_inputs.begin(), reading.written_inputs.end(),
                                      [&](const auto& w) { return w.first == symbol; });
    if (written != reading.written_inputs.end()) {
      if (!written->second.empty()) out.push_back(written->second);  // an empty one is listed already
      continue;
    }
    // no number written for it: a choice said in words ("cylinder") is stated, a worked-out value not
    const json::Value v = input_value_to_json(input.second);
    if (const std::string* text = v.as_string(); text && !text->empty() && !text::is_ascii_digit((*text)[0]) &&
                                                 (*text)[0] != '-' && (*text)[0] != '.')
      out.push_back(*text);
  }
  for (const UnplacedValue& u : reading.unplaced) out.push_back(u.written);
  // a value no input could take it for, unless quoted already
  for (const std::string& written : reading.refused_written)
    if (std::ranges::none_of(out, [&](const std::string& o) { return o.find(written) != std::string::npos; }))
      out.push_back(written);
  return out;
}

// Why a reading that gives the asked result was set aside: the values it could not place, the
// inputs it lacks, what it doubts.
std::string why_set_aside(const CandidateReading& reading) {
  std::vector<std::string> why;
  std::vector<std::string> unplaced;
  for (const UnplacedValue& u : reading.unplaced) unplaced.push_back(u.written);
  if (!unplaced.empty()) why.push_back("it could not place " + joined(unplaced, ", "));
  else if (reading.unread != 0) why.push_back("it could not place " + std::to_string(reading.unread) + " stated value(s)");
  if (!reading.needs.empty()) why.push_back("it needs: " + joined(reading.needs, ", "));
  if (why.empty() && !reading.problems.empty()) why.push_back(reading.problems.front());
  if (why.empty() && !reading.unread_of.empty()) why.push_back("no word of '" + reading.unread_of + "' is its own");
  return joined(why, "; ");
}

// The capabilities that give the asked result and were set aside, each with its result and why.
std::vector<std::string> set_aside_reasons(const Model& model, const std::vector<const CandidateReading*>& set_aside) {
  std::vector<std::string> out;
  for (const CandidateReading* r : set_aside) {
    const Procedure* p = find_procedure(model.procedures, r->key);
    const OutputSpec* target = p && r->target ? find_output(*p, *r->target) : nullptr;
    if (!target) continue;
    out.push_back(find_capability(model, r->key).first + " gives " + target->symbol + " (" + target->meaning +
                  "), but was set aside: " + why_set_aside(*r));
  }
  return out;
}

// Whether the asked words hold a word that names something ("at" alone names no result).
bool names_something(std::string_view asked) {
  const std::string lower = text::to_lower(asked);
  return std::ranges::any_of(split_pieces(lower, ' '), [](std::string_view w) { return !w.empty() && !is_stop_word(w); });
}

json::Value not_answerable(const Model& model, const QuestionIndex& index, const CandidateReading& shown,
                           const std::vector<DocScore>& scores, const std::vector<const CandidateReading*>& set_aside = {}) {
  std::string asked = names_something(shown.unread_asked) ? "'" + shown.unread_asked + "'" : "result";
  if (!shown.unread_of.empty()) asked += " of '" + shown.unread_of + "'";
  const std::vector<std::string> values = stated_values(shown);
  const std::string read = values.empty() ? "" : " The values it states: " + joined(values, ", ") + ".";
  const std::vector<std::string> reasons = set_aside_reasons(model, set_aside);
  const std::string why = reasons.empty() ? "none of the capabilities closest to its words was read as giving the asked " + asked
                                          : "it asks for " + asked + ": " + joined(reasons, "; ");
  json::Value r = reader_response(Outcome::OutOfScope, "This question could not be read as one this program answers: " +
                                                           why + "." + read +
                                                           " Search the capabilities, or use a documented example.");
  json::Value alternatives = closest_alternatives(model, index, scores);
  if (!reasons.empty()) {
    std::vector<std::string> keys;
    for (const CandidateReading* c : set_aside) keys.push_back(c->key);
    json::Array first = alternatives_list(model, keys);
    if (const json::Array* closest = alternatives.as_array())
      for (const json::Value& a : *closest)
        if (const json::Value* key = a.find("capability"); key && key->as_string() &&
            std::ranges::find(keys, *key->as_string()) == keys.end())
          first.push_back(a);
    alternatives = json::Value::array(std::move(first));
  }
  r.set("alternatives", std::move(alternatives));
  return r;
}

// The first object the question names that no capability computes, as the model writes it, or
// empty.
std::string unmodelled_object_said(const ModelWords& words, const std::vector<std::string>& said) {
  for (const std::vector<std::string>& object : words.unmodelled_objects)
    if (phrase_found(object, said)) return joined(object, " ");
  return {};
}

json::Value about_an_unmodelled_object(const Model& model, const QuestionIndex& index, const std::string& object,
                                       const std::vector<CandidateReading>& readings,
                                       const std::vector<DocScore>& scores) {
  const std::vector<std::string> values = readings.empty() ? std::vector<std::string>{} : stated_values(readings[0]);
  const std::string read = values.empty() ? "" : " The values it states: " + joined(values, ", ") + ".";
  json::Value r = reader_response(Outcome::OutOfScope,
                                  "This question is not one this program can answer: it asks about '" + object +
                                      "', which no capability of this model computes." + read +
                                      " Search the capabilities, or use a documented example.");
  r.set("alternatives", closest_alternatives(model, index, scores));
  return r;
}

// Of readings the question's words deny, the closest ones, each with why (those denied alike
// named together).
std::string why_denied(const Model& model, const std::vector<const CandidateReading*>& denied) {
  std::vector<std::pair<std::string, std::vector<std::string>>> groups;  // why, and the names it is said of
  for (const CandidateReading* r : denied) {
    const std::string& why = r->denied.front();
    auto group = std::ranges::find_if(groups, [&](const auto& g) { return g.first == why; });
    if (group == groups.end()) group = groups.insert(groups.end(), {why, {}});
    group->second.push_back(find_capability(model, r->key).first);
  }
  std::vector<std::string> parts;
  for (const auto& [why, names] : groups) parts.push_back(joined(names, ", ") + ": " + why);
  return joined(parts, "; ");
}

// Every reading close to the top one is denied by the question's words: the question is outside
// what the program answers, and the closest capabilities are listed as such, never shown as what
// it looks like.
json::Value denied_by_words(const Model& model, const QuestionIndex& index, const std::vector<CandidateReading>& readings,
                            const CandidateReading& shown, const std::vector<DocScore>& scores) {
  std::vector<const CandidateReading*> closest;
  for (const CandidateReading& r : readings)
    if (!r.denied.empty() && closest.size() < kOutOfScopeAlternatives) closest.push_back(&r);
  const std::vector<std::string> values = stated_values(shown);
  const std::string read = values.empty() ? "" : " The values it states: " + joined(values, ", ") + ".";
  json::Value r = reader_response(Outcome::OutOfScope,
                                  "This question is outside what this program answers: the capabilities closest to its "
                                  "words do not fit what it says (" +
                                      why_denied(model, closest) + ")." + read +
                                      " Search the capabilities, or use a documented example.");
  std::vector<std::string> keys;
  for (const CandidateReading* c : closest) keys.push_back(c->key);
  json::Array listed = alternatives_list(model, keys);
  const json::Value nearest = closest_alternatives(model, index, scores);
  if (const json::Array* by_score = nearest.as_array())
    for (const json::Value& a : *by_score)
      if (const json::Value* key = a.find("capability");
          key && key->as_string() && std::ranges::find(keys, *key->as_string()) == keys.end())
        listed.push_back(a);
  r.set("alternatives", json::Value::array(std::move(listed)));
  return r;
}

// The best reading the question's words do not deny, when it scores close enough to the top one to
// be read in its place, places some of the stated values and reads the asked result, so a question
// is never shown as a capability that gives nothing it asks; none otherwise. A reading the words
// tell another capability from ("a UDL" of the triangular load) is no such reading either.
const CandidateReading* closest_not_denied(const std::vector<CandidateReading>& readings) {
  const float top = readings.front().score;
  for (const CandidateReading& r : readings) {
    if (r.score * kFarAheadRatio < top) break;
    if (r.denied.empty() && !r.contradicted && !r.inputs.empty() && r.target) return &r;
  }
  return nullptr;
}

}  // namespace

std::optional<std::vector<std::string>> target_meaning_words(const std::vector<Procedure>& procedures,
                                                             const CandidateReading& reading) {
  const Procedure* p = find_procedure(procedures, reading.key);
  const OutputSpec* target = p && reading.target ? find_output(*p, *reading.target) : nullptr;
  if (!target) return std::nullopt;
  std::vector<std::string> words = folded_head(meaning_tokens(target->meaning));
  if (words.empty()) return std::nullopt;
  return words;
}

std::vector<const CandidateReading*> rival_readings(const std::vector<const CandidateReading*>& after,
                                                    const CandidateReading& best, const Model& model) {
  std::vector<const CandidateReading*> rivals;
  for (const CandidateReading* r : after) {
    const float raised = r->score * kRivalRatio;
    const float widened = r->score * kSameAskedRivalRatio;
    if (raised >= best.score || (widened >= best.score && ask_the_same(*r, best, model))) rivals.push_back(r);
  }
  return rivals;
}

namespace {

// The top reading, when all it leaves unread are values its capability does not use ("E = 210 GPa" of
// a shaft's twist, its G given): read, each named in a note. Only the top one: a reading behind that
// uses fewer of the stated values is no better a reading of the question.
void set_aside_unused_values(const Model& model, CandidateReading& top) {
  const auto unused = std::ranges::count_if(top.unplaced, [](const UnplacedValue& u) { return u.unused; });
  if (unused == 0 || !top.needs.empty() || !top.problems.empty() || top.unread != static_cast<std::size_t>(unused))
    return;
  const std::string name = find_capability(model, top.key).first;
  for (const UnplacedValue& u : top.unplaced)
    if (u.unused) top.notes.push_back("'" + u.quoted + "', " + u.named + ", as given: " + name + " does not use it");
  top.unplaced.clear();
  top.unread = 0;
}

}  // namespace

namespace {

// Whether the reading's result is the quantity the shown reading could not read ("elongation").
bool gives_the_asked(const Model& model, const ModelWords& words, const CandidateReading& reading,
                     const CandidateReading& shown) {
  const std::vector<std::string> asked = index_words(shown.unread_asked);
  const Procedure* p = find_procedure(model.procedures, reading.key);
  const OutputSpec* target = p && reading.target ? find_output(*p, *reading.target) : nullptr;
  if (asked.empty() || !target) return false;
  // every word asked, in one of its forms ("max" of "maximum"): "shear modulus" is no "section modulus"
  const WordSet named = word_set(index_words(target->meaning));
  return std::ranges::all_of(asked, [&](const std::string& w) { return has_word_form(words, named, w); });
}

// A reading whose name gives more methods than the question names is denied beside a close reading
// of the asked result whose name gives only those.
void deny_narrowed_methods(const Model& model, const QuestionIndex& index, std::vector<CandidateReading>& readings,
                           const std::vector<std::string>& said) {
  for (CandidateReading& r : readings) {
    const Procedure* p = index.procedure(model, r.key);
    if (!p) continue;
    for (const CandidateReading& other : readings) {
      // a close reading of the asked result: one read with no problem of what is asked
      const bool reads_the_asked = other.target && other.problems.empty();
      const Procedure* q = &other == &r || !reads_the_asked ? nullptr : index.procedure(model, other.key);
      if (!q) continue;
      if (std::string why = methods_narrowed(index, *p, *q, said); !why.empty()) {
        r.denied.push_back(std::move(why));
        break;
      }
    }
  }
}

}  // namespace

bool none_reads_the_asked(const std::vector<CandidateReading>& readings) {
  if (readings.empty() || std::ranges::any_of(readings, [](const CandidateReading& r) { return r.complete(); })) return false;
  const CandidateReading& top = readings.front();
  return (!top.target && !top.unread_asked.empty()) ||
         std::ranges::all_of(readings, [](const CandidateReading& r) { return !r.unread_asked.empty(); });
}

json::Value choose_reading(const Model& model, const QuestionIndex& index, std::vector<CandidateReading> readings,
                           const std::vector<DocScore>& scores, const std::vector<std::string>& question_problems,
                           const std::vector<std::string>& said, const std::vector<CandidateReading>& further,
                           bool asks) {
  if (const std::string object = unmodelled_object_said(index.words, said); !object.empty())
    return about_an_unmodelled_object(model, index, object, readings, scores);
  if (readings.empty()) return out_of_scope(model, index, scores, question_problems);
  set_aside_unused_values(model, readings[0]);
  // What the question says of its member and loads denies a reading whatever values it places; a
  // method named ("von Mises") only sets a reading aside when another answers
  std::vector<const CandidateReading*> complete;
  for (const CandidateReading& r : readings)
    if (r.complete() && r.denied.empty()) complete.push_back(&r);
  for (CandidateReading& r : readings)
    if (const Procedure* p = index.procedure(model, r.key))
      if (std::string method = method_denied(index, *p, said); !method.empty()) r.denied.push_back(std::move(method));
  deny_narrowed_methods(model, index, readings, said);
  const CandidateReading& top = readings[0];

  if (complete.empty()) {
    const CandidateReading& shown = reading_that_places_most(readings);
    // a capability that gives the asked result, read among values it could not place, was set aside
    std::vector<const CandidateReading*> set_aside;
    for (const CandidateReading& r : readings)
      if (r.target && !r.unread_asked.empty() && gives_the_asked(model, index.words, r, shown)) set_aside.push_back(&r);
    for (const CandidateReading& r : further)
      if (gives_the_asked(model, index.words, r, shown)) set_aside.push_back(&r);
    if (asks_what_none_gives(readings, shown)) return not_answerable(model, index, shown, scores, set_aside);
    if (const CandidateReading* asking = asks_an_input_none_gives(model, readings))
      return not_answerable(model, index, *asking, scores);
    // a reading shown that reads no result in what the question asks, and lacks values too, is no
    // reading of the question: its capability's results are not what the words ask for. A text that
    // only states values asks nothing in words, and is shown as the capability they fit.
    if (asks && !shown.target && !shown.unread_asked.empty() && (!shown.needs.empty() || shown.unread != 0))
      return not_answerable(model, index, shown, scores, set_aside);
    const CandidateReading* answered = &shown;
    if (!shown.denied.empty()) {
      answered = closest_not_denied(readings);
      if (!answered) return denied_by_words(model, index, readings, shown, scores);
    }
    std::vector<std::string> others;
    for (const CandidateReading& r : readings)
      if (r.key != answered->key) others.push_back(r.key);
    return build_answer(model, *answered, "reader", alternatives_list(model, others));
  }

  const CandidateReading& best = *complete[0];
  const std::vector<const CandidateReading*> rivals =
      rival_readings(std::vector<const CandidateReading*>(complete.begin() + 1, complete.end()), best, model);
  if (!rivals.empty()) {
    std::vector<std::string> keys{best.key}, rival_keys;
    for (const CandidateReading* r : rivals) keys.push_back(r->key), rival_keys.push_back(r->key);
    json::Value response = build_answer(model, best, "reader", alternatives_list(model, rival_keys));
    make_ambiguous(response, "This question can be read by several capabilities (" + joined(keys, ", ") + "): choose one.");
    return response;
  }
  // The complete reading is answered even when an incomplete one scores far ahead of it (that one
  // lacks values the question does not give); the far-ahead one is named as the alternative.
  const float lifted = best.score * kFarAheadRatio;
  if (top.key == best.key || lifted > top.score) return build_answer(model, best, "reader", {});
  // ... but one far ahead that places every value and lacks none is the question's capability,
  // refused for what the question asks of it ("the twist of segment 2" of a stepped shaft): its
  // refusal is the answer, never another capability's result; not when the words deny it (ends
  // said that are not its member's)
  if (top.needs.empty() && top.unread == 0 && top.denied.empty()) return build_answer(model, top, "reader", alternatives_list(model, {best.key}));
  return build_answer(model, best, "reader", alternatives_list(model, {top.key}));
}

}  // namespace mk::ask
