/*
 * Works out what a figure may plot and what it may sweep. The answers become the series to draw:
 * the main number with others on its scale, or the entries of one list when no answer is a number.
 * The request's inputs, matched by name with the model's declarations, become sweep candidates:
 * whole numbers and quantities first, then entries of vectors and numbers inside texts, and matrix
 * entries only when nothing else is found. A later step drops node names and zeros without a
 * scale, then shortens the list to the solves left. The declarations must be built first, since
 * both steps look inputs up in them. No state is kept between calls.
 */
#include "figures/candidates.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "coerce/coerce.h"
#include "engine/solver.h"
#include "figures/logic_readers.h"
#include "figures/number_reading.h"
#include "figures/texts.h"
#include "num/number_text.h"
#include "text/ascii.h"
#include "units/unit.h"

namespace mk::figures {

namespace {

using text::is_ascii_digit;

constexpr std::size_t kMostCandidates = 10, kMostListCandidates = 8;
// These limits hold for each input, not for the whole request: two vectors of six entries give
// twelve candidates before the shared list limit applies.
constexpr std::size_t kVectorEntries = 6, kMatrixEntries = 4, kTextNumbers = 2;
// The list limit counts the items of a list answer or all cells of a matrix; the text limit counts
// bytes.
constexpr std::size_t kLongestList = 400, kLongestText = 400;
// Outputs in the main output's unit share its axis when within this factor of it: further
// apart, the smaller one would lie flat along zero.
constexpr double kSharedAxisRatio = 30;

// Needs at least one answer with a finite number, which main_series checks before calling;
// otherwise there would be no head to dereference.
std::vector<SeriesRef> numeric_series(const std::vector<AnswerValue>& answers, std::string_view main_output) {
  std::vector<std::pair<const AnswerValue*, double>> numeric;
  for (const AnswerValue& a : answers)
    if (const auto x = finite_number(a.value)) numeric.emplace_back(&a, *x);
  // When the main output is not a number, or is not among the answers, the first numeric answer
  // leads instead.
  auto main = numeric.begin();
  for (auto it = numeric.begin(); it != numeric.end(); ++it)
    if (it->first->name == main_output) {
      main = it;
      break;
    }
  const AnswerValue& head = *main->first;
  std::vector<SeriesRef> series{SeriesRef::output(head.name)};
  const double m = std::fabs(main->second);
  // Without a unit there is no sign that two numbers measure the same thing, so the head stays
  // alone.
  if (is_unitless(head.unit)) return series;
  for (const auto& [a, x] : numeric) {
    const double s = std::fabs(x);
    // Units are compared as text, so "m" and "mm" do not share an axis. A zero on either side is
    // passed over because the ratio below would divide by it.
    if (a->name == head.name || a->unit != head.unit || !(m > 0) || !(s > 0)) continue;
    // The larger of both quotients makes the test symmetric: with a main value of 60, an output of
    // 2 gives 30 and joins, while 1.5 gives 40 and does not. The head counts towards the limit of
    // three series.
    if (std::max(m / s, s / m) <= kSharedAxisRatio && series.size() < 3) series.push_back(SeriesRef::output(a->name));
  }
  return series;
}

// The first entries of the first list answer of 1 to 6 finite numbers, main output first.
std::vector<SeriesRef> entry_series(const std::vector<AnswerValue>& answers, std::string_view main_output) {
  // The first pass looks only at the main output and the second only at the others, so the main
  // output wins even when another list stands before it.
  for (const bool main_pass : {true, false})
    for (const AnswerValue& a : answers) {
      if ((a.name == main_output) != main_pass) continue;
      const json::Array* items = a.value.as_array();
      if (items == nullptr || items->empty() || items->size() > kLongestList) continue;
      const auto numbers = finite_numbers(*items);
      if (!numbers || numbers->empty() || numbers->size() > 6) continue;
      std::vector<SeriesRef> series;
      // Lists of five or six numbers qualify too, but only their first four entries become series.
      for (std::uint64_t i = 0; i < std::min<std::size_t>(numbers->size(), 4); ++i)
        series.push_back(SeriesRef::entry(a.name, i));
      return series;
    }
  return {};
}

// Keeps the whole spec beside the copied fields, because coercing lists and comparing kinds later
// depend on it. A spec without a type counts as a number.
FigureInput declared_input(const Model& model, const InputSpec& spec) {
  FigureInput f;
  if (spec.min) f.min = spec.min->value;
  if (spec.max) f.max = spec.max->value;
  f.spec = spec;
  f.name = spec.symbol;
  f.meaning = spec.meaning;
  f.type = spec.type.empty() ? "number" : spec.type;
  f.unit = kind_unit_text(model, spec.kind);
  f.choices = f.type == "boolean" ? std::vector<std::string>{"true", "false"} : spec.choices;
  return f;
}

// Relation symbols have no InputSpec, so spec stays unset: such an input is a plain number, and a
// zero entered for it finds no kin to take a reach from.
FigureInput relation_input(const Model& model, const RelationSymbol& s) {
  FigureInput f;
  if (s.sign == "nonnegative" || s.sign == "positive") f.min = 0.0;
  f.name = s.name;
  f.meaning = s.desc;
  f.type = "number";
  f.unit = kind_unit_text(model, s.kind);
  return f;
}

SweepCandidate whole_input(const std::string& name, const std::string& label, double v) {
  SweepCandidate c;
  c.input = name;
  c.label = label;
  c.value = v;
  return c;
}

// The unit as typed is kept apart from the effective one: for a bare number written_unit stays
// empty while unit falls back to the declared unit.
std::optional<SweepCandidate> number_candidate(const FigureInput& f, const std::string& label, const std::string& text) {
  const auto read = leading_number(text);
  if (!read) return std::nullopt;
  SweepCandidate c = whole_input(f.name, label, read->first);
  c.written_unit = read->second;
  c.unit = read->second.empty() ? input_unit(f) : read->second;
  c.min = f.min;
  c.max = f.max;
  return c;
}

// Refuses a number followed by a unit, one with a fraction and one beyond 1e15; up to that size a
// double still holds every whole number exactly.
std::optional<SweepCandidate> integer_candidate(const FigureInput& f, const std::string& label, const std::string& text) {
  const auto read = leading_number(text);
  if (!read || !read->second.empty()) return std::nullopt;
  const double v = read->first;
  if (std::fabs(v) > 1e15 || v != std::trunc(v)) return std::nullopt;
  SweepCandidate c = whole_input(f.name, label, v);
  c.integer = true;
  c.min = f.min;
  c.max = f.max;
  return c;
}

// The candidate carries the full list as well as the moving entry, so i must be below
// values.size(). The index counts from 0, while the labels built by the callers count from 1.
SweepCandidate entry_candidate(const FigureInput& f, std::string label, const std::vector<double>& values,
                               std::size_t i) {
  SweepCandidate c;
  c.entry = i;
  c.input = f.name;
  c.label = std::move(label);
  c.unit = input_unit(f);
  c.values = values;
  c.value = values[i];
  return c;
}

void vector_candidates(const FigureInput& f, const std::string& label, const InputValue& raw,
                       std::vector<SweepCandidate>& out) {
  if (!f.spec) return;
  const CoerceResult r = coerce_input(*f.spec, raw);
  const std::vector<double>* v = r.ok() ? r.value().as_vector() : nullptr;
  // Beyond 64 entries the vector gives no candidates at all, rather than its first six.
  if (v == nullptr || v->empty() || v->size() > 64) return;
  for (std::size_t i = 0; i < std::min(v->size(), kVectorEntries); ++i)
    out.push_back(entry_candidate(f, label + ", entry " + std::to_string(i + 1), *v, i));
}

void matrix_candidates(const FigureInput& f, const std::string& label, const InputValue& raw,
                       std::vector<SweepCandidate>& out) {
  if (!f.spec) return;
  const CoerceResult r = coerce_input(*f.spec, raw);
  const Matrix* m = r.ok() ? r.value().as_matrix() : nullptr;
  if (m == nullptr || m->empty() || (*m)[0].empty() || m->size() * (*m)[0].size() > kLongestList) return;
  const std::size_t columns = (*m)[0].size();
  std::vector<double> flat;
  for (const auto& row : *m) flat.insert(flat.end(), row.begin(), row.end());
  for (std::size_t k = 0; k < std::min(flat.size(), kMatrixEntries); ++k) {
    // Cells are numbered row by row: with 3 columns, k = 3 gives 3 / 3 + 1 = row 2 and 3 % 3 + 1 =
    // column 1.
    SweepCandidate c = entry_candidate(
        f, label + ", row " + std::to_string(k / columns + 1) + " column " + std::to_string(k % columns + 1), flat, k);
    // The row length lets the flat list be split into rows again.
    c.row_length = columns;
    out.push_back(std::move(c));
  }
}

// Whole numbers of 1 to 6 digits written in a text that is neither assignments nor a formula;
// the digits of a decimal such as "8.8" are not whole numbers.
void text_candidates(const FigureInput& f, const std::string& text, std::vector<SweepCandidate>& out) {
  if (text.size() > kLongestText || read_assignment(text) || formula_variables(text)) return;
  std::size_t found = 0;
  for (std::size_t i = 0; i < text.size() && found < kTextNumbers;) {
    if (!is_ascii_digit(text[i])) {
      ++i;
      continue;
    }
    std::size_t j = i;
    while (j < text.size() && is_ascii_digit(text[j])) ++j;
    const bool after_point = i > 0 && text[i - 1] == '.';
    // A point counts as a decimal point only when a digit follows, so the 12 in "use 12." is still
    // taken. In "8.8" this test drops the first 8 and after_point the second.
    const bool before_fraction = j + 1 < text.size() && text[j] == '.' && is_ascii_digit(text[j + 1]);
    if (!after_point && !before_fraction && j - i <= 6) {
      std::int64_t v = 0;
      for (std::size_t k = i; k < j; ++k) v = 10 * v + (text[k] - '0');
      SweepCandidate c = whole_input(
          f.name, "the number " + num::int_repr(v) + " in " + f.name + " (" + truncate_chars(text, 24) + ")", double(v));
      c.integer = true;
      c.min = 0.0;
      c.source_text = text;
      // The span is half open, in bytes of source_text: in "M12 bolt" it is {1, 3}.
      c.span = {i, j};
      out.push_back(std::move(c));
      ++found;
    }
    // Jumps past the whole run of digits even when it was refused, so a run of seven digits is not
    // read again from its second digit.
    i = j;
  }
}

// A unit text's factor to SI; 1 for no unit, none for a unit that does not read or that counts
// from an offset (0 degrees Celsius is no zero of temperature).
std::optional<double> unit_scale(std::string_view unit) {
  if (is_unitless(unit)) return 1.0;
  const auto u = parse_unit(unit);
  if (!u.ok() || u->offset != 0 || !(u->scale > 0)) return std::nullopt;
  return u->scale;
}

// The largest magnitude, in SI, among the request's other number inputs of the kind of `own`.
double kin_magnitude(const RequestInputs& inputs, const std::vector<FigureInput>& declared, const FigureInput& own) {
  // Stays 0 when no other input of the kind gives a usable number. The caller must make sure that
  // own.spec is set, as it is dereferenced for each input compared.
  double most = 0;
  for (const auto& [name, raw] : inputs) {
    const FigureInput* f = input_named(declared, name);
    if (f == nullptr || f->name == own.name || f->type != "number" || !f->spec || f->spec->kind != own.spec->kind)
      continue;
    const auto text = input_value_text(raw);
    const auto read = text ? leading_number(*text) : std::nullopt;
    const auto scale = read ? unit_scale(read->second.empty() ? f->unit : read->second) : std::nullopt;
    if (scale) most = std::max(most, std::fabs(read->first * *scale));
  }
  return most;
}

// The reach of a candidate entered as 0, from the inputs of its kind; 0 when it has none.
double zero_reach(const SweepCandidate& c, const RequestInputs& inputs, const std::vector<FigureInput>& declared) {
  double reach = 0;
  if (c.entry) {
    for (double x : c.values) reach = std::max(reach, std::fabs(x));
    return reach;
  }
  const FigureInput* f = input_named(declared, c.input);
  if (f == nullptr || !f->spec || is_unitless(f->unit)) return 0;
  const auto own = unit_scale(c.unit);
  return own ? kin_magnitude(inputs, declared, *f) / *own : 0;
}

// An input entered as 0 is swept as far as the inputs of its kind reach; with a unit and no such
// company it is not swept, since one of its unit is no scale of its own.
std::vector<SweepCandidate> scaled_zero_inputs(std::vector<SweepCandidate> candidates, const RequestInputs& inputs,
                                               const std::vector<FigureInput>& declared) {
  std::erase_if(candidates, [&](SweepCandidate& c) {
    // Left as they are: nonzero values, whole-number candidates, and zeros whose unit has no
    // usable factor, such as degrees Celsius.
    if (c.value != 0 || c.integer || !unit_scale(c.unit)) return false;
    const double reach = zero_reach(c, inputs, declared);
    if (reach > 0 && std::isfinite(reach)) {
      c.reach = reach;
      return false;
    }
    // A unitless zero stays without a reach; one with a unit is removed.
    return !is_unitless(c.unit);
  });
  return candidates;
}

}  // namespace

// One finite number among the answers is enough to rule out list entries. This check also gives
// numeric_series the nonempty list it relies on.
std::vector<SeriesRef> main_series(const std::vector<AnswerValue>& answers, std::string_view main_output) {
  const bool any_number =
      std::any_of(answers.begin(), answers.end(), [](const AnswerValue& a) { return finite_number(a.value); });
  return any_number ? numeric_series(answers, main_output) : entry_series(answers, main_output);
}

// A procedure with this key takes precedence over a relation; a key that names neither gives an
// empty list, and then no input can become a candidate.
std::vector<FigureInput> figure_inputs(const Model& model, std::string_view key) {
  std::vector<FigureInput> out;
  if (const Procedure* p = find_procedure(model.procedures, key)) {
    for (const InputSpec& spec : p->inputs) out.push_back(declared_input(model, spec));
    return out;
  }
  if (const Relation* r = find_relation(model.relations, key))
    for (const RelationSymbol& s : r->symbols) out.push_back(relation_input(model, s));
  return out;
}

std::vector<SweepCandidate> sweep_candidates(const RequestInputs& inputs, const std::vector<FigureInput>& declared) {
  // Three ranks: a for whole numeric inputs, b for vector entries and numbers in texts, c for
  // matrix entries. Within a rank the request's order is kept, which matters because the first
  // candidate gets the first sweep.
  std::vector<SweepCandidate> a, b, c;
  for (const auto& [name, raw] : inputs) {
    const FigureInput* f = input_named(declared, name);
    if (f == nullptr) continue;
    const std::string label = f->meaning.empty() ? f->name : f->meaning;
    const std::optional<std::string> text = input_value_text(raw);
    if (f->type == "number" && text) {
      if (auto x = number_candidate(*f, label, *text)) a.push_back(std::move(*x));
    } else if (f->type == "integer" && text) {
      if (auto x = integer_candidate(*f, label, *text)) a.push_back(std::move(*x));
    } else if (f->type == "vector") {
      vector_candidates(*f, label, raw, b);
    } else if (f->type == "matrix") {
      matrix_candidates(*f, label, raw, c);
    } else if (f->type == "text" && text) {
      text_candidates(*f, *text, b);
    }
  }
  std::vector<SweepCandidate> out = std::move(a);
  if (out.size() < kMostCandidates) {
    // Rank b fills the places left, up to eight: with 3 whole inputs at most min(7, 8) = 7 are
    // taken, with none at most 8.
    const std::size_t take = std::min(std::min(kMostCandidates - out.size(), kMostListCandidates), b.size());
    out.insert(out.end(), std::make_move_iterator(b.begin()), std::make_move_iterator(b.begin() + take));
  }
  // Matrix entries serve only as a last resort, when both other ranks gave nothing.
  if (out.empty()) out = std::move(c);
  if (out.size() > kMostCandidates) out.resize(kMostCandidates);
  return out;
}

// Names come in order of first appearance, without repeats. An empty result means that no edge
// list could be read, and the caller then skips the node test.
std::vector<std::string> edge_node_names(const RequestInputs& inputs, const std::vector<FigureInput>& declared) {
  std::vector<std::string> nodes;
  const auto add = [&](const std::string& n) {
    if (std::find(nodes.begin(), nodes.end(), n) == nodes.end()) nodes.push_back(n);
  };
  for (const auto& [name, raw] : inputs) {
    const FigureInput* f = input_named(declared, name);
    if (f == nullptr || f->type != "edges" || !f->spec) continue;
    const CoerceResult r = coerce_input(*f->spec, raw);
    const std::vector<Edge>* edges = r.ok() ? r.value().as_edges() : nullptr;
    if (edges == nullptr) continue;
    for (const Edge& e : *edges) add(e.u), add(e.v);
  }
  return nodes;
}

bool sweepable(const std::vector<std::string>& nodes, const std::vector<FigureInput>& declared,
               const SweepCandidate& candidate) {
  const double v = candidate.value;
  // Values with a fraction cannot match a node's number, and the size limit keeps the cast to a
  // 64-bit integer below from overflowing.
  if (v != std::trunc(v) || std::fabs(v) >= 9.2e18) return true;
  const std::string text = num::int_repr(std::int64_t(v));
  if (std::find(nodes.begin(), nodes.end(), text) == nodes.end()) return true;
  const FigureInput* f = input_named(declared, candidate.input);
  // A node's number is a name, not a quantity: the numbers in between name nothing.
  return f == nullptr || (f->type != "number" && f->type != "vector" && f->type != "integer");
}

std::vector<SweepCandidate> cut_candidates(std::vector<SweepCandidate> candidates, const RequestInputs& inputs,
                                           const std::vector<FigureInput>& declared, std::uint64_t solves_left) {
  const std::vector<std::string> nodes = edge_node_names(inputs, declared);
  if (!nodes.empty())
    std::erase_if(candidates, [&](const SweepCandidate& c) { return !sweepable(nodes, declared, c); });
  // Both filters run before the list is shortened, so a candidate that is dropped anyway does not
  // take the place of a usable one.
  candidates = scaled_zero_inputs(std::move(candidates), inputs, declared);
  // One candidate is kept for every ten solves left, and at least one: 45 solves keep 4, and 7
  // solves keep 1.
  const std::size_t keep = std::size_t(std::max<std::uint64_t>(solves_left / 10, 1));
  if (candidates.size() > keep) candidates.resize(keep);
  return candidates;
}

}  // namespace mk::figures
