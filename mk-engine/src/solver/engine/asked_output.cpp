/*
 * Compares the output a request asks for with what the procedure declares and what it computed,
 * and words the refusal when the two do not meet. unknown_target needs only the declarations,
 * while asked_output_needs_input also needs the computed outputs and the given arguments. The
 * second first looks for omitted inputs that the output's description mentions, and falls back to
 * the full list only if the output is absent altogether. Both return nothing when there is no
 * objection.
 */
#include "engine/asked_output.h"

#include "engine/result_builders.h"
#include "text/ascii.h"

namespace mk {
namespace {

bool is_symbol_char(char c) { return text::is_ascii_letter(c) || text::is_ascii_digit(c) || c == '_'; }

// Whether `symbol` stands in `text` as a word of its own ("P_cr/A" holds A, "8FD" holds no F).
bool names_symbol(std::string_view text, std::string_view symbol) {
  // An empty symbol would be found at once in any text, so it is ruled out first.
  if (symbol.empty()) return false;
  for (std::size_t at = text.find(symbol); at != std::string_view::npos; at = text.find(symbol, at + 1)) {
    const std::size_t end = at + symbol.size();
    const bool starts = at == 0 || !is_symbol_char(text[at - 1]);
    const bool ends = end == text.size() || !is_symbol_char(text[end]);
    if (starts && ends) return true;
  }
  return false;
}

// The pointers lead into proc.inputs and keep its order, which is also the order in the message.
// They are valid only as long as proc is.
std::vector<const InputSpec*> omitted_optional_inputs(const Procedure& proc, const NativeArgs& given) {
  std::vector<const InputSpec*> out;
  for (const auto& spec : proc.inputs)
    if (!spec.required && !given.contains(spec.symbol)) out.push_back(&spec);
  return out;
}

// Symbols and meanings are gathered side by side, so the two lists match by position: inputs A and
// L give "needs A, L (area; length) for ...".
SolveResult needs_for_output(const Procedure& proc, std::string_view asked, const std::vector<const InputSpec*>& needed) {
  std::string symbols, meanings;
  for (const InputSpec* spec : needed) {
    if (!symbols.empty()) {
      symbols += ", ";
      meanings += "; ";
    }
    symbols += spec->symbol;
    meanings += spec->meaning;
  }
  std::string m = proc.key + " needs " + symbols + " (" + meanings + ") for ";
  m += asked;
  m += ". Example: " + proc.structured_example + ".";
  return new_result(Outcome::NeedsInput, std::move(m));
}

}  // namespace

// The pointer leads into outputs and is valid only while that vector is unchanged.
const OutputValue* find_value(const std::vector<OutputValue>& outputs, std::string_view name) {
  for (const auto& o : outputs)
    if (o.name == name) return &o;
  return nullptr;
}

std::optional<SolveResult> unknown_target(const Procedure& proc, const std::optional<std::string>& target) {
  if (!target || target->empty() || find_output(proc, *target)) return std::nullopt;
  std::string m = "target '" + *target + "' is not an output of " + proc.key + ". It gives: ";
  for (std::size_t i = 0; i < proc.outputs.size(); ++i) {
    if (i) m += ", ";
    m += proc.outputs[i].symbol + " (" + proc.outputs[i].meaning + ')';
  }
  m += '.';
  return new_result(Outcome::InvalidInput, std::move(m));
}

std::optional<SolveResult> asked_output_needs_input(const Procedure& proc, std::string_view asked,
                                                    const std::vector<OutputValue>& outputs, const NativeArgs& given) {
  const OutputValue* value = find_value(outputs, asked);
  if (value && !value->value.is_null()) return std::nullopt;
  const std::vector<const InputSpec*> omitted = omitted_optional_inputs(proc, given);
  if (omitted.empty()) return std::nullopt;
  // May find nothing when asked is not a declared output; named then stays empty.
  const OutputSpec* spec = find_output(proc, asked);
  std::vector<const InputSpec*> named;
  for (const InputSpec* input : omitted)
    if (spec && names_symbol(spec->meaning, input->symbol)) named.push_back(input);
  if (!named.empty()) return needs_for_output(proc, asked, named);
  if (!value) return needs_for_output(proc, asked, omitted);
  // The output is present but null, and no omitted input is named in its meaning, so no input can
  // be blamed for the gap.
  return std::nullopt;
}

}  // namespace mk
