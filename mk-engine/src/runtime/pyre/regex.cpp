/*
 * Carries out regular expressions on runtime values. Compiled patterns are cached per thread, and
 * each holds several compiled forms among which matching picks by mode and start offset. The
 * engine's spans become Match values that keep byte offsets together with the searched text, while
 * split and sub first collect all matches and then assemble their result. Character positions are
 * converted to bytes on the way in, and back only when start, end or span is asked for.
 */
#include "pyre/regex.h"

#include <string>
#include <unordered_map>

#include "py/text.h"
#include "pyre/compile.h"
#include "pyre/positions.h"
#include "pyre/replace.h"

namespace py {

namespace {

// The flags belong to the key because the same text compiles differently under other flags.
struct CacheKey {
  std::string text;
  int64_t flags;
  bool operator==(const CacheKey&) const = default;
};

struct CacheKeyHash {
  size_t operator()(const CacheKey& k) const noexcept {
    // The multiplier spreads small flag values over the high bits before they are mixed with the
    // text's hash; equal hashes are still told apart by operator==.
    return std::hash<std::string>()(k.text) ^ (std::hash<int64_t>()(k.flags) * 0x9e3779b97f4a7c15ull);
  }
};

// This thread's compiled patterns; entries stay for the life of the thread.
std::unordered_map<CacheKey, Value, CacheKeyHash>& pattern_cache() {
  thread_local std::unordered_map<CacheKey, Value, CacheKeyHash> cache;
  return cache;
}

PyError engine_error(const std::string& message) { return other_error("re.error: " + message); }

const PatternData& pattern_of(const Value& v) { return v.payload<PatternData>(); }
const MatchData& match_of(const Value& v) { return v.payload<MatchData>(); }

// Turns the kUnset marker into an absent optional and keeps the order, so an index is still the
// group number.
std::vector<MatchData::Span> match_spans(const pyre::Spans& spans) {
  std::vector<MatchData::Span> out;
  out.reserve(spans.size());
  for (const auto& s : spans) {
    if (s.took_part())
      out.emplace_back(std::make_pair(s.start, s.end));
    else
      out.emplace_back(std::nullopt);
  }
  return out;
}

// The text goes into the match because the spans are only offsets into it.
Value new_match(const PatternData& p, const pyre::Spans& spans, const Value& text) {
  return Value::adopt(Kind::Match, new MatchData(match_spans(spans), p.forms.named_groups, text));
}

PyResult group_value_of(const MatchData& m, const Value& selector) {
  MK_TRY(g, match_group_index(m, selector));
  return match_group_value(m, g);
}

// No selector means the whole match, one gives that group's bare value, and several give a tuple
// in the order asked, where one bad selector fails the whole call.
PyResult match_group(const MatchData& m, std::span<const Value> args) {
  if (args.empty()) return match_group_value(m, 0);
  if (args.size() == 1) return group_value_of(m, args[0]);
  std::vector<Value> values;
  values.reserve(args.size());
  for (const Value& a : args) {
    MK_TRY(v, group_value_of(m, a));
    values.push_back(std::move(v));
  }
  return new_tuple(std::move(values));
}

PyResult match_groups(const MatchData& m, std::span<const Value> args) {
  Value fallback = args.empty() ? Value() : args[0];
  std::vector<Value> values;
  values.reserve(m.spans.size());
  // Starts at 1 to leave out the whole match, so a pattern without capture groups gives an empty
  // tuple.
  for (size_t g = 1; g < m.spans.size(); ++g)
    values.push_back(m.spans[g] ? match_group_value(m, g) : fallback);
  return new_tuple(std::move(values));
}

// Arguments after the first are ignored. The index is checked here, which lets match_start and
// match_end use it directly.
Result<size_t> selected_group(const MatchData& m, std::span<const Value> args) {
  if (args.empty()) return size_t(0);
  return match_group_index(m, args[0]);
}

}  // namespace

PyResult re_compile(std::string_view text, int64_t flags) {
  auto& cache = pattern_cache();
  CacheKey key{std::string(text), flags};
  if (auto hit = cache.find(key); hit != cache.end()) return hit->second;
  auto compiled = pyre::compile_forms(text, flags);
  // Failures return before the cache is filled, so a refused pattern is compiled again on each
  // call.
  if (auto* err = std::get_if<pyre::CompileError>(&compiled)) {
    if (err->kind == pyre::CompileError::BadFlags) return unsupported_error(err->message);
    return other_error(err->message);
  }
  auto* data = new PatternData(std::string(text), flags, std::get<pyre::CompiledForms>(std::move(compiled)));
  Value pattern = Value::adopt(Kind::Pattern, data);
  cache.emplace(std::move(key), pattern);
  return pattern;
}

PyResult pattern_match_at(const Value& pattern, const Value& text, int64_t pos, MatchMode mode) {
  const PatternData& p = pattern_of(pattern);
  std::string_view s = text.str();
  // With a two-byte first character, position 1 becomes byte 2. The engine still receives the
  // whole text, so a lookbehind can see what precedes this offset.
  size_t from = pyre::byte_offset_of(s, pos);
  const pyre::Regex* form = &p.forms.search;
  // The match and full forms serve only a start at 0. From a later offset, Match uses the search
  // form and Full the end form, and the start is checked after the search.
  if (from == 0) {
    if (mode == MatchMode::Match) form = &p.forms.match;
    if (mode == MatchMode::Full) form = &p.forms.full;
  } else if (mode == MatchMode::Full) {
    form = &p.forms.end;
  }
  auto found = form->search(s, from);
  if (auto* err = std::get_if<pyre::EngineError>(&found)) return engine_error(err->message);
  auto* spans = std::get_if<pyre::Spans>(&found);
  if (!spans) return Value();
  // The engine reports the leftmost match, so a later start means that none begins at from: "b" on
  // "aab" from 1 is found at 2 and gives None.
  if (from > 0 && mode != MatchMode::Search && (*spans)[0].start != from) return Value();
  return new_match(p, *spans, text);
}

Result<std::vector<pyre::Spans>> re_find_all(const Value& pattern, std::string_view text) {
  auto all = pattern_of(pattern).forms.search.find_all(text);
  if (auto* err = std::get_if<pyre::EngineError>(&all)) return engine_error(err->message);
  return std::get<std::vector<pyre::Spans>>(std::move(all));
}

PyResult pattern_split(const Value& pattern, const Value& text, int64_t maxsplit) {
  std::string_view s = text.str();
  // All matches are collected first, even when maxsplit uses only a few of them.
  MK_TRY(matches, re_find_all(pattern, s));
  std::vector<Value> items;
  for (const auto& piece : pyre::split_pieces(s, matches, maxsplit))
    items.push_back(piece ? new_str(*piece) : Value());
  return new_list(std::move(items));
}

PyResult pattern_sub(const Value& pattern, const Value& repl, const Value& text) {
  const PatternData& p = pattern_of(pattern);
  std::string_view s = text.str();
  MK_TRY(matches, re_find_all(pattern, s));
  // The replacement is not looked at in this case, so one of a wrong type is an error only when
  // something matched.
  if (matches.empty()) return new_str(s);
  std::string out;
  size_t last = 0;
  for (const auto& m : matches) {
    // Copies the text between the previous match and this one: replacing "b" in "abc" by "X"
    // appends "a", then "X", and the tail "c" after the loop.
    out.append(s.substr(last, m[0].start - last));
    if (repl.is_str()) {
      if (auto err = pyre::append_template(out, repl.str(), s, m, p.forms.named_groups)) return engine_error(*err);
    } else if (repl.is_function()) {
      // The matches were all found before the first call, so the function's result cannot
      // influence where later ones lie. An error from it ends the substitution.
      Value arg = new_match(p, m, text);
      MK_TRY(r, repl.function().call(std::span<const Value>(&arg, 1)));
      append_str(out, r);
    } else {
      return type_error("repl must be a str or a function");
    }
    last = m[0].end;
  }
  out.append(s.substr(last));
  return new_str(std::move(out));
}

// The group must be a valid index into the spans. Characters are counted from the start of the
// text, so the cost grows with the offset.
int64_t match_start(const MatchData& m, size_t group) {
  const auto& span = m.spans[group];
  return span ? int64_t(pyre::chars_before(m.subject.str(), span->first)) : -1;
}

int64_t match_end(const MatchData& m, size_t group) {
  const auto& span = m.spans[group];
  return span ? int64_t(pyre::chars_before(m.subject.str(), span->second)) : -1;
}

PyResult match_method(const Value& match, std::string_view name, std::span<const Value> args) {
  const MatchData& m = match_of(match);
  switch (name.size()) {
    case 3:
      if (name == "end") {
        MK_TRY(g, selected_group(m, args));
        return match_end(m, g);
      }
      break;
    case 4:
      if (name == "span") {
        MK_TRY(g, selected_group(m, args));
        // A group that took no part gives (-1, -1).
        return new_tuple({Value(match_start(m, g)), Value(match_end(m, g))});
      }
      break;
    case 5:
      if (name == "group") return match_group(m, args);
      if (name == "start") {
        MK_TRY(g, selected_group(m, args));
        return match_start(m, g);
      }
      break;
    case 6:
      if (name == "groups") return match_groups(m, args);
      break;
  }
  return unsupported_error("Match." + std::string(name));
}

}  // namespace py
