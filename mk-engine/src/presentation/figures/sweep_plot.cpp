#include <algorithm>
#include <cmath>

#include "figures/answers.h"
#include "figures/line_chart.h"
#include "figures/sweep.h"
#include "figures/texts.h"
#include "text/utf8.h"

namespace mk::figures {

namespace {

// A peak of the first series worth closing in on stands this many times above its lower
// neighbour; at most this many are probed, each for this many rounds of two solves, and one
// that grows this many times over is a pole.
constexpr double kPeakSharpness = 1.5, kPoleGrowth = 50;
constexpr std::size_t kPeaksProbed = 2;
constexpr int kPoleRounds = 8;

struct SweepSample {
  double x = 0;
  std::vector<std::optional<double>> values;  // one per series of the candidate
  std::optional<std::string> label;

  bool has_value() const {
    return std::any_of(values.begin(), values.end(), [](const auto& v) { return v.has_value(); });
  }
  bool useful() const { return has_value() || label.has_value(); }
};

class Sampler {
 public:
  Sampler(SolveBudget& budget, const FigureContext& ctx, const SweepCandidate& c) : b_(budget), ctx_(ctx), c_(c) {}

  // The entered value's sample, read from the first solve.
  void take_entered(double x) { samples_.push_back(sample_of(x, ctx_.answers)); }

  // The new sample, or none when the solve ran out of work.
  std::optional<SweepSample> solve_at(double x) {
    ++solves_;
    const std::optional<SolveResult> r = sweep_solve(b_, inputs_with_number(ctx_.request_inputs, c_, x));
    if (r) {
      samples_.push_back(sample_of(x, answer_values(*b_.model, b_.key, *r)));
    } else if (b_.ran_out) {
      too_long_.push_back(x);
      return std::nullopt;
    } else {
      SweepSample empty;
      empty.x = x;
      empty.values.resize(c_.series.size());
      samples_.push_back(std::move(empty));
    }
    return samples_.back();
  }

  // Visits the values in bisection order, reusing the first solve at the entered value.
  void visit(const std::vector<double>& values) {
    const double tol = std::max(std::fabs(c_.value), 1e-300) * 1e-12;
    for (std::size_t i : bisection_order(values.size())) {
      const double x = values[i];
      if (has_sample(x) || std::find(too_long_.begin(), too_long_.end(), x) != too_long_.end()) continue;
      if (std::fabs(x - c_.value) <= tol) {
        if (!has_sample(c_.value)) take_entered(c_.value);
        continue;
      }
      if (budget_refuses(b_)) continue;
      solve_at(x);
    }
  }

  // An integer input is walked one step at a time on both sides of its value, at most
  // kFarthestStep steps: far enough to pass a long run of refused values; 16 useful samples
  // or the budget end the walk sooner.
  void walk_steps(std::size_t n) {
    constexpr int kFarthestStep = 400;
    take_entered(c_.value);
    const std::size_t most = 4 * std::max<std::size_t>(n, 24);
    for (int d = 1; d <= kFarthestStep; ++d) {
      for (const double x : {c_.value - d, c_.value + d}) {
        if (useful_count() >= 16 || budget_refuses(b_) || solves_ >= most) return;
        if ((c_.min && x < *c_.min) || (c_.max && x > *c_.max)) continue;
        solve_at(x);
      }
    }
  }

