#include "placement/turning_points.h"

#include <cmath>
#include <optional>

#include "num/constants.h"
#include "tokens/text_readers.h"
#include "words/words.h"

namespace mk::ask {
namespace {

constexpr std::size_t kMaxFillers = 2;  // "measured", "taken" between a value and its point

std::string bare_word(const Token& t) { return t.kind == TokenKind::Word ? fold_word(bare_lower(t)) : std::string(); }

// The folded word of each token, empty for a token that is no word: the text the model's folded
// runs of words are compared with.
std::vector<std::string> bare_words(const std::vector<Token>& t) {
  std::vector<std::string> words;
  words.reserve(t.size());
  for (const Token& token : t) words.push_back(bare_word(token));
  return words;
}

// How many words from `at` are the words of the run; 0 when they are not.
std::size_t run_at(const std::vector<std::string>& t, std::size_t at, const std::vector<std::string>& run) {
  for (std::size_t k = 0; k < run.size(); ++k)
    if (at + k >= t.size() || t[at + k] != run[k]) return 0;
  return run.size();
}

std::size_t any_run_at(const std::vector<std::string>& t, std::size_t at,
                       const std::vector<std::vector<std::string>>& runs) {
  for (const std::vector<std::string>& run : runs)
    if (const std::size_t n = run_at(t, at, run)) return n;
  return 0;
}

// The turning point whose words a text writes.
const TurningPoint* point_in(const TurningWords& turning, const std::vector<std::string>& t) {
  for (std::size_t at = 0; at < t.size(); ++at)
    for (const TurningPoint& point : turning.points)
      if (any_run_at(t, at, point.words)) return &point;
  return nullptr;
}

struct MeasuredFrom {
  const TurningPoint* point;
  double sign;  // +1 on past the point, -1 back to it
  std::size_t first, last;  // the words that say so
};

// "30 deg past bottom dead centre", "45 deg, measured before TDC": the words after the value.
std::optional<MeasuredFrom> measured_from(const FitState& s, const TurningWords& turning,
                                          const std::vector<std::string>& t, std::size_t value) {
  const auto unit = read_unit_after(s.subject.tokens, value);
  std::size_t p = value + 1 + (unit ? unit->tokens : 0);
  for (std::size_t k = 0;
       k < kMaxFillers && p < t.size() && has_folded(s.subject.index.value_terms.forms.fillers, t[p]); ++k)
    ++p;
  const std::size_t first = p;
  double sign = 1.0;
  std::size_t n = any_run_at(t, p, turning.after);
  if (n == 0) {
    n = any_run_at(t, p, turning.before);
    sign = -1.0;
  }
  if (n == 0) return std::nullopt;
  p += n;
  if (p < t.size() && s.subject.tokens[p].lower == "the") ++p;
  for (const TurningPoint& point : turning.points)
    if (const std::size_t m = any_run_at(t, p, point.words)) return MeasuredFrom{&point, sign, first, p + m};
  return std::nullopt;
}

}  // namespace

void read_turning_points(FitState& s) {
  const TurningWords& turning = s.subject.index.words.turning;
  if (turning.points.empty()) return;
  const std::vector<std::string>& words = s.subject.phrases.folded;
  std::optional<bool>& said = s.subject.phrases.turning_point_said;
  if (!said) said = point_in(turning, words) != nullptr;
  if (!*said) return;
  for (const InputSpec& in : s.subject.procedure.inputs) {
    const auto placed = s.placement.placed_at(in.symbol);
    if (!placed) continue;
    const TurningPoint* own = point_in(turning, bare_words(tokenize(in.meaning)));
    if (!own) continue;
    const auto from = measured_from(s, turning, words, placed->token);
    if (!from) continue;
    const auto x = written_quantity(placed->value);
    if (!x || x->unit.offset != 0.0) continue;
    s.placement.from_turning_point.insert(in.symbol);
    if (from->point == own && from->sign > 0) continue;  // "30 deg after top dead centre": as it is
    const double offset = (from->point->degrees - own->degrees) * num::kPi / 180.0;
    const double angle = offset + from->sign * x->si();
    if (!std::isfinite(angle)) continue;
    const std::string converted = x->with(angle);
    s.reading.notes.push_back(in.symbol + " = " + x->with(offset) + (from->sign > 0 ? " + " : " - ") +
                              x->with(x->si()) + " = " + converted + ": the question measures it " +
                              text_of(s.subject.tokens, from->first, from->last) + ", " + in.symbol + " from " +
                              own->name);
    s.placement.placed.insert_or_assign(in.symbol, InputValue::text(converted));
  }
}

}  // namespace mk::ask
