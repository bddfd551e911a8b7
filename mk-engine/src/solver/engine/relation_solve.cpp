/*
 * Solves a relation for the one quantity left open and turns the ways this can fail into results
 * with a message. solve_relation gathers readings, target and defaults in a Quantities value,
 * decides which symbol is unknown, asks check_candidate for its value, then puts that value back
 * into the relation and accepts it only if the residual is small. Quantities is the state the
 * steps share: given feeds the computation, while order, shown and assumptions feed the result.
 * The target has to be matched before defaults are applied, since a default must not fill the
 * quantity being asked for.
 */
#include "engine/relation_solve.h"

#include <cmath>

#include "engine/quantity.h"
#include "engine/relation_candidates.h"
#include "engine/result_builders.h"
#include "json/repr.h"
#include "num/number_text.h"
#include "pymath/kernels.h"
#include "text/ascii.h"
#include "text/utf8.h"
#include "units/unit.h"
#include "util/join.h"

namespace mk {
namespace {

using Shown = std::vector<std::pair<std::string, std::string>>;

// What the road has gathered about the relation's quantities.
struct Quantities {
  ValueMap given;
  std::vector<std::string> order;
  Shown shown;
  std::vector<std::string> assumptions;

  // Storing a symbol again replaces its value and text but keeps its place in order, so two given
  // names that match one symbol leave a single entry with the later value.
  void store(const std::string& symbol, double si, std::string shown_text) {
    if (!given.contains(symbol)) order.push_back(symbol);
    given.set(symbol, si);
    for (auto& [n, t] : shown)
      if (n == symbol) {
        t = std::move(shown_text);
        return;
      }
    shown.emplace_back(symbol, std::move(shown_text));
  }
};

std::string quantity_list(const Model& model, const Relation& rel) {
  std::vector<std::string> parts;
  for (const auto& s : rel.symbols) {
    std::string p = s.name + " (" + text::with_blanks(s.kind);
    if (s.role != "plain") p += "/" + s.role;
    p += ", " + symbol_unit(model, s) + ")";
    parts.push_back(std::move(p));
  }
  return joined(parts, ", ");
}

// Returns an answer only on failure; an empty optional means all inputs are in q. The first input
// that fails ends the reading, so later ones go unreported.
std::optional<SolveResult> read_given(const Model& model, const Relation& rel, const InputList& inputs, Quantities& q) {
  for (const auto& [name, raw] : inputs) {
    auto symbol = match_relation_symbol(rel.symbols, model, name);
    if (!symbol)
      return new_result(Outcome::InvalidInput, "'" + name + "' is not an input of " + rel.key +
                                                    ". It takes: " + quantity_list(model, rel) + ".");
    const Kind* kind = find_kind(model, find_symbol(rel.symbols, *symbol)->kind);
    if (kind == nullptr) return internal_error_result();
    auto read = read_quantity(*kind, raw, name);
    if (auto* failed = std::get_if<SolveResult>(&read)) return std::move(*failed);
    const auto& quantity = std::get<QuantityRead>(read);
    std::string shown = num::format_significant(quantity.number, 6) + " " + std::string(quantity.unit);
    // Trimming drops the blank left at the end when the unit text is empty.
    q.store(*symbol, quantity.si, std::string(text::trim(shown)));
  }
  return std::nullopt;
}

// Without a target, unknown is still empty here, so a symbol with a usable default is filled and
// can be computed only by naming it as the target.
void apply_defaults(const Relation& rel, const std::optional<std::string>& unknown, Quantities& q) {
  for (const auto& s : rel.symbols) {
    if (!s.default_value || q.given.contains(s.name) || (unknown && *unknown == s.name)) continue;
    const SymbolDefault& d = *s.default_value;
    auto unit = parse_unit(d.unit);
    // A default whose unit cannot be parsed leaves the symbol missing, so it is later asked for or
    // taken as the unknown.
    if (!unit) continue;
    // The offset is added after scaling: scale 1 and offset 273.15 turn a default of 20 into
    // 293.15.
    q.store(s.name, unit->offset + unit->scale * d.value, "default: " + d.assumption.value_or(std::string()));
    q.assumptions.push_back(d.assumption ? *d.assumption : "default " + s.name);
  }
}

// A single missing symbol is the unknown. With several missing, the left-hand symbol is taken if
// it is among them and the rest are then asked for; otherwise nothing is chosen.
std::optional<std::string> choose_unknown(const Relation& rel, const std::vector<std::string>& missing) {
  if (missing.size() == 1) return missing.front();
  for (const auto& m : missing)
    if (m == rel.lhs) return m;
  return std::nullopt;
}

SolveResult needs_input(const Model& model, const Relation& rel, const std::vector<std::string>& others,
                        const std::optional<std::string>& unknown) {
  std::vector<std::string> descriptions;
  for (const auto& o : others) descriptions.push_back(symbol_description(*find_symbol(rel.symbols, o)));
  std::string what = descriptions.empty() ? "to know which quantity to compute (pass target=)" : joined(descriptions, ", ");
  std::string example = joined(example_arguments(rel, model, unknown ? *unknown : rel.lhs), ", ");
  return new_result(Outcome::NeedsInput,
                    rel.key + " needs " + what + ". Example: solve(" + json::str_repr(rel.key) + ", " + example + ").");
}

SiList si_list(const Quantities& q) {
  SiList si;
  si.reserve(q.order.size());
  // store writes both order and given, so each name listed here has a value to dereference.
  for (const auto& n : q.order) si.emplace_back(n, *q.given.find(n));
  return si;
}

// Leaves value unset, so a number that was refused can reach the user only through the text.
SolveResult refusal(Outcome code, const Relation& rel, const std::string& text, const std::string& unknown,
                    const SiList& si) {
  SolveResult r = new_result(code, rel.name + ": " + text);
  r.solved_for = unknown;
  r.si = si;
  return r;
}

Outcome outcome_code(CandidateOutcome::Kind kind) {
  switch (kind) {
    case CandidateOutcome::Kind::Several: return Outcome::Ambiguous;
    case CandidateOutcome::Kind::OutOfRange:
    case CandidateOutcome::Kind::Unreliable: return Outcome::OutOfScope;
    default: return Outcome::InvalidInput;
  }
}

// The text for an outcome when no symbol of the relation describes it.
std::string plain_refusal_text(const Relation& rel, const CandidateOutcome& o, const std::string& unknown) {
  switch (o.kind) {
    case CandidateOutcome::Kind::InputSign: {
      const RelationSymbol* s = find_symbol(rel.symbols, o.name);
      return o.name + " = " + num::format_significant(o.value, 6) + " violates '" + (s ? s->sign : std::string()) + "'.";
    }
    case CandidateOutcome::Kind::Several: {
      auto values = format_values(o.values);
      return std::to_string(o.values.size()) + " admissible values for " + unknown + " (" + joined(values, ", ") +
             "); the branch is not determined.";
    }
    case CandidateOutcome::Kind::Unreliable: return unknown + " cannot be computed reliably.";
    default: return "no admissible real value for " + unknown + ".";
  }
}

// The number of decimal digits that the relative uncertainty u leaves certain.
std::uint64_t certain_digits(double u) {
  // Rounds down to whole digits: u = 3e-4 gives 3.52 and so 3 digits, u = 0.02 gives 1.69 and so
  // 1.
  double d = std::floor(-pymath::precise_log10(u));
  // Written as a negation so that NaN also gives 0, as an infinite u does.
  if (!(d > 0.0)) return 0;
  // Converting a double of 2^64 or more to a 64-bit integer is undefined, so such values are
  // capped first.
  if (d >= 18446744073709551615.0) return UINT64_MAX;
  return static_cast<std::uint64_t>(d);
}

SolveResult precision_warning(const Model& model, const Relation& rel, const RelationSymbol& sym, double x, double u,
                              const SiList& si) {
  std::uint64_t d = certain_digits(u);
  std::string desc = symbol_description(sym);
  const std::string tail = " Give the inputs with more significant digits, or check that they are not almost equal by mistake.";
  std::string text;
  if (d < 2) {
    text = "with these inputs " + desc + " (" + sym.name +
           ") cannot be computed reliably: nearly equal quantities cancel in the formula." + tail;
  } else {
    std::string unit = symbol_unit(model, sym);
    const std::string suffix = unit_suffix(unit);
    unsigned digits = d > 65536 ? 65536u : static_cast<unsigned>(d);
    text = "with these inputs only about " + std::to_string(d) + " significant digits of " + desc + " (" + sym.name +
           ") are certain (nearly equal quantities cancel in the formula): " + desc + " \u2248 " +
           num::format_significant(x, digits) + suffix + "." + tail;
  }
  return refusal(Outcome::OutOfScope, rel, text, sym.name, si);
}

// With solved false the outcome is InternalError and the value is withheld, while unit, inputs and
// equation are still filled in.
SolveResult solved_result(const Model& model, const Relation& rel, const RelationSymbol& sym, double x, bool solved,
                          const Quantities& q, const SiList& si) {
  SolveResult r = new_result(solved ? Outcome::Solved : Outcome::InternalError, std::string());
  r.assumptions = q.assumptions;
  if (!rel.requires_words.empty())
    r.assumptions.push_back("the situation is: " + joined(texts_with_blanks(rel.requires_words), ", "));
  if (solved) r.value = x;
  r.unit = symbol_unit(model, sym);
  r.solved_for = sym.name;
  r.target = sym.name;
  r.si = si;
  r.phrase = symbol_description(sym);
  r.name = rel.name;
  r.equation = rel.equation;
  r.input_records = build_input_records(q.order, rel, model, q.given, q.shown);
  return r;
}

}  // namespace

SolveResult solve_relation(const Model& model, const Relation& rel, const InputList& inputs,
                           const std::optional<std::string>& target) {
  Quantities q;
  q.assumptions = rel.assumptions;
  if (auto failed = read_given(model, rel, inputs, q)) return std::move(*failed);

  std::optional<std::string> unknown;
  if (target) {
    unknown = match_relation_symbol(rel.symbols, model, *target);
    if (!unknown)
      return new_result(Outcome::InvalidInput, "target '" + *target + "' is not a quantity of " + rel.key +
                                                    ". It has: " + quantity_list(model, rel) + ".");
    if (q.given.contains(*unknown))
      return new_result(Outcome::InvalidInput, *unknown + " is given as an input and asked for as the target.");
  }
  apply_defaults(rel, unknown, q);

  std::vector<std::string> missing;
  for (const auto& s : rel.symbols)
    if (!q.given.contains(s.name)) missing.push_back(s.name);
  if (!target) unknown = choose_unknown(rel, missing);
  // True only without a target: a target is neither given nor filled by a default, so it counts as
  // missing.
  if (missing.empty())
    return new_result(Outcome::InvalidInput, "every quantity of " + rel.key +
                                                  " is given; leave out the one to compute (or pass target=).");
  // Whatever is missing besides the unknown must come from the user; with only a given out of a, b
  // and c, and c as the target, b is asked for.
  std::vector<std::string> others = unknown ? names_except_target(missing, *unknown) : missing;
  if (!unknown || !others.empty()) return needs_input(model, rel, others, unknown);

  const RelationSymbol* sym = find_symbol(rel.symbols, *unknown);
  if (!sym || !find_kind(model, sym->kind)) return internal_error_result();
  SiList si = si_list(q);
  CandidateOutcome found = check_candidate(rel, *unknown, q.given);
  if (found.kind != CandidateOutcome::Kind::Found) {
    std::string text = admissibility_message(rel.symbols, model, found, q.shown);
    if (text.empty()) text = plain_refusal_text(rel, found, *unknown);
    return refusal(outcome_code(found.kind), rel, text, *unknown, si);
  }

  double x = found.value;
  // The copy takes the computed value for the residual check, while q keeps only inputs and
  // defaults.
  ValueMap with_value = q.given;
  with_value.set(*unknown, x);
  auto residual = relation_residual(rel, with_value);
  if (!residual) {
    CandidateOutcome none;
    none.kind = CandidateOutcome::Kind::NoValue;
    none.name = *unknown;
    return refusal(Outcome::InvalidInput, rel, admissibility_message(rel.symbols, model, none, q.shown), *unknown, si);
  }
  auto [r, b] = *residual;
  // The residual may reach four times its own bound, or 1e-9 whatever the bound: r = 3e-8 passes
  // with b = 1e-8 but not with b = 5e-9. NaN fails both tests.
  bool passes = r <= 4.0 * b || r <= 1e-9;
  // The zero case avoids a division by zero. For any other x an infinite error makes u infinite,
  // which leads to the warning below.
  double u = x == 0.0 ? 0.0 : found.error / std::fabs(x);
  // Only a value that passed gets the warning; a failed check goes on to solved_result, which
  // withholds the value. With x = 50 and error = 0.002, u is 4e-5, so the warning reports 4
  // certain digits.
  if (passes && rel.dimensions_consistent && u > 1e-5) return precision_warning(model, rel, *sym, x, u, si);
  return solved_result(model, rel, *sym, x, passes && rel.dimensions_consistent, q, si);
}

}  // namespace mk
