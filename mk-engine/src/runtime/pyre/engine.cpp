// Wraps PCRE2: compiles a pattern into a code object that copies of a Regex share, runs a single
// search or a walk over all matches, and turns the library's offset vector into Spans of byte
// offsets. Both kinds of search allocate match data for the call and borrow a match context kept
// per thread. PCRE2 failures come back as EngineError with the library's own message, while no
// match is a separate outcome. The code unit width has to be defined before pcre2.h is included,
// because the header maps its generic names to the 8-bit functions by it.
#define PCRE2_CODE_UNIT_WIDTH 8
#include "pyre/engine.h"

#include <pcre2.h>

#include <algorithm>

namespace pyre {

namespace {

// Python's str patterns are Unicode-aware; "^" in multi-line mode also matches after a
// final line break; "\C" could split a character and is refused.
constexpr uint32_t kCompileOptions = PCRE2_UTF | PCRE2_UCP | PCRE2_ALT_CIRCUMFLEX | PCRE2_NEVER_BACKSLASH_C;

// Bounds on one match attempt, so that a pattern that backtracks without end fails with
// the engine's limit error instead of hanging the computation.
constexpr uint32_t kMatchLimit = 10'000'000;
constexpr uint32_t kDepthLimit = 1'000'000;
constexpr uint32_t kHeapLimitKiB = 64 * 1024;

std::string error_text(int code) {
  PCRE2_UCHAR buf[256];
  int n = pcre2_get_error_message(code, buf, sizeof buf);
  // A negative result means an unknown code or a message cut short by the buffer; the bare number
  // is reported then.
  if (n < 0) return "error " + std::to_string(code);
  return std::string(reinterpret_cast<const char*>(buf), size_t(n));
}

uint32_t anchor_options(Anchor a) {
  switch (a) {
    case Anchor::Start: return PCRE2_ANCHORED;
    // With the end anchor the engine backtracks until a match reaches the end of the text, so
    // "a|ab" on "ab" matches "ab" instead of stopping at "a".
    case Anchor::StartAndEnd: return PCRE2_ANCHORED | PCRE2_ENDANCHORED;
    case Anchor::End: return PCRE2_ENDANCHORED;
    case Anchor::None: break;
  }
  return 0;
}

struct CompileContext {
  pcre2_compile_context* ctx = pcre2_compile_context_create(nullptr);
  // Fixes the line break to "\n" alone, so that ".", "^" and "$" do not depend on how the library
  // was built.
  CompileContext() { pcre2_set_newline(ctx, PCRE2_NEWLINE_LF); }
  ~CompileContext() { pcre2_compile_context_free(ctx); }
};

struct MatchContext {
  pcre2_match_context* ctx = pcre2_match_context_create(nullptr);
  MatchContext() {
    pcre2_set_match_limit(ctx, kMatchLimit);
    pcre2_set_depth_limit(ctx, kDepthLimit);
    pcre2_set_heap_limit(ctx, kHeapLimitKiB);
  }
  ~MatchContext() { pcre2_match_context_free(ctx); }
};

pcre2_compile_context* compile_context() {
  // Created on a thread's first use and freed when the thread ends, so no lock is needed.
  thread_local CompileContext c;
  return c.ctx;
}

pcre2_match_context* match_context() {
  thread_local MatchContext c;
  return c.ctx;
}

struct MatchData {
  pcre2_match_data* md;
  // Sized from the pattern, so the offset vector has a pair for each capture group and for the
  // whole match.
  explicit MatchData(const pcre2_code* code) : md(pcre2_match_data_create_from_pattern(code, nullptr)) {}
  ~MatchData() { pcre2_match_data_free(md); }
  // A copy would free the same block twice.
  MatchData(const MatchData&) = delete;
  MatchData& operator=(const MatchData&) = delete;
};

Spans spans_of(pcre2_match_data* md, uint32_t groups) {
  const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(md);
  uint32_t pairs = pcre2_get_ovector_count(md);
  Spans spans(groups + 1);
  // PCRE2 marks a group that took no part with PCRE2_UNSET, and its entry here keeps the default
  // kUnset. The result has groups + 1 entries in either case, so callers may index it by group
  // number.
  for (uint32_t g = 0; g <= groups && g < pairs; ++g) {
    if (ov[2 * g] == PCRE2_UNSET) continue;
    spans[g] = {ov[2 * g], ov[2 * g + 1]};
  }
  return spans;
}

// The offset just past the character that begins at `pos`.
size_t next_char(std::string_view text, size_t pos) {
  // Steps over the lead byte, then over continuation bytes (10xxxxxx): from 0 in a text that
  // begins with a two-byte character the answer is 2.
  ++pos;
  while (pos < text.size() && (static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80) ++pos;
  return pos;
}

}  // namespace

// Defined here so that the header needs no PCRE2 types; the compiled code is freed with the last
// Regex that shares it.
struct Regex::Code {
  pcre2_code* code;
  explicit Code(pcre2_code* c) : code(c) {}
  ~Code() { pcre2_code_free(code); }
};

std::variant<Regex, EngineError> Regex::compile(std::string_view pattern, Anchor anchor) {
  int code = 0;
  PCRE2_SIZE offset = 0;
  pcre2_code* re = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                                 kCompileOptions | anchor_options(anchor), &code, &offset, compile_context());
  if (!re) return EngineError{error_text(code)};
  uint32_t groups = 0;
  pcre2_pattern_info(re, PCRE2_INFO_CAPTURECOUNT, &groups);
  return Regex(std::make_shared<Code>(re), groups);
}

NamedGroups Regex::named_groups() const {
  uint32_t count = 0, entry_size = 0;
  PCRE2_SPTR table = nullptr;
  pcre2_pattern_info(code_->code, PCRE2_INFO_NAMECOUNT, &count);
  pcre2_pattern_info(code_->code, PCRE2_INFO_NAMEENTRYSIZE, &entry_size);
  pcre2_pattern_info(code_->code, PCRE2_INFO_NAMETABLE, &table);
  NamedGroups out;
  for (uint32_t i = 0; i < count; ++i) {
    PCRE2_SPTR entry = table + size_t(i) * entry_size;
    // An entry is the group number in two bytes, high byte first, then the zero-terminated name:
    // bytes 1 and 2 mean group 258.
    size_t index = (size_t(entry[0]) << 8) | entry[1];
    out.emplace_back(std::string(reinterpret_cast<const char*>(entry + 2)), index);
  }
  // The table is ordered by name, so group order has to be restored.
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
  return out;
}

SearchResult Regex::search(std::string_view text, size_t from) const {
  MatchData data(code_->code);
  int rc = pcre2_match(code_->code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), from, 0, data.md,
                       match_context());
  // PCRE2_ERROR_NOMATCH is itself negative, so it must be tested before the general error check.
  if (rc == PCRE2_ERROR_NOMATCH) return std::monostate{};
  if (rc < 0) return EngineError{error_text(rc)};
  return spans_of(data.md, groups_);
}

