#include "placement/member_ends.h"

#include <algorithm>
#include <array>

#include "placement/fit_stage.h"
#include "words/reader_english.h"
#include "words/reader_words.h"

namespace mk::ask {

int end_condition(const EndWords& e, std::string_view w) {
  const auto it = e.conditions.find(w);
  return it == e.conditions.end() ? 0 : it->second;
}

namespace {

bool names_an_end(const EndWords& e, std::string_view w) { return e.nouns.contains(w) || in_word_list(w, OTHER_END_WORDS); }

// "a pinned-end strut": a condition and an end noun before the member the two describe; not "one
// fixed end", "the pinned end of the strut" nor "the fixed-end moment".
bool describes_the_member(const EndWords& e, const std::vector<std::string>& w, std::size_t i) {
  if (i + 2 >= w.size() || !e.before_member.contains(w[i + 1]) || !e.described_members.contains(w[i + 2])) return false;
  return i == 0 || !in_word_list(w[i - 1], OTHER_END_WORDS);
}

// The most words looked back from such a verb for the member it is said of.
constexpr std::size_t kMemberWordsBefore = 5;

// "a 2 m column, pinned-end", "a strut of length 2.5 m is pinned-end": a condition and an end noun
// said after the member they describe, right after its noun or after "is", hold at both ends.
bool describes_the_member_before(const EndWords& e, const std::vector<std::string>& w, std::size_t i) {
  if (i == 0 || i + 1 >= w.size() || !e.before_member.contains(w[i + 1])) return false;
  if (e.described_members.contains(w[i - 1])) return true;
  if (!in_word_list(w[i - 1], LINKING_VERBS)) return false;
  for (std::size_t k = i - 1; k > 0 && i - k <= kMemberWordsBefore; --k) {
    if (e.described_members.contains(w[k - 1])) return true;
    if (names_an_end(e, w[k - 1]) || end_condition(e, w[k - 1]) != 0) return false;
  }
  return false;
}

// Words that may follow a point's letter, where an article's noun would stand.
constexpr std::array<std::string_view, 6> LABEL_FOLLOWERS = {"and", "or", "with", "but", "while", "carries"};

constexpr std::size_t kEndWordsAfter = 4;
constexpr std::size_t kEndWordsBefore = 5;

// "fixed at A", "simply supported at B", "pinned at A and B": the ends named by their letters
// within a few words after the condition word at `i`, 1 or 2; 0 when none are. An "a" that a noun
// follows is an article ("fixed at a wall").
std::size_t ends_labelled_after(const EndWords& e, const std::vector<std::string>& w, std::size_t i) {
  constexpr std::size_t kLabelWordsAfter = 3;
  const auto letter = [&](std::size_t k) { return k < w.size() && w[k].size() == 1 && w[k][0] >= 'a' && w[k][0] <= 'z'; };
  for (std::size_t k = i + 1; k + 1 < w.size() && k <= i + kLabelWordsAfter; ++k) {
    if (w[k] != "at" || !letter(k + 1)) continue;
    const std::size_t next = k + 2;
    if (next + 1 < w.size() && w[next] == "and" && letter(next + 1)) return 2;
    if (w[k + 1] != "a" || next == w.size() || in_word_list(w[next], LABEL_FOLLOWERS) ||
        end_condition(e, w[next]) != 0)
      return 1;
    return 0;
  }
  return 0;
}

// How many ends the condition word at `i` is said of: 2 for "pinned at both ends", "both ends
// fixed", "pin-ended" or "fixed ends"; 1 for "fixed at the base", "free at the other" or a
// condition written beside another ("fixed-free", "fixed-fixed"); else 0.
std::size_t ends_said(const EndWords& e, const std::vector<std::string>& w, std::size_t i) {
  if (i + 1 < w.size() && e.both_after.contains(w[i + 1])) return 2;
  if (const std::size_t labelled = ends_labelled_after(e, w, i)) return labelled;
  if (describes_the_member(e, w, i) || describes_the_member_before(e, w, i)) return 2;
  if ((i > 0 && end_condition(e, w[i - 1]) != 0) || (i + 1 < w.size() && end_condition(e, w[i + 1]) != 0)) return 1;
  const std::size_t from = i >= kEndWordsBefore ? i - kEndWordsBefore : 0;
  const std::size_t to = std::min(w.size(), i + 1 + kEndWordsAfter);
  for (std::size_t k = from; k + 1 < to; ++k)
    if (k != i && in_word_list(w[k], BOTH_WORDS) && e.both_noun.contains(w[k + 1])) return 2;
  for (std::size_t k = from; k < to; ++k)
    if (k != i && names_an_end(e, w[k])) return 1;
  return 0;
}

EndPair ordered(EndPair ends) { return ends.first <= ends.second ? ends : EndPair{ends.second, ends.first}; }

// The conditions the words say the member's ends are held in, one entry per end: "fixed at both
// ends", "the fixed ends" and "fixed-fixed" say fixed twice, however often the words repeat it;
// "fixed at the base, free at the top" say fixed and free.
std::vector<int> conditions_said(const EndWords& e, const std::vector<std::string>& w) {
  std::vector<std::pair<int, std::size_t>> ends;  // a condition and the ends it is said of, at most 2
  for (std::size_t i = 0; i < w.size(); ++i) {
    const int c = end_condition(e, w[i]);
    // "pinned at midspan": a condition said at a point inside the span holds no end
    const bool inside = i + 2 < w.size() && w[i + 1] == "at" &&
                        (e.inner_points.contains(w[i + 2]) || (i + 3 < w.size() && e.inner_points.contains(w[i + 3])));
    std::size_t n = c == 0 || inside ? 0 : ends_said(e, w, i);
    // "built in at the left end": the ends may be said past the particle
    if (c != 0 && n == 0 && i + 1 < w.size() && w[i + 1] == END_CONDITION_PARTICLE) n = ends_said(e, w, i + 1);
    if (n == 0) continue;
    if (i + 1 < w.size() && w[i + 1] == w[i]) n = 2;
    auto it = std::find_if(ends.begin(), ends.end(), [&](const auto& end) { return end.first == c; });
    if (it == ends.end())
      ends.emplace_back(c, n);
    else
      it->second = std::max(it->second, n);
  }
  std::vector<int> said;
  for (const auto& [c, n] : ends) said.insert(said.end(), n, c);
  return said;
}

// The pairs of conditions the members and named pairs the words name say ("a cantilever",
// "simply supported"), a longer name before the names in it: "a propped cantilever" is no
// cantilever, "a cantilever propped at its end" names both.
std::vector<EndPair> named_pairs(const EndWords& e, const std::vector<std::string>& w) {
  std::vector<EndPair> out;
  std::vector<bool> taken(w.size(), false);
  for (const auto& [words, ends] : e.names)
    for (std::size_t s = 0; !words.empty() && s + words.size() <= w.size(); ++s) {
      const auto at = w.begin() + static_cast<std::ptrdiff_t>(s);
      const auto taken_at = taken.begin() + static_cast<std::ptrdiff_t>(s);
      const auto taken_end = taken_at + static_cast<std::ptrdiff_t>(words.size());
      if (!std::equal(words.begin(), words.end(), at) || std::find(taken_at, taken_end, true) != taken_end) continue;
      out.push_back(ordered(ends));
      std::fill(taken_at, taken_end, true);
    }
  return out;
}

// "a bar fixed at one end": a condition said of one end alone, and no word of the other end, is the
// member the model names by that condition paired with another ("cantilever": fixed and free).
std::optional<EndPair> held_at_one_end(const EndWords& e, const std::vector<std::string>& w, int said) {
  bool one_end = false;
  for (std::size_t i = 0; i < w.size(); ++i) {
    if (w[i] != ONE_END_WORD && in_word_list(w[i], OTHER_END_WORDS)) return std::nullopt;  // "the other end"
    one_end = one_end || (w[i] == ONE_END_WORD && i + 1 < w.size() && e.nouns.contains(w[i + 1]));
  }
  if (!one_end) return std::nullopt;
  std::optional<EndPair> pair;
  for (const auto& [name, ends] : e.members)
    if ((ends.first == said) != (ends.second == said)) {
      if (pair && *pair != ordered(ends)) return std::nullopt;
      pair = ordered(ends);
    }
  return pair;
}

// "fixed at one end and tied down at the other": one end's condition said, and the other end named
// ("the other") with none this reader knows.
bool other_end_unread(const EndWords& e, const std::vector<std::string>& w) {
  if (conditions_said(e, w).size() != 1 || !named_pairs(e, w).empty()) return false;
  return std::ranges::any_of(w, [](const std::string& word) {
    return word != ONE_END_WORD && in_word_list(word, OTHER_END_WORDS);
  });
}

}  // namespace

std::optional<EndPair> member_ends(const EndWords& e, const std::vector<std::string>& words) {
  std::vector<int> said = conditions_said(e, words);
  // "a cantilever ... but the free end now rests on a roller": an end said free and then held is held
  if (said.size() == 3 && std::ranges::count(said, e.unheld) == 1) std::erase(said, e.unheld);
  if (said.size() == 2) return ordered({said[0], said[1]});
  if (said.size() > 2) return std::nullopt;
  // Neither end or one end said: the one member the words name, if it has that end.
  std::optional<EndPair> named;
  for (const EndPair& pair : named_pairs(e, words)) {
    if (named && *named != pair) return std::nullopt;
    named = pair;
  }
  if (named && !said.empty() && named->first != said[0] && named->second != said[0]) return std::nullopt;
  if (!named && said.size() == 1) return held_at_one_end(e, words, said[0]);
  return named;
}

std::optional<EndPair> choice_ends(const EndWords& e, std::string_view choice) {
  const std::vector<std::string> parts = phrase_words(choice);
  std::string named;
  for (const std::string& part : parts) named += (named.empty() ? "" : " ") + part;
  if (const auto member = e.members.find(named); member != e.members.end()) return ordered(member->second);
  if (const auto other = e.choices.find(named); other != e.choices.end()) return ordered(other->second);
  if (parts.size() != 2) return std::nullopt;
  const int a = end_condition(e, parts[0]), b = end_condition(e, parts[1]);
  if (a == 0 || b == 0) return std::nullopt;
  return ordered({a, b});
}

bool names_other_ends(const EndWords& e, const std::optional<EndPair>& said, std::string_view choice) {
  if (!said) return false;
  const std::optional<EndPair> own = choice_ends(e, choice);
  return own && *own != *said;
}

std::string ends_text(const EndWords& e, const EndPair& ends) {
  const auto name = [&](int c) {
    return c >= 1 && static_cast<std::size_t>(c) <= e.condition_names.size() ? e.condition_names[c - 1] : std::string();
  };
  return name(ends.first) + "-" + name(ends.second);
}

// The ends a capability's name gives ("Propped cantilever"), else those one input's meaning says
// its member is held in ("length (pinned ends)"); none when an input chooses them.
std::optional<EndPair> ends_named(const EndWords& e, const Procedure& p) {
  for (const InputSpec& in : p.inputs)
    for (const std::string& choice : in.choices)
      if (choice_ends(e, choice)) return std::nullopt;
  if (const auto named = member_ends(e, phrase_words(p.name))) return named;
  for (const InputSpec& in : p.inputs)
    if (const auto held = member_ends(e, phrase_words(in.meaning))) return held;
  return std::nullopt;
}

namespace {

bool chooses_ends(const EndWords& e, const Procedure& p) {
  return std::ranges::any_of(p.inputs, [&](const InputSpec& in) {
    return std::ranges::any_of(in.choices, [&](const std::string& c) { return choice_ends(e, c).has_value(); });
  });
}

// "a stepped shaft fixed at both ends" of a capability that names no ends: where another of its
// topic's capabilities names the ends said ("Shaft fixed at both ends ..."), the member is that one's.
void check_ends_of_a_sibling(FitState& s, const EndPair& said) {
  const EndWords& e = s.subject.index.words.ends;
  const Procedure& own = s.subject.procedure;
  if (chooses_ends(e, own)) return;
  for (const Procedure& other : s.subject.model.procedures) {
    if (other.key == own.key || !holds_member_of_group(s.subject.index, other, said, own.topic)) continue;
    s.reading.problems.push_back("the question holds the member's ends " + ends_text(e, said) + ", which is " +
                                 other.name + ", not this capability");
    s.reading.denied.push_back(s.reading.problems.back());
    return;
  }
}

// "A cantilever bracket ..." of the critical speed of a shaft on simple bearings: a capability that
// names no ends and takes none as a choice may assume them ("simply supported uniform massless
// shaft"); a member the question leaves free at one end is not one it assumes held at both.
void check_assumed_ends(FitState& s, const EndPair& said) {
  const EndWords& e = s.subject.index.words.ends;
  const Procedure& own = s.subject.procedure;
  const bool one_end_free = e.unheld != 0 && (said.first == e.unheld || said.second == e.unheld);
  if (!one_end_free || chooses_ends(e, own)) return;
  for (const std::string& assumption : own.assumptions) {
    const std::optional<EndPair> assumed = member_ends(e, phrase_words(assumption));
    if (!assumed || assumed->first == e.unheld || assumed->second == e.unheld) continue;
    s.reading.problems.push_back("the question holds the member's ends " + ends_text(e, said) +
                                 ", and this capability assumes " + ends_text(e, *assumed) + " ('" + assumption + "')");
    s.reading.denied.push_back(s.reading.problems.back());
    return;
  }
}

}  // namespace

void check_member_ends(FitState& s, const std::optional<EndPair>& said, const std::vector<std::string>& words) {
  const std::optional<EndPair> named = s.subject.index.ends_of(s.subject.procedure.key);
  if (!named) {
    if (!said) return;
    const std::size_t denied = s.reading.denied.size();
    check_ends_of_a_sibling(s, *said);
    if (s.reading.denied.size() == denied) check_assumed_ends(s, *said);
    return;
  }
  const EndWords& e = s.subject.index.words.ends;
  const EndPair& own = *named;
  if (!said && other_end_unread(e, words)) {
    s.reading.problems.push_back("the question says how one end of the member is held, and not in words this "
                                 "reader knows how the other is");
    s.reading.denied.push_back(s.reading.problems.back());
    return;
  }
  if (!said || *said == own) return;
  s.reading.problems.push_back("the question holds the member's ends " + ends_text(e, *said) + ", and this capability's are " +
                               ends_text(e, own));
  s.reading.denied.push_back(s.reading.problems.back());
}

std::string_view topic_group(std::string_view topic) { return topic.substr(0, topic.find(" / ")); }

bool holds_member_of_group(const QuestionIndex& index, const Procedure& p, const EndPair& ends, std::string_view topic) {
  return index.ends_of(p.key) == ends && topic_group(p.topic) == topic_group(topic);
}

}  // namespace mk::ask
