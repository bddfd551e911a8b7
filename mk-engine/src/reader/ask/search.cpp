/*
 * Ranks a model's capabilities against a search text and writes the best hits as JSON. The start
 * of the text is split into words, the words become lists of weighted matches, and score_documents
 * scores the documents from them. Bonuses for title, key and name are added before the sort and
 * the cut to the limit, so a document they lift can still make the list. The same query is read
 * again afterwards: its weights price the title words and its matched words pick each hit's
 * snippet.
 */
#include "ask/search.h"

#include <algorithm>
#include <cmath>

#include "index/index_cache.h"
#include "json/writer.h"
#include "text/utf8.h"
#include "tokens/token.h"
#include "words/words.h"

namespace mk::ask {
namespace {

// Times the mean match weight of a document's title words: a search that spells the title ranks
// that document first among those sharing its words.
constexpr float kTitleMatchBonus = 3.0f;
// Added when the search is the document's key itself: asking for it by name brings it to the top.
constexpr float kKeyBonus = 10.0f;
// Added when the document's name holds the search text, once the text is this many characters
// long (fewer would be found inside too many names to tell anything).
constexpr float kNameBonus = 3.0f;
constexpr std::size_t kNameMatchChars = 3;

// White space at the end means the last word is finished. An empty text gives false and so counts
// as partial, but it has no word for that to apply to.
bool ends_in_white_space(std::string_view s) { return !s.empty() && text::is_white_space(text::last_code_point(s)); }

std::vector<std::string> search_words(std::string_view head) {
  std::vector<std::string> words;
  for (const Token& t : tokenize(head)) {
    if (t.kind != TokenKind::Word) continue;
    words.push_back(bare_lower(t));
    if (words.size() == kSearchWords) break;
  }
  return words;
}

// Builds one match list per word kept. A stop word is dropped unless it is the unfinished last
// word, which may be the start of a longer one. A hyphenated word is looked up whole and then by
// its pieces of at least two bytes, so "t-beam" adds "beam" but not "t".
Query build_query(const QuestionIndex& index, const std::vector<std::string>& words, bool partial) {
  Query query;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& w = words[i];
    const bool last = partial && i + 1 == words.size();
    if (is_stop_word(w) && !last) continue;
    query.push_back(expand_word(index.vocabulary, fold_word(w), last));
    if (w.find('-') == std::string::npos) continue;
    for (std::string_view piece : pieces_of(w, '-'))
      if (piece.size() >= 2) query.push_back(expand_word(index.vocabulary, fold_word(piece), false));
  }
  return query;
}

// The best weight each word is matched with anywhere in the query.
float best_weight(const Query& query, std::string_view word) {
  float best = 0.0f;
  for (const auto& matches : query)
    for (const TermMatch& m : matches)
      if (m.word == word) best = std::max(best, m.weight);
  return best;
}

// Expects `q` trimmed and in lower case, since it is compared with lower-cased keys and names. The
// title bonus is an average over the title's words: three words matched with weights 1, 1 and 0
// add 2 * 3 / 3 = 2. A key match and a name match never add up.
void add_bonuses(const QuestionIndex& index, const Query& query, std::string_view q, std::vector<DocScore>& hits) {
  std::string q_key(q);
  // Lets a key be typed with spaces: "simple beam" equals the key "simple_beam".
  std::replace(q_key.begin(), q_key.end(), ' ', '_');
  const bool long_enough = text::count_chars(q) >= kNameMatchChars;
  for (DocScore& hit : hits) {
    const IndexDoc& d = index.docs[hit.doc];
    const TitleWords& t = index.title_words[hit.doc];
    if (!t.words.empty()) {
      float sum = 0.0f;
      for (const std::string& w : t.words) sum += best_weight(query, w);
      hit.score = hit.score + (sum * kTitleMatchBonus) / static_cast<float>(t.words.size());
    }
    if (q.empty()) continue;
    if (text::to_lower(d.key) == q_key) hit.score = hit.score + kKeyBonus;
    else if (long_enough && text::to_lower(d.name).find(q) != std::string::npos) hit.score = hit.score + kNameBonus;
  }
}

// Shows the first sentence that holds a matched word, or the summary when there is none.
std::string snippet(const IndexDoc& d, const WordSet& matched) {
  const std::string* source = &d.summary;
  if (!matched.empty()) {
    // The shorter length bounds the loop, so neither list is read past its end.
    const std::size_t n = std::min(d.sentences.size(), d.sentence_words.size());
    for (std::size_t i = 0; i < n; ++i) {
      const std::vector<std::string>& words = d.sentence_words[i];
      if (std::any_of(words.begin(), words.end(), [&](const std::string& w) { return matched.contains(w); })) {
        source = &d.sentences[i];
        break;
      }
    }
  }
  const std::string_view cut = text::first_chars(*source, kSnippetChars);
  std::string out(cut);
  // Both sizes are in bytes, so a smaller cut means text was left out. The ellipsis comes on top
  // of kSnippetChars.
  if (cut.size() < source->size()) out += "\u2026";
  return out;
}

void write_hit(std::string& out, const IndexDoc& d, float score, const WordSet& matched) {
  out += '{';
  json::write_text_member(out, "key", d.key, true);
  json::write_text_member(out, "name", d.name);
  json::write_text_member(out, "kind", d.kind);
  json::write_text_member(out, "topic", d.topic);
  json::write_key(out, "score");
  json::write_double(out, rounded_search_score(score));
  json::write_text_member(out, "snippet", snippet(d, matched));
  out += '}';
}

}  // namespace

// For example 0.0625 becomes 62.5, then 63, and is written as 0.063. Sorting uses the unrounded
// scores, so hits written with equal scores may still differ in rank.
double rounded_search_score(float score) { return std::round(static_cast<double>(score) * 1000.0) / 1000.0; }

void sort_search_hits(const QuestionIndex& index, std::vector<DocScore>& hits) { sort_doc_scores(index, hits); }

std::string search_index(const QuestionIndex& index, std::string_view text, std::size_t limit) {
  const std::string_view head = text::first_chars(text, kSearchChars);
  const bool partial = !ends_in_white_space(head);
  const Query query = build_query(index, search_words(head), partial);
  const std::string q = text::to_lower(text::trim(head));
  std::vector<DocScore> hits = score_documents(index, query);
  add_bonuses(index, query, q, hits);
  sort_search_hits(index, hits);
  if (hits.size() > limit) hits.resize(limit);
  // Gathered from the match lists, not from the typed words, so a snippet can be chosen for a word
  // the query was expanded to.
  WordSet matched;
  for (const auto& matches : query)
    for (const TermMatch& m : matches) matched.insert(m.word);
  std::string out;
  json::write_array(out, hits, [&](const DocScore& h) { write_hit(out, index.docs[h.doc], h.score, matched); });
  return out;
}

std::string find_capabilities(const Model& model, std::string_view text, std::size_t limit) {
  const SharedIndex index = question_index(model);
  return search_index(*index, text, limit);
}

}  // namespace mk::ask
