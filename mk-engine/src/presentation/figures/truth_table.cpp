/*
 * Recomputes an answer for the combinations of truth values of an assignment or of the variables
 * in formulas, by solving the request again with rewritten text inputs. An input that reads as an
 * assignment takes precedence; otherwise formulas are looked for. Both modes number rows with the
 * first variable in the highest bit, collect one optional value per row and pass them to the SVG
 * renderers, as a table below five variables and a Karnaugh map from five on. The solves share one
 * budget, so each mode checks what is left before it starts, and too few usable values mean no
 * figure.
 */
#include "figures/truth_table.h"

#include <algorithm>
#include <cmath>

#include "figures/answers.h"
#include "figures/logic_readers.h"
#include "figures/sweep.h"
#include "figures/texts.h"
#include "util/join.h"
#include "text/utf8.h"

namespace mk::figures {

namespace {

// A formula input with the places where its variables stand. The spans are offsets into text and
// must be in ascending order, since substitution copies the text between them in one pass.
struct FormulaInput {
  std::string name, text;
  std::vector<VariableOccurrence> occurrences;
};

// The answer is borrowed from the context's answers, so those must outlive this.
struct Chosen {
  const AnswerValue* answer;
  std::string label;
};

// Booleans become 1 and 0 so that they can be counted, compared and drawn like numbers.
std::optional<double> usable(const json::Value& v) {
  if (const bool* b = v.as_bool()) return *b ? 1.0 : 0.0;
  return finite_number(v);
}

std::optional<double> usable_named(const std::vector<AnswerValue>& answers, std::string_view name) {
  const AnswerValue* a = find_answer(answers, name);
  return a != nullptr ? usable(a->value) : std::nullopt;
}

// Prefers the main output, but falls back to the first other answer that qualifies. The result
// points into ctx.answers and is null when none qualifies.
template <class Accept>
const AnswerValue* choose(const FigureContext& ctx, Accept accept) {
  for (const AnswerValue& a : ctx.answers)
    if (a.name == ctx.main_output && accept(a)) return &a;
  for (const AnswerValue& a : ctx.answers)
    if (accept(a)) return &a;
  return nullptr;
}

// Value of variable i among v in a row, the first variable being the highest bit: row 4 of three
// variables is 1, 0, 0.
bool bit(std::size_t row, std::size_t i, std::size_t v) { return (row >> (v - 1 - i)) & 1; }

// Absent values are not counted, so a failed solve lowers the count shown in a caption but not the
// total beside it.
std::size_t nonzero_count(const std::vector<std::optional<double>>& values) {
  return std::size_t(std::count_if(values.begin(), values.end(), [](const auto& v) { return v && *v != 0; }));
}

std::size_t present_count(const std::vector<std::optional<double>>& values) {
  return std::size_t(std::count_if(values.begin(), values.end(), [](const auto& v) { return v.has_value(); }));
}

// A value rewritten in the style of the one it replaces.
std::string styled(std::string_view old, bool value) {
  // A digit stays a digit, another single character becomes t or f, and anything longer becomes a
  // word, so the rewritten text keeps a notation the input already used.
  if (old.size() == 1 && old[0] >= '0' && old[0] <= '9') return value ? "1" : "0";
  if (old.size() == 1) return value ? "t" : "f";
  return value ? "true" : "false";
}

std::optional<FigureDraft> assignment_mode(SolveBudget& b, const FigureContext& ctx, const TextInput& input,
                                           const std::vector<Assignment>& entries, const Chosen& chosen) {
  const std::size_t k = entries.size(), rows = std::size_t(1) << k;
  // The user's own row needs no solve, hence the + 1: three entries make 8 rows but cost 7 solves.
  if (solves_left(b) + 1 < rows) return std::nullopt;
  std::vector<std::string> names;
  std::size_t user = 0;
  for (std::size_t i = 0; i < k; ++i) {
    names.push_back(entries[i].name);
    const std::string value = text::ascii_lower(input.text.substr(entries[i].start, entries[i].end - entries[i].start));
    // Builds the user's row number; any other spelling counts as 0. Values 1, 0, 1 give row 5.
    if (value == "true" || value == "t" || value == "1") user |= std::size_t(1) << (k - 1 - i);
  }
  TruthColumn column{chosen.answer->name, {}};
  for (std::size_t r = 0; r < rows; ++r) {
    // Reuses the answer already given, which saves a solve and keeps the ringed row equal to it.
    if (r == user) {
      column.values.push_back(usable(chosen.answer->value));
      continue;
    }
    // Replaces just the value spans and copies everything between them, so names and separators
    // stay as typed. This relies on entries being in text order.
    std::string text;
    std::size_t at = 0;
    for (std::size_t i = 0; i < k; ++i) {
      text += input.text.substr(at, entries[i].start - at);
      text += styled(std::string_view(input.text).substr(entries[i].start, entries[i].end - entries[i].start), bit(r, i, k));
      at = entries[i].end;
    }
    text += input.text.substr(at);
    // A failed solve leaves a gap in its row and the sweep goes on.
    const auto result = sweep_solve(b, inputs_with_text(ctx.request_inputs, input.name, text));
    column.values.push_back(result ? usable_named(answer_values(*b.model, b.key, *result), chosen.answer->name)
                                   : std::nullopt);
  }
  // The caller picks a usable answer, so the user's row is always present; a figure therefore
  // needs at least one more row that solved.
  if (present_count(column.values) < 2) return std::nullopt;
  FigureDraft d;
  d.body = k < 5 ? truth_table_svg(names, {column}, user, ctx.headline)
                 : karnaugh_map_svg(names, column.values, user, ctx.headline);
  const std::string listed = joined(names, ", ");
  const auto mine = usable(chosen.answer->value);
  d.title = "Truth table: " + chosen.answer->name + " for every value of " + truncate_chars(listed, 40);
  d.caption = capitalize_first(strip_parenthetical(chosen.label)) + " for each of the " + std::to_string(rows) +
              " assignments of 0 and 1 to " + listed + (k >= 5 ? " (cells ordered as a Karnaugh map)" : "") +
              ", each computed with that assignment as " + input.name + " and your other inputs as entered; " +
              std::to_string(nonzero_count(column.values)) + " of " + std::to_string(rows) +
              " give a nonzero value. " + (k >= 5 ? "Ringed cell" : "Ringed row") + ": your " + input.name + " (" +
              truncate_chars(input.text, 40) + ") gives " + chosen.answer->name + " = " + (mine ? sig4(*mine) : "") +
              ".";
  return d;
}

// Writes the row's truth values over the variables of one formula, with constants holding the true
// and false spellings in that order. For variables p and q, row 2 turns "p & q" into "1 & 0". A
// name not in variables gets the false spelling.
std::string substituted(const FormulaInput& f, const std::vector<std::string>& variables, std::size_t row,
                        const std::pair<std::string, std::string>& constants) {
  std::string out;
  std::size_t at = 0;
  for (const VariableOccurrence& o : f.occurrences) {
    out += f.text.substr(at, o.start - at);
    const auto it = std::find(variables.begin(), variables.end(), o.name);
    const bool one = it != variables.end() && bit(row, std::size_t(it - variables.begin()), variables.size());
    out += one ? constants.first : constants.second;
    at = o.end;
  }
  return out + f.text.substr(at);
}

// Works on a copy of the request; texts must hold one entry per formula, in the same order.
RequestInputs with_formulas(const FigureContext& ctx, const std::vector<FormulaInput>& formulas,
                            const std::vector<std::string>& texts) {
  RequestInputs inputs = ctx.request_inputs;
  for (std::size_t j = 0; j < formulas.size(); ++j) inputs = inputs_with_text(inputs, formulas[j].name, texts[j]);
  return inputs;
}

// Finds the first answer that is itself an assignment: a non-empty object whose keys are all
// variables and whose values are booleans or numbers. Variables it leaves out count as 0, so with
// p, q, r an answer setting p and r true gives row 5.
std::optional<std::size_t> ring_row(const FigureContext& ctx, const std::vector<std::string>& variables,
                                    const AnswerValue*& ringed) {
  for (const AnswerValue& a : ctx.answers) {
    const json::Object* o = a.value.as_object();
    if (o == nullptr || o->empty() || o->size() > variables.size()) continue;
    std::size_t row = 0;
    bool ok = true;
    for (const json::Member& m : *o) {
      const auto it = std::find(variables.begin(), variables.end(), m.key);
      const auto v = m.value.is_bool() || m.value.is_number() ? usable(m.value) : std::nullopt;
      if (it == variables.end() || !v) {
        ok = false;
        break;
      }
      if (*v != 0) row |= std::size_t(1) << (variables.size() - 1 - std::size_t(it - variables.begin()));
    }
    if (ok) {
      // Set only together with a returned row, so the caller may dereference it whenever there is
      // a ring.
      ringed = &a;
      return row;
    }
  }
  return std::nullopt;
}

// First solves with every formula set to true as a reference, then finds which formulas change the
// answer when made false. Each of those gets a column of its own, and a last column shows the
// answer with all formulas substituted by the same row.
std::optional<FigureDraft> formula_mode(SolveBudget& b, const FigureContext& ctx, const std::vector<TextInput>& texts) {
  std::vector<FormulaInput> formulas;
  std::vector<std::string> variables;
  for (const TextInput& t : texts) {
    if (formulas.size() == 3) break;
    auto read = formula_variables(t.text);
    if (!read) continue;
    variables.insert(variables.end(), read->first.begin(), read->first.end());
    formulas.push_back({t.name, t.text, std::move(read->second)});
  }
  if (formulas.empty()) return std::nullopt;
  const AnswerValue* chosen = choose(ctx, [](const AnswerValue& a) { return a.value.is_bool(); });
  if (chosen == nullptr) return std::nullopt;
  // Formulas may share variables, and unique removes only adjacent duplicates, so the sort must
  // come first. It also fixes which variable gets which bit.
  std::sort(variables.begin(), variables.end());
  variables.erase(std::unique(variables.begin(), variables.end()), variables.end());
  const std::size_t v = variables.size();
  if (v > 6) return std::nullopt;
  const std::size_t rows = std::size_t(1) << v;
  // The least a figure costs: one solve per row plus the reference.
  if (solves_left(b) < rows + 1) return std::nullopt;

  const auto probe = [&](const std::string& text) -> std::optional<double> {
    const auto r = sweep_solve(b, with_formulas(ctx, formulas, std::vector<std::string>(formulas.size(), text)));
    return r ? usable_named(answer_values(*b.model, b.key, *r), chosen->name) : std::nullopt;
  };
  // The spelling is found by trial: 1 and 0 unless that yields no usable answer, then true and
  // false. Without either there is nothing to compare with, so no figure.
  std::pair<std::string, std::string> constants{"1", "0"};
  std::optional<double> reference = probe("1");
  if (!reference) {
    constants = {"true", "false"};
    reference = probe("true");
  }
  if (!reference) return std::nullopt;
  const std::vector<std::string> base(formulas.size(), constants.first);
  const auto solve_texts = [&](const std::vector<std::string>& t) -> std::optional<double> {
    const auto r = sweep_solve(b, with_formulas(ctx, formulas, t));
    return r ? usable_named(answer_values(*b.model, b.key, *r), chosen->name) : std::nullopt;
  };

  std::vector<std::size_t> influential;
  for (std::size_t j = 0; j < formulas.size(); ++j) {
    // Tests a formula only if the budget covers the test solve, the columns already promised, this
    // formula's column and the final one. With 8 rows and none found yet, that takes 17 solves.
    // The min keeps the unsigned subtraction from wrapping at zero.
    if ((influential.size() + 2) * rows > solves_left(b) - std::min<std::uint64_t>(solves_left(b), 1)) continue;
    std::vector<std::string> t = base;
    t[j] = constants.second;
    const auto value = solve_texts(t);
    if (value && *value != *reference) influential.push_back(j);
  }
  std::vector<TruthColumn> columns;
  for (std::size_t j : influential) {
    TruthColumn column{formulas[j].name, {}};
    for (std::size_t r = 0; r < rows; ++r) {
      std::vector<std::string> t = base;
      t[j] = substituted(formulas[j], variables, r, constants);
      const auto value = solve_texts(t);
      // The other formulas stay true, so the boolean answer depends on this one alone. Matching
      // the all-true reference means the formula is true in this row, even where the reference
      // itself is 0.
      column.values.push_back(value ? std::optional<double>(*value == *reference ? 1 : 0) : std::nullopt);
    }
    columns.push_back(std::move(column));
  }
  // With a single influential formula the combined column would solve exactly the same texts
  // again, so it is left out.
  if (!(formulas.size() == 1 && influential.size() == 1)) {
    TruthColumn column{chosen->name, {}};
    for (std::size_t r = 0; r < rows; ++r) {
      std::vector<std::string> t;
      for (const FormulaInput& f : formulas) t.push_back(substituted(f, variables, r, constants));
      column.values.push_back(solve_texts(t));
    }
    columns.push_back(std::move(column));
  }
  if (std::none_of(columns.begin(), columns.end(), [](const TruthColumn& c) { return present_count(c.values) >= 2; }))
    return std::nullopt;

  const AnswerValue* ringed = nullptr;
  const std::optional<std::size_t> ring = ring_row(ctx, variables, ringed);
  FigureDraft d;
  // A map has room for one value per cell, so it shows only the last column: the answer, or the
  // lone formula when no answer column was added.
  d.body = v < 5 ? truth_table_svg(variables, columns, ring, ctx.headline)
                 : karnaugh_map_svg(variables, columns.back().values, ring, ctx.headline);
  std::vector<std::string> formula_names;
  for (const FormulaInput& f : formulas) formula_names.push_back(f.name);
  d.title = "Truth table of " + truncate_chars(joined(formula_names, " and "), 30) + " over " +
            truncate_chars(joined(variables, ", "), 30);
  d.caption = "Every assignment of true (1) and false (0) to " + joined(variables, ", ") + " (" + std::to_string(rows) +
              " " + (v < 5 ? "rows" : "cells, ordered as a Karnaugh map") + "), each computed with the variables of " +
              joined(formula_names, " and ") + " replaced by those values. ";
  std::vector<std::string> formula_columns;
  for (const TruthColumn& c : columns)
    if (c.name != chosen->name) formula_columns.push_back(c.name);
  const std::string counted = std::to_string(nonzero_count(columns.back().values)) + " of " + std::to_string(rows);
  if (formula_columns.size() == 1 && columns.back().name != chosen->name) {
    d.caption += "Column " + columns.back().name + ": the formula's value in that row; " + counted + " rows make it true.";
  } else {
    // The map does not draw the separate formula columns, so the caption names them only for a
    // table.
    if (!formula_columns.empty() && v < 5)
      d.caption += "Columns " + joined(formula_columns, ", ") + ": each formula's value in that row; ";
    d.caption += "column " + chosen->name + " (" + phrase_in_sentence(answer_label_text(ctx.answers, chosen->name)) +
                 "): the answer for that row's values alone; " + counted + " rows give true.";
  }
  if (ring) {
    std::vector<std::string> bits;
    for (std::size_t i = 0; i < v; ++i) bits.push_back(variables[i] + " = " + (bit(*ring, i, v) ? "1" : "0"));
    d.caption += " Ringed: " + ringed->name + " (" + joined(bits, ", ") + ").";
  }
  return d;
}

}  // namespace

// The first text that reads as an assignment settles the mode: if no answer is usable then, there
// is no figure and formulas are not tried.
std::optional<FigureDraft> truth_table_figure(SolveBudget& budget, const FigureContext& context) {
  const std::vector<TextInput> texts = text_inputs(context);
  for (const TextInput& t : texts) {
    const auto entries = read_assignment(t.text);
    if (!entries) continue;
    const AnswerValue* chosen = choose(context, [](const AnswerValue& a) { return usable(a.value).has_value(); });
    if (chosen == nullptr) return std::nullopt;
    return assignment_mode(budget, context, t, *entries, {chosen, answer_label_text(context.answers, chosen->name)});
  }
  return formula_mode(budget, context, texts);
}

}  // namespace mk::figures
