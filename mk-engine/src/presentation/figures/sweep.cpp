/*
 * Chooses the values a swept input takes, the order to solve them in and the words that name it.
 * sweep_range sets the ends from the candidate's traits, sweep_samples fills the space between,
 * and bisection_order yields indices into that list, so a caller that stops early has still
 * covered the range coarsely. The naming functions count entries from 1, while the candidate
 * stores them from 0.
 */
#include "figures/sweep.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "figures/texts.h"

namespace mk::figures {

// The first matching trait decides, so the order of the tests matters: a step outranks a positive
// value, which outranks the signed and integer rules. The ends returned satisfy low < high for
// ordinary finite input.
std::pair<double, double> sweep_range(const SweepCandidate& c) {
  const double v = c.value;
  double low, high;
  if (c.step) {
    low = v - 8 * *c.step, high = v + 8 * *c.step;
  } else if (c.positive && v > 0) {
    low = v / 10, high = 10 * v;
  } else if (c.signed_) {
    const double w = v == 0 ? 3 * c.reach : 2 * std::fabs(v);
    low = v - w, high = v + w;
  } else if (c.integer && v >= 10) {
    low = v - 20, high = v + 20;
  } else if (c.integer) {
    // Small integers get at least 4 either way, without crossing below 0 from a non-negative
    // value: 3 gives 0 to 7, and -3 gives -7 to 1.
    const double w = std::max(std::ceil(0.75 * std::fabs(v)), 4.0);
    high = v + w;
    low = v < 0 ? v - w : std::max(v - w, 0.0);
  } else if (v == 0) {
    low = -c.reach, high = c.reach;
  } else {
    // The min and max are needed for negative values, where the factors swap ends: -4 gives -7 to
    // -1.
    low = std::min(0.25 * v, 1.75 * v), high = std::max(0.25 * v, 1.75 * v);
  }
  if (c.min) low = std::max(low, *c.min);
  if (c.max) high = std::min(high, *c.max);
  // Runs after the limits are applied, since they can leave nothing between the ends.
  if (low >= high) high = low + (c.integer ? 4 : 1);
  return {low, high};
}

namespace {

// Relative to the value, with a floor that keeps it above zero at 0. Sampler::visit recognises the
// entered value by the same formula, so the two must change together.
double tolerance_of(double v) { return std::max(std::fabs(v), 1e-300) * 1e-12; }

}  // namespace

std::vector<double> sweep_samples(const SweepCandidate& c, std::size_t count) {
  std::vector<double> out;
  // A candidate's own list is used in its given order, up to 64 finite values; `count` is ignored
  // and the entered value is not added.
  if (c.samples) {
    for (double x : *c.samples)
      if (std::isfinite(x) && out.size() < 64) out.push_back(x);
    return out;
  }
  const auto [low, high] = sweep_range(c);
  const double v = c.value;
  if (c.step) {
    // Steps are taken evenly on both sides of the value: a count of 9 gives 4 each way, and 16 or
    // more gives 8.
    const long h = count <= 1 ? 1 : count < 16 ? long(count / 2) : 8;
    for (long k = -h; k <= h; ++k) {
      const double x = v + double(k) * *c.step;
      if (x >= low && x <= high) out.push_back(x);
    }
  } else if (c.integer) {
    const double span = high < low ? 0 : std::floor(high - low) + 1;
    const double n = high < low ? 1 : span;
    // A whole stride keeps the samples integers: 0 to 7 with a count of 3 has 8 values, a stride
    // of 3 and samples 0, 3, 6.
    const double s = std::max(1.0, std::ceil(n / double(std::max<std::size_t>(count, 1))));
    const double m = std::ceil(n / s);
    for (double i = 0; i < m && out.size() < 100000; ++i) out.push_back(low + i * s);
  } else if (c.positive && low > 0) {
    if (count <= 1) {
      out.push_back(low);
    } else {
      // Equal ratios instead of equal distances: 0.5 to 50 in three samples gives 0.5, 5, 50.
      for (std::size_t i = 0; i < count; ++i)
        out.push_back(low * std::pow(high / low, double(i) / double(count - 1)));
    }
  } else {
    for (std::size_t i = 0; i < count; ++i)
      out.push_back(count == 1 ? low : low + double(i) * (high - low) / double(count - 1));
  }
  const double tol = tolerance_of(v);
  // The entered value is put in when no sample is close enough, so the result can be one longer
  // than `count`. Sorting again keeps neighbouring indices neighbouring values, which
  // bisection_order counts on.
  if (std::none_of(out.begin(), out.end(), [&](double x) { return std::fabs(x - v) <= tol; })) {
    out.push_back(v);
    std::sort(out.begin(), out.end());
  }
  return out;
}

std::vector<std::size_t> bisection_order(std::size_t n) {
  std::vector<std::size_t> out;
  if (n == 0) return out;
  out.push_back(0);
  if (n == 1) return out;
  out.push_back(n - 1);
  std::deque<std::pair<std::size_t, std::size_t>> queue{{0, n - 1}};
  while (!queue.empty()) {
    const auto [a, b] = queue.front();
    queue.pop_front();
    const std::size_t m = (a + b) / 2;
    // Ends that are next to each other have no index between them, and skipping them ends the
    // loop. For n = 5 the order is 0, 4, 2, 1, 3.
    if (m == a || m == b) continue;
    out.push_back(m);
    queue.emplace_back(a, m);
    queue.emplace_back(m, b);
  }
  return out;
}

LabelForms input_axis_label(const SweepCandidate& c) {
  return quantity_label(capitalize_first(c.label), "", candidate_name(c), c.unit);
}

namespace {

// An entry of a list or matrix in words, the place and the list's first words: "entry 2 of the
// axial load at the far end of each segment", "row 1, column 3 of the joint loads".
std::string entry_words(const SweepCandidate& c) {
  // Empty for a whole input or a number inside a text; input_title_forms then drops this form.
  if (!c.entry || c.source_text) return {};
  std::string head = plain_words(c.label);
  head = head.substr(0, head.find(','));
  std::string place = "entry " + std::to_string(*c.entry + 1);
  if (c.row_length) {
    // A row length of 0 counts as 1 to avoid dividing by zero. Entry 5 with rows of 3 is row 2,
    // column 3.
    const std::uint64_t r = *c.row_length == 0 ? 1 : *c.row_length;
    place = "row " + std::to_string(*c.entry / r + 1) + ", column " + std::to_string(*c.entry % r + 1);
  }
  return place + " of " + (head.empty() ? c.input : "the " + phrase_in_sentence(head));
}

}  // namespace

std::vector<std::string> input_title_forms(const SweepCandidate& c) {
  std::vector<std::string> forms;
  // Keeps the order from fullest to shortest and drops empty or repeated forms, as when the plain
  // words equal the name.
  for (std::string form : {plain_words(c.label), entry_words(c), candidate_name(c)})
    if (!form.empty() && std::find(forms.begin(), forms.end(), form) == forms.end()) forms.push_back(std::move(form));
  return forms;
}

std::string candidate_name(const SweepCandidate& c) {
  if (c.source_text) return "the number in " + c.input;
  if (!c.entry) return c.input;
  if (c.row_length) {
    const std::uint64_t r = *c.row_length == 0 ? 1 : *c.row_length;
    return c.input + "[" + std::to_string(*c.entry / r + 1) + "," + std::to_string(*c.entry % r + 1) + "]";
  }
  return c.input + "[" + std::to_string(*c.entry + 1) + "]";
}

std::string answer_label_text(const std::vector<AnswerValue>& answers, std::string_view name) {
  const AnswerValue* a = find_answer(answers, name);
  // A name with no answer behind it is returned as it stands, so the caller still has something to
  // show.
  if (a == nullptr) return std::string(name);
  std::string words = plain_words(a->meaning);
  return words.empty() ? a->name : words;
}

std::optional<std::string> answer_short_text(const std::vector<AnswerValue>& answers,
                                             const std::optional<std::string>& name) {
  const AnswerValue* a = name ? find_answer(answers, *name) : nullptr;
  return a != nullptr ? short_value_text(a->value) : std::nullopt;
}

}  // namespace mk::figures