  void sort() {
    std::stable_sort(samples_.begin(), samples_.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
  }

  std::size_t useful_count() const {
    return std::size_t(std::count_if(samples_.begin(), samples_.end(), [](const auto& s) { return s.useful(); }));
  }

  std::vector<SweepSample>& samples() { return samples_; }
  const std::vector<double>& too_long() const { return too_long_; }

 private:
  bool has_sample(double x) const {
    return std::any_of(samples_.begin(), samples_.end(), [&](const auto& s) { return s.x == x; });
  }

  SweepSample sample_of(double x, const std::vector<AnswerValue>& answers) const {
    SweepSample s;
    s.x = x;
    for (const SeriesRef& ref : c_.series) s.values.push_back(series_number(answers, ref));
    if (c_.shade_by)
      if (const AnswerValue* a = find_answer(answers, *c_.shade_by)) s.label = short_value_text(a->value);
    return s;
  }

  SolveBudget& b_;
  const FigureContext& ctx_;
  const SweepCandidate& c_;
  std::vector<SweepSample> samples_;
  std::vector<double> too_long_;
  std::size_t solves_ = 0;
};

void zoom_pass(Sampler& s, const SweepCandidate& c, const SolveBudget& b) {
  if (c.integer || c.step || c.samples) return;
  const auto& samples = s.samples();
  const std::size_t useful = s.useful_count();
  if (useful == 0 || 2 * useful >= samples.size() || solves_left(b) < 8) return;
  std::size_t first = 0, last = 0;
  for (std::size_t k = 0; k < samples.size(); ++k)
    if (samples[k].useful()) last = k;
  while (!samples[first].useful()) ++first;
  const double a = samples[first == 0 ? 0 : first - 1].x;
  const double z = samples[std::min(last + 1, samples.size() - 1)].x;
  const std::uint64_t left = solves_left(b);
  const std::uint64_t cuts = std::min<std::uint64_t>(25, std::max<std::uint64_t>(std::min<std::uint64_t>(left, 8), left / 2));
  if (cuts < 2) return;
  std::vector<double> values;
  for (std::uint64_t k = 1; k < cuts; ++k) values.push_back(a + double(k) * (z - a) / double(cuts));
  s.visit(values);
  s.sort();
}

// The first series' magnitude at a sample, when it has a value there.
std::optional<double> magnitude(const SweepSample& s) {
  if (s.values.empty() || !s.values[0]) return std::nullopt;
  return std::fabs(*s.values[0]);
}

// A sharp peak of the first series between two samples may be a pole, where the capability
// has no finite value (the undamped transmissibility at r = 1): joined across, it would show a
// finite peak that is not there. Probes close in on each such peak from both sides; a probe
// the capability refuses breaks the curve by itself, and a peak that keeps growing as the
// probes close in (at least 50 times its first height, still 1.5 times higher at the last
// step) is a pole: the x where the curve breaks is returned.
std::vector<double> close_in_on_poles(Sampler& s, const SweepCandidate& c, const SolveBudget& b) {
  std::vector<double> breaks;
  if (c.integer || c.step || c.samples || c.series.empty()) return breaks;
  std::vector<std::size_t> peaks;
  const std::vector<SweepSample> samples = s.samples();
  for (std::size_t i = 1; i + 1 < samples.size(); ++i) {
    const auto l = magnitude(samples[i - 1]), m = magnitude(samples[i]), r = magnitude(samples[i + 1]);
    if (l && m && r && *m > *l && *m > *r && *m > kPeakSharpness * std::min(*l, *r)) peaks.push_back(i);
  }
  for (std::size_t k = 0; k < peaks.size() && k < kPeaksProbed; ++k) {
    const std::size_t i = peaks[k];
    double left = samples[i - 1].x, peak = samples[i].x, right = samples[i + 1].x;
    double at_left = *magnitude(samples[i - 1]), height = *magnitude(samples[i]), at_right = *magnitude(samples[i + 1]);
    const double first = height;
    double growth = 1;
    bool refused = false;
    for (int round = 0; round < kPoleRounds && !refused; ++round) {
      const double xs[2] = {(left + peak) / 2, (peak + right) / 2};
      double found[2] = {0, 0};
      for (int side = 0; side < 2; ++side) {
        if (budget_refuses(b)) return breaks;
        const std::optional<SweepSample> probe = s.solve_at(xs[side]);
        if (!probe) return breaks;
        const std::optional<double> v = magnitude(*probe);
        if (!v) refused = !probe->has_value();
        found[side] = v.value_or(0);
      }
      const double before = height;
      if (found[0] > height && found[0] >= found[1]) {
        right = peak, at_right = height, peak = xs[0], height = found[0];
      } else if (found[1] > height) {
        left = peak, at_left = height, peak = xs[1], height = found[1];
      } else {
        left = xs[0], at_left = found[0], right = xs[1], at_right = found[1];
      }
      growth = height / before;
      if (!(right - left > 1e-12 * std::fabs(peak))) break;
    }
    if (!refused && height >= kPoleGrowth * first && growth >= 1.5)
      breaks.push_back(at_left > at_right ? (left + peak) / 2 : (peak + right) / 2);
  }
  s.sort();
  return breaks;
}

bool is_flat(const std::vector<SweepSample>& samples) {
  double lo = INFINITY, hi = -INFINITY;
  bool any = false;
  for (const SweepSample& s : samples)
    for (const auto& v : s.values)
      if (v && s.useful()) lo = std::min(lo, *v), hi = std::max(hi, *v), any = true;
  return !any || hi - lo <= 1e-12 * std::max(std::fabs(lo), std::fabs(hi));
}

// The value the user entered, written as the caption's "Your inputs" writes it when it is a
// whole input; an entry of a list, or a number in a text, with 4 digits and its unit.
std::string entered_text(const FigureContext& ctx, const SweepCandidate& c) {
  if (!c.entry && !c.source_text)
    if (const FigureInput* f = input_named(ctx.inputs, c.input))
      for (const auto& [name, raw] : ctx.request_inputs)
        if (name == c.input)
          if (auto text = input_shown_text(raw, input_unit(*f))) return *text;
  return value_text(c.value, c.unit);
}

LabelForms y_label_of(const FigureContext& ctx, const SweepCandidate& c, std::size_t curves) {
  if (curves == 0) return {};
  const SeriesRef& first = c.series[0];
  if (c.series.size() == 1 || curves == 1) return series_label_forms(ctx.answers, first);
  return value_axis_label(answer_unit(ctx.answers, first.name));
}

}  // namespace

std::optional<FigureDraft> sweep_plot(SolveBudget& budget, const FigureContext& ctx, const SweepCandidate& c,
                                      std::size_t n) {
  if (c.series.empty() && !c.shade_by) return std::nullopt;
  Sampler sampler(budget, ctx, c);
  if (c.stepwise)
    sampler.walk_steps(n);
  else
    sampler.visit(sweep_samples(c, std::max<std::size_t>(n, 3)));
  sampler.sort();
  zoom_pass(sampler, c, budget);
  // The curve's height before the probes: near a pole the branches run off the plot above it.
  double sampled_height = 0;
  for (const SweepSample& s : sampler.samples()) sampled_height = std::max(sampled_height, magnitude(s).value_or(0));
  const std::vector<double> poles = close_in_on_poles(sampler, c, budget);

  const std::vector<SweepSample>& all = sampler.samples();
  std::vector<const SweepSample*> useful;
  for (const SweepSample& s : all)
    if (s.useful()) useful.push_back(&s);
  if (useful.size() < (c.integer || c.step ? 2u : 3u)) return std::nullopt;
  const bool flat = is_flat(all);

  std::vector<std::string> labels, distinct;
  for (const SweepSample* s : useful)
    if (s->label) {
      labels.push_back(*s->label);
      if (std::find(distinct.begin(), distinct.end(), *s->label) == distinct.end()) distinct.push_back(*s->label);
    }
  const bool shading = labels.size() >= 2 && distinct.size() >= 2 && distinct.size() <= 4;
  if (flat && !shading) return std::nullopt;

  const double lo = std::min(c.value, useful.front()->x), hi = std::max(c.value, useful.back()->x);
  std::vector<const SweepSample*> kept;
  for (const SweepSample& s : all)
    if (s.x >= lo && s.x <= hi) kept.push_back(&s);

  std::vector<LineSeries> curves;
  if (!flat) {
    for (std::size_t j = 0; j < c.series.size(); ++j) {
      LineSeries line{series_ref_text(c.series[j]), {}};
      std::size_t present = 0;
      for (const SweepSample* s : kept) {
        // The first series breaks at each pole before the sample beyond it.
        if (j == 0 && !line.points.empty())
          for (double pole : poles)
            if (line.points.back().x < pole && pole < s->x) line.points.push_back({false, pole, 0});
        const auto& v = s->values[j];
        line.points.push_back({v.has_value(), s->x, v.value_or(0)});
        present += v.has_value();
      }
      if (present >= 2) curves.push_back(std::move(line));
    }
  }
  std::vector<ShadeSample> shades;
  if (shading)
    for (const SweepSample* s : kept) shades.push_back({s->x, s->label});

  std::optional<double> main;
  if (!c.series.empty()) main = series_number(ctx.answers, c.series[0]);
  const std::string main_name = c.series.empty() ? std::string() : series_ref_text(c.series[0]);
  const std::string main_unit = c.series.empty() ? std::string() : answer_unit(ctx.answers, c.series[0].name);
  const std::string entered = entered_text(ctx, c);
  std::optional<std::pair<double, double>> marked;
  LabelForms marked_label;
  if (!flat && main) {
    marked = std::pair{c.value, *main};
    // Where the point stands along the axis may be left to the axis when the whole does not fit.
    const std::string value = main_name + " = " + value_text(*main, main_unit);
    marked_label = value + " at " + candidate_name(c) + " = " + entered;
    marked_label.add(value);
  }
  // The bands' categories take their colours on the page as this figure first shows them.
  if (shading)
    for (const std::string& label : distinct) ctx.category_colours.number_of(label);
  FigureDraft d;
  d.body = line_chart_svg(LineChart{curves, shades, input_axis_label(c), lo, hi, y_label_of(ctx, c, curves.size()),
                                    marked, marked_label, ctx.headline, c.integer || c.step.has_value(), c.positive,
                                    poles.empty() ? std::nullopt : std::optional<double>(1.5 * sampled_height),
                                    ctx.category_colours.in_order()});

  const LabelForms q_forms = !c.series.empty() && !flat ? series_label_forms(ctx.answers, c.series[0])
                             : c.shade_by             ? LabelForms(answer_label_text(ctx.answers, *c.shade_by))
                                                      : LabelForms();
  const std::vector<std::string> q_words = title_forms(q_forms), input_words = input_title_forms(c);
  d.title = fitted_title(q_words, input_words, [](const std::string& q, const std::string& input) {
    return capitalize_first(q) + " as " + phrase_in_sentence(input) + " varies";
  });
  const std::string suffix = unit_suffix(c.unit);
  d.caption = capitalize_first(q_forms.empty() ? std::string() : label_words(q_forms)) + " as " + candidate_name(c) + " runs from " +
              sig4(useful.front()->x) + " to " + sig4(useful.back()->x) + suffix +
              ", every other input as you entered it (" + std::to_string(useful.size()) + " solutions).";
  const std::size_t blank = std::size_t(std::count_if(kept.begin(), kept.end(), [](const SweepSample* s) {
    return !s->has_value() && !s->label;
  }));
  if (blank > 0)
    d.caption += " Values in this range where the inputs admit no answer (" + std::to_string(blank) + " of " +
                 std::to_string(kept.size()) + ") are left out.";
  const std::size_t cut = std::size_t(std::count_if(sampler.too_long().begin(), sampler.too_long().end(),
                                                    [&](double x) { return x >= lo && x <= hi; }));
  if (cut > 0)
    d.caption += " " + std::to_string(cut) + (cut == 1 ? " value" : " values") +
                 " that would take too long to compute here " + (cut == 1 ? "is" : "are") + " left out.";
  for (double pole : poles)
    if (pole > lo && pole < hi && !curves.empty())
      d.caption += " " + capitalize_first(main_name) + " grows without bound near " + candidate_name(c) + " = " +
                   sig4(pole) + suffix + ": the curve is broken there.";
  if (marked)
    d.caption += " Marked: your " + candidate_name(c) + " = " + entered + " gives " + main_name + " = " +
                 value_text(*main, main_unit) + ".";
  if (shading) {
    d.caption += " Shaded by " + phrase_in_sentence(answer_label_text(ctx.answers, *c.shade_by)) + ": ";
    for (std::size_t i = 0; i < distinct.size(); ++i) d.caption += (i > 0 ? ", " : "") + distinct[i];
    d.caption += ".";
  }
  return d;
}

}  // namespace mk::figures