std::variant<std::vector<Spans>, EngineError> Regex::find_all(std::string_view text) const {
  MatchData data(code_->code);
  std::vector<Spans> found;
  auto subject = reinterpret_cast<PCRE2_SPTR>(text.data());
  size_t pos = 0;
  uint32_t retry = 0;        // after an empty match: a non-empty match at the same offset
  uint32_t utf_checked = 0;  // the text is checked once, on the first call
  // For "a*" on "ba" the walk finds the empty match at 0, fails the retry there, steps to 1, finds
  // 1..2, then the empty match at 2, and stops when the retry at the end fails.
  for (;;) {
    int rc = pcre2_match(code_->code, subject, text.size(), pos, retry | utf_checked, data.md, match_context());
    // Later calls may skip the check because the text is unchanged and pos stays on a character
    // boundary.
    utf_checked = PCRE2_NO_UTF_CHECK;
    if (rc == PCRE2_ERROR_NOMATCH) {
      if (retry == 0 || pos >= text.size()) break;
      pos = next_char(text, pos);
      retry = 0;
      continue;
    }
    if (rc < 0) return EngineError{error_text(rc)};
    found.push_back(spans_of(data.md, groups_));
    const GroupSpan& whole = found.back()[0];
    size_t end = std::max(whole.start, whole.end);
    // Searching again from an empty match without these options would find the same one forever.
    retry = whole.end == whole.start ? (PCRE2_NOTEMPTY_ATSTART | PCRE2_ANCHORED) : 0;
    pos = end;
  }
  return found;
}

}  // namespace pyre
