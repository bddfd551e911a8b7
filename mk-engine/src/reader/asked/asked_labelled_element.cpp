// "Normal stress at the (-x, +y) corner?" of a result listed at labelled places ("stresses at the
// corners (+x,+y), (-x,+y), (-x,-y), (+x,-y)"): the asked one's place in that list.
#include <optional>
#include <string>
#include <vector>

#include "placement/fit_stage.h"
#include "tokens/token.h"

namespace mk::ask {
namespace {

// The labels in brackets of a run of tokens, each written without its blanks: "(+x,+y)".
std::vector<std::string> bracketed_labels(const std::vector<Token>& tokens) {
  std::vector<std::string> labels;
  for (std::size_t k = 0; k < tokens.size(); ++k) {
    if (tokens[k].text != "(") continue;
    std::string label = "(";
    std::size_t close = k + 1;
    while (close < tokens.size() && tokens[close].text != ")" && tokens[close].text != "(") label += tokens[close++].lower;
    if (close >= tokens.size() || tokens[close].text != ")" || close == k + 1) continue;
    labels.push_back(label + ")");
    k = close;
  }
  return labels;
}

}  // namespace

std::optional<int> labelled_element_asked(FitState& s, const OutputSpec& out) {
  const std::vector<std::string> said = bracketed_labels(asked_clause(s));
  if (said.empty()) return std::nullopt;
  const std::vector<std::string> listed = bracketed_labels(s.subject.texts.of(s.subject.procedure, out).written);
  if (listed.size() < 2) return std::nullopt;
  std::optional<int> asked;
  for (const std::string& label : said) {
    for (std::size_t k = 0; k < listed.size(); ++k)
      if (listed[k] == label) {
        if (asked && *asked != static_cast<int>(k) + 1) return std::nullopt;  // two places asked
        asked = static_cast<int>(k) + 1;
      }
  }
  return asked;
}

}  // namespace mk::ask
