#include "pyre/compile.h"

#include <optional>

#include "pyre/translate.h"

namespace pyre {

namespace {

CompileError syntax_error(std::string message) { return {CompileError::Syntax, "re.error: " + message}; }

}  // namespace

std::variant<CompiledForms, CompileError> compile_forms(std::string_view text, int64_t flags) {
  if (flags & ~kKnownFlags) return CompileError{CompileError::BadFlags, "re flags " + std::to_string(flags)};
  auto translated = translate_pattern(text, (flags & kMultiLine) != 0);
  if (auto* err = std::get_if<TranslateError>(&translated)) return syntax_error(err->message);
  // The anchored forms are the search form held in place by the engine rather than
  // wrapped in "\A(?:...)\z", so a verbose pattern's trailing comment cannot swallow
  // the wrapper's closing parenthesis.
  const std::string source = flags_prefix(flags) + std::get<std::string>(translated);
  std::optional<Regex> forms[4];
  const Anchor anchors[4] = {Anchor::None, Anchor::Start, Anchor::StartAndEnd, Anchor::End};
  for (int i = 0; i < 4; ++i) {
    auto compiled = Regex::compile(source, anchors[i]);
    if (auto* err = std::get_if<EngineError>(&compiled)) return syntax_error(err->message);
    forms[i].emplace(std::get<Regex>(std::move(compiled)));
  }
  CompiledForms out{*forms[0], *forms[1], *forms[2], *forms[3], forms[0]->named_groups(), forms[0]->group_count()};
  return out;
}

}  // namespace pyre
