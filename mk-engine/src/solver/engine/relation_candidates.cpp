/*
 * Works out which values of one target satisfy a relation, and words the answer. check_candidate
 * first tests the signs of the values given, then passes the target's solved forms one by one
 * through try_form, which evaluates, refines and tests a value and notes the outcome in a shared
 * Search. Only after the last form does conclude weigh those notes, so a later form can add a
 * second value or make an earlier failure irrelevant. The resulting CandidateOutcome is turned
 * into a sentence by admissibility_message. The remaining functions match a caller's wording to a
 * symbol and prepare names, units and inputs for display.
 */
#include "engine/relation_candidates.h"

#include <cmath>

#include "engine/eval.h"
#include "engine/result_builders.h"
#include "num/float_limits.h"
#include "num/number_text.h"
#include "pymath/kernels.h"
#include "text/ascii.h"
#include "text/utf8.h"
#include "units/unit.h"
#include "util/find.h"
#include "util/join.h"

namespace mk {
namespace {

using num::kInf;
using num::kMinNormal;


// The one name among the symbols that pass the test; none for zero or several.
template <class Test>
std::optional<std::string> single_symbol(const std::vector<RelationSymbol>& symbols, Test test) {
  const RelationSymbol* found = nullptr;
  for (const auto& s : symbols) {
    if (!test(s)) continue;
    // A second match ends the search with no answer, so an ambiguous request is not settled by the
    // order of the symbols.
    if (found) return std::nullopt;
    found = &s;
  }
  if (!found) return std::nullopt;
  return found->name;
}

std::string normalise_name(std::string_view given) {
  std::string s = text::to_lower(text::trim(given));
  for (char& c : s)
    if (c == '_') c = ' ';
  return s;
}

// Signs other than these two, such as "any", accept everything. A NaN also passes, because its
// comparisons are false.
bool violates_sign(std::string_view sign, double v) {
  return (sign == "nonnegative" && v < 0.0) || (sign == "positive" && v <= 0.0);
}

// Folds a failed evaluation and an infinite or NaN value into one empty result, for callers that
// would treat them alike.
std::optional<Complex> finite_value(const ExprNode& node, const ValueMap& values) {
  auto v = eval_complex(node, values);
  if (!v || !is_finite(*v)) return std::nullopt;
  return *v;
}

// What the forms of the target have shown so far.
struct Search {
  // Values that passed both the sign test and the relation, with near-duplicates left out.
  std::vector<std::pair<double, double>> admissible;  // value, error estimate
  std::vector<double> rejected;
  // Decimal exponent of a value too large or too small for a double; a later form overwrites an
  // earlier one's.
  std::optional<double> out_of_range;
  std::optional<std::pair<double, double>> sign_impossible;  // sign, exponent
  // Set when cancellation leaves neither the size nor the sign of a value known.
  bool unreliable = false;
};

// A form whose value overflows: its exponent and sign tell what can be said.
void judge_overflow(const SolvedForm& f, std::string_view sign, const ValueMap& values, Search& s) {
  // The main form is preferred; otherwise the first variant whose exponent is known speaks for it.
  const ExprNode* y = magnitude_known(f.form, values) ? &f.form : nullptr;
  for (const auto& v : f.variants) {
    if (y) break;
    if (magnitude_known(v, values)) y = &v;
  }
  if (!y) {
    if (contains_log1p(f.form)) s.unreliable = true;
    return;
  }
  auto m = log10_magnitude(*y, values);
  // An exponent of 307 or less is no evidence of overflow, so nothing is recorded and the form
  // counts as having no value.
  if (!m || !(*m > 307.0)) return;
  auto sg = sign_of(*y, values);
  if (!sg) {
    s.unreliable = true;
    return;
  }
  if ((sign == "nonnegative" && *sg < 0.0) || (sign == "positive" && *sg <= 0.0))
    s.sign_impossible = std::pair{*sg, *m};
  else
    s.out_of_range = *m;
}

// Newton's method on the residual; the error estimate of the result, x updated in place.
double polish(const Relation& rel, std::string_view target, const ValueMap& values, double& x) {
  // Kept so that a failed evaluation can hand back the starting value together with an infinite
  // error, instead of a half-finished step.
  const double unpolished = x;
  auto r = bounded_residual(rel.residual_terms, values, target, x);
  if (!r) return kInf;
  double r0 = r->first, rb0 = r->second;
  double slope = std::nan("");
  for (int step = 0; step < 6; ++step) {
    // The step is relative to x: at x = 2 the slope is taken between 2 - 2e-7 and 2 + 2e-7. The
    // floor keeps it above zero for minute x.
    double h = std::fmax(std::fabs(x), 1e-300) * 1e-7;
    auto up = bounded_residual(rel.residual_terms, values, target, x + h);
    auto down = bounded_residual(rel.residual_terms, values, target, x - h);
    if (!up || !down) {
      x = unpolished;
      return kInf;
    }
    slope = (up->first - down->first) / (2.0 * h);
    // Once the residual is within twice its own rounding bound, a further step would only follow
    // noise. A zero or non-finite slope gives no usable step.
    if (r0 == 0.0 || std::fabs(r0) <= 2.0 * rb0 || slope == 0.0 || !std::isfinite(slope)) break;
    double next = x - r0 / slope;
    // Polishing may only touch up a root, not move to another one: at x = 100 a step of more than
    // 0.1 is refused.
    if (!std::isfinite(next) || std::fabs(next - x) > 0.001 * std::fmax(std::fabs(x), 1e-300)) break;
    auto rn = bounded_residual(rel.residual_terms, values, target, next);
    if (!rn) {
      x = unpolished;
      return kInf;
    }
    // A step that does not shrink the residual is dropped, so x stays the best point seen.
    if (std::fabs(rn->first) >= std::fabs(r0)) break;
    x = next;
    r0 = rn->first;
    rb0 = rn->second;
  }
  // Dividing by the slope turns an error in the residual into one in x: a residual of 1e-12 with a
  // bound of 3e-12 and a slope of 2 gives 2e-12.
  if (std::isfinite(slope) && slope != 0.0) return (std::fabs(r0) + rb0) / std::fabs(slope);
  return kInf;
}

// Substitutes x into a copy, leaving the caller's values alone. The relative residual may be up to
// 1e-9, or up to four times its rounding bound where cancellation makes that tolerance
// unreachable.
bool relation_holds(const Relation& rel, std::string_view target, const ValueMap& values, double x) {
  ValueMap at = values;
  at.set(target, x);
  auto rr = relation_residual(rel, at);
  return rr && (rr->first <= 1e-9 || rr->first <= 4.0 * rr->second);
}

// One solved form: records what it shows in the search.
void try_form(const Relation& rel, const SolvedForm& f, std::string_view target, std::string_view sign,
              const ValueMap& values, Search& s) {
  auto first = eval_complex(f.form, values);
  if (!first) return;
  const ExprNode* node = nullptr;
  Complex c;
  if (is_finite(*first)) {
    node = &f.form;
    c = *first;
  } else {
    // The main form is infinite or NaN here. The first finite variant is noted, but a finite
    // alternative form takes precedence over it; overflow is judged only when neither exists.
    const ExprNode* noted = nullptr;
    Complex noted_value;
    for (const auto& v : f.variants)
      if (auto fv = finite_value(v, values)) {
        noted = &v;
        noted_value = *fv;
        break;
      }
    std::optional<Complex> alt = f.alt ? finite_value(*f.alt, values) : std::nullopt;
    if (alt) {
      node = &*f.alt;
      c = *alt;
    } else if (noted) {
      node = noted;
      c = noted_value;
    } else {
      judge_overflow(f, sign, values, s);
      return;
    }
  }

  // The most precise of the equivalent forms.
  for (const auto& v : f.variants) {
    auto bv = eval_bounded(v, values);
    auto bc = eval_bounded(*node, values);
    if (!bv || !bc || !is_finite(bv->value)) continue;
    double mc = modulus(c), mv = modulus(bv->value);
    // Relative bounds are compared, so a bound of 1e-10 on 1e-3 (1e-7) loses to one of 1e-15 on
    // the same value (1e-12). A computed zero counts as infinitely imprecise, which lets a nonzero
    // variant replace it.
    double current = mc > 0.0 ? bc->bound / mc : kInf;
    if (mv > 0.0 && current > bv->bound / mv) {
      node = &v;
      c = bv->value;
    }
  }
  // A form whose exponent is uncertain gives way to the first finite variant whose exponent is
  // known, even if the loop above preferred it.
  if (!magnitude_known(*node, values))
    for (const auto& v : f.variants)
      if (magnitude_known(v, values))
        if (auto fv = finite_value(v, values)) {
          node = &v;
          c = *fv;
          break;
        }

  // Values too small for a double.
  if (c.im == 0.0 && c.re != 0.0 && std::fabs(c.re) < kMinNormal) {
    // Below the normal range a double loses significant bits, so the exponent is reported instead
    // of a value with few correct digits.
    s.out_of_range = pymath::precise_log10(std::fabs(c.re));
    return;
  }
  // A computed zero may be a true zero, an underflow or the result of cancellation; the exponent
  // helps to tell them apart.
  if (c.re == 0.0 && c.im == 0.0) {
    if (!magnitude_known(*node, values) && contains_log1p(*node)) {
      const ExprNode* known = magnitude_known(f.form, values) ? &f.form : nullptr;
      for (const auto& v : f.variants) {
        if (known) break;
        if (magnitude_known(v, values)) known = &v;
      }
      if (!known) {
        s.unreliable = true;
        return;
      }
      node = known;
      if (sign == "positive") {
        auto m = log10_magnitude(*node, values);
        if (m && *m < -307.0)
          s.out_of_range = *m;
        else
          s.unreliable = true;
        return;
      }
    }
    // A target that must be positive but has an exponent below -307 has underflowed. Without this
    // test the zero would be rejected for its sign, blaming the inputs.
    if (sign == "positive") {
      auto m = log10_magnitude(*node, values);
      if (m && *m < -307.0) {
        s.out_of_range = *m;
        return;
      }
    }
  }

  // Complex roots are dropped silently. The tolerance grows with the real part: at 500 an
  // imaginary part of up to 5e-7 is put down to rounding.
  if (std::fabs(c.im) > std::fmax(std::fabs(c.re), 1.0) * 1e-9) return;
  double x = c.re;
  auto bounded = eval_bounded(*node, values);
  // A bound as large as the value leaves no digit known, so 3e-17 with a bound of 1e-16 becomes
  // zero. Zero is not polished, since the Newton steps are scaled by x.
  if (bounded && x != 0.0 && bounded->bound >= std::fabs(x)) x = 0.0;
  double estimate = x == 0.0 ? kInf : polish(rel, target, values, x);

  // Judged after polishing, and before the relation is tested: a rejected value has not been
  // substituted back.
  if (violates_sign(sign, x)) {
    s.rejected.push_back(x);
    return;
  }
  if (!relation_holds(rel, target, values, x)) return;
  // Different forms often reach the same root. 2.0 and 2.000001 count as one, and the first keeps
  // its place and its estimate; otherwise the outcome would wrongly be Several.
  for (const auto& [a, e] : s.admissible)
    if (std::fabs(x - a) <= std::fmax(std::fabs(a), 1.0) * 1e-6) return;
  double node_bound = bounded ? bounded->bound : kInf;
  // Polishing and the form's own bound estimate the same error separately, so the smaller is kept;
  // whichever failed is infinite and drops out.
  estimate = std::fmin(estimate, node_bound);
  if (std::isnan(estimate)) estimate = node_bound;
  s.admissible.emplace_back(x, estimate);
}

CandidateOutcome named(CandidateOutcome::Kind kind, std::string_view name) {
  CandidateOutcome o;
  o.kind = kind;
  o.name = std::string(name);
  return o;
}

// The order of the tests is the order of precedence: an admissible value outweighs whatever the
// other forms noted, and a range problem is reported ahead of an impossible sign, an unreliable
// result or rejected values.
CandidateOutcome conclude(const Search& s, std::string_view target, std::string_view sign) {
  if (s.admissible.size() >= 2) {
    CandidateOutcome o = named(CandidateOutcome::Kind::Several, target);
    for (const auto& [v, e] : s.admissible) o.values.push_back(v);
    return o;
  }
  if (s.admissible.size() == 1) {
    auto [v, w] = s.admissible.front();
    // A finite error at least as large as the value makes it indistinguishable from zero, which a
    // positive target cannot take. An infinite error only means that no estimate was obtained, so
    // the value stands.
    if (std::isfinite(w) && w >= std::fabs(v)) {
      if (sign == "positive") {
        CandidateOutcome o = named(CandidateOutcome::Kind::RejectedBySign, target);
        o.values = {0.0};
        return o;
      }
      v = 0.0;
    }
    CandidateOutcome o = named(CandidateOutcome::Kind::Found, target);
    o.value = v;
    o.error = w;
    return o;
  }
  if (s.out_of_range) {
    CandidateOutcome o = named(CandidateOutcome::Kind::OutOfRange, target);
    o.exponent = *s.out_of_range;
    return o;
  }
  if (s.sign_impossible) {
    CandidateOutcome o = named(CandidateOutcome::Kind::SignImpossible, target);
    o.sign = s.sign_impossible->first;
    o.exponent = s.sign_impossible->second;
    return o;
  }
  if (s.unreliable) return named(CandidateOutcome::Kind::Unreliable, target);
  if (!s.rejected.empty()) {
    CandidateOutcome o = named(CandidateOutcome::Kind::RejectedBySign, target);
    o.values = s.rejected;
    return o;
  }
  return named(CandidateOutcome::Kind::NoValue, target);
}

}  // namespace

std::string symbol_description(const RelationSymbol& symbol) {
  return symbol.desc.empty() ? text::with_blanks(symbol.kind) : symbol.desc;
}

std::string sign_phrase(std::string_view sign) {
  if (sign == "positive") return "greater than zero";
  if (sign == "nonnegative") return "zero or more";
  // Completes "must be ..." in the messages for signs without a phrase of their own.
  return "valid";
}

std::string symbol_unit(const Model& model, const RelationSymbol& symbol) {
  return kind_unit_text(model, symbol.kind);
}

// The result points into `symbols` and lasts only as long as that vector is unchanged; callers
// test it for null.
const RelationSymbol* find_symbol(const std::vector<RelationSymbol>& symbols, std::string_view name) {
  return find_by(symbols, &RelationSymbol::name, name);
}

// Tries the exact name, then "kind/role", the kind, the model's labels and finally the
// description. Apart from the exact name, a match must be unique to count.
std::optional<std::string> match_relation_symbol(const std::vector<RelationSymbol>& symbols, const Model& model,
                                                 std::string_view given) {
  if (find_symbol(symbols, given)) return std::string(given);
  if (auto slash = given.find('/'); slash != std::string_view::npos) {
    std::string_view kind = given.substr(0, slash), role = given.substr(slash + 1);
    // A trailing slash asks for the plain role: "length/" is read as "length/plain". A slash also
    // settles the matter, since later rules are not tried.
    if (role.empty()) role = "plain";
    return single_symbol(symbols, [&](const RelationSymbol& s) { return s.kind == kind && s.role == role; });
  }
  std::string norm = normalise_name(given);
  std::string as_kind = norm;
  for (char& c : as_kind)
    if (c == ' ') c = '_';
  if (auto by_kind = single_symbol(symbols, [&](const RelationSymbol& s) { return s.kind == as_kind; })) return by_kind;
  if (auto label = model.labels.find(norm); label != model.labels.end()) {
    const Label& l = label->second;
    // The label's role matters only if some symbol has both its kind and its role. Otherwise the
    // kind alone decides, provided one symbol has it.
    bool any_with_role = false;
    for (const auto& s : symbols) any_with_role = any_with_role || (s.kind == l.kind && s.role == l.role);
    if (any_with_role)
      return single_symbol(symbols, [&](const RelationSymbol& s) { return s.kind == l.kind && s.role == l.role; });
    return single_symbol(symbols, [&](const RelationSymbol& s) { return s.kind == l.kind; });
  }
  return single_symbol(symbols, [&](const RelationSymbol& s) { return text::to_lower(s.desc) == norm; });
}

// Returns the modulus of the sum and the summed rounding bounds, both divided by the scale of the
// terms. Terms 5, -3 and -2.0001 sum to -0.0001 on a scale of 10.0001, a relative residual of
// about 1e-5. A term that fails or is not finite gives no result.
std::optional<std::pair<double, double>> relation_residual(const Relation& relation, const ValueMap& values) {
  Complex sum;
  double moduli = 0.0, bounds = 0.0;
  for (const auto& t : relation.residual_terms) {
    auto v = eval_bounded(t, values);
    if (!v || !is_finite(v->value)) return std::nullopt;
    sum = complex_add(sum, v->value);
    moduli += modulus(v->value);
    bounds += v->bound;
  }
  double bounded = 0.0;
  for (const auto& t : relation.residual_bounded) {
    auto v = finite_value(t, values);
    if (!v) return std::nullopt;
    bounded += modulus(*v);
  }
  // The bounded terms can only raise the scale, never lower it.
  double scale = std::isnan(bounded) ? moduli : std::fmax(moduli, bounded);
  if (scale > 0.0) return std::pair{modulus(sum) / scale, bounds / scale};
  // With a scale of zero there is nothing to divide by, and the relation counts as met exactly.
  return std::pair{0.0, 0.0};
}

CandidateOutcome check_candidate(const Relation& relation, std::string_view target, const ValueMap& values) {
  // An input of the wrong sign is reported before any form is evaluated, as it would explain
  // whatever failed later. Symbols without a value are skipped.
  for (const auto& s : relation.symbols) {
    const double* v = values.find(s.name);
    if (v && violates_sign(s.sign, *v)) {
      CandidateOutcome o = named(CandidateOutcome::Kind::InputSign, s.name);
      o.value = *v;
      return o;
    }
  }
  const RelationSymbol* target_symbol = find_symbol(relation.symbols, target);
  std::string_view sign = target_symbol ? std::string_view(target_symbol->sign) : std::string_view("any");
  const std::vector<SolvedForm>* forms = relation.forms_for(target);
  if (!forms || forms->empty()) return named(CandidateOutcome::Kind::NoValue, target);
  Search s;
  for (const auto& f : *forms) try_form(relation, f, target, sign, values, s);
  return conclude(s, target, sign);
}

std::string format_with_unit(double value, std::string_view unit) {
  return num::format_significant(value, 4) + unit_suffix(unit);
}

std::vector<std::string> format_values(const std::vector<double>& values) {
  std::vector<std::string> out;
  out.reserve(values.size());
  for (double v : values) out.push_back(num::format_significant(v, 6));
  return out;
}

namespace {

const std::string* shown_text(const std::vector<std::pair<std::string, std::string>>& shown, std::string_view name) {
  const auto* s = find_by(shown, &std::pair<std::string, std::string>::first, name);
  return s != nullptr ? &s->second : nullptr;
}

constexpr std::string_view kTail = "These inputs cannot all hold at once: check each value and its unit.";

}  // namespace

// Returns an empty text when there is nothing to explain: a value was found, the symbol is
// unknown, or the outcome lacks the values it should list.
std::string admissibility_message(const std::vector<RelationSymbol>& symbols, const Model& model,
                                  const CandidateOutcome& o,
                                  const std::vector<std::pair<std::string, std::string>>& shown) {
  const RelationSymbol* sym = find_symbol(symbols, o.name);
  if (!sym) return {};
  std::string desc = symbol_description(*sym);
  std::string unit = symbol_unit(model, *sym);
  if (is_unitless(unit)) unit.clear();
  std::string who = desc + " (" + o.name + ")";
  switch (o.kind) {
    case CandidateOutcome::Kind::Found: return {};
    case CandidateOutcome::Kind::InputSign: {
      // The text recorded for the input is preferred to the number, so the message can show the
      // input in its recorded wording.
      const std::string* given = shown_text(shown, o.name);
      return who + " must be " + sign_phrase(sym->sign) + ", but it was given as " +
             (given ? *given : format_with_unit(o.value, unit)) + ". Check this input.";
    }
    case CandidateOutcome::Kind::RejectedBySign:
      if (o.values.empty()) return {};
      return "with these inputs, " + who + " would come out as " + format_with_unit(o.values.front(), unit) +
             ", which is impossible: it must be " + sign_phrase(sym->sign) + ". " + std::string(kTail);
    case CandidateOutcome::Kind::NoValue:
      return "with these inputs, no real value of " + who +
             " satisfies the formula (it would need, for example, the square root or logarithm of a negative "
             "number, or a division by zero). " + std::string(kTail);
    case CandidateOutcome::Kind::Several: {
      if (o.values.empty()) return {};
      std::vector<std::string> parts;
      for (double v : o.values) parts.push_back(format_with_unit(v, unit));
      return "these inputs allow " + std::to_string(o.values.size()) + " values of " + who + ": " +
             joined(parts, ", ") +
             ". The formula alone cannot choose between them; use a capability or a condition that tells them apart.";
    }
    case CandidateOutcome::Kind::OutOfRange: {
      // Rounded down, so 308.7 is shown as 1e308 and -310.2 as 1e-311. The sign of the exponent
      // then tells overflow from underflow.
      std::string head = "with these inputs, " + who + " comes out at about 1e" + whole_number_text(std::floor(o.exponent)) +
                         unit_suffix(unit);
      if (o.exponent >= 0.0) return head + ", larger than the largest number this program can represent (about 1e308).";
      return head + ", smaller than the smallest number this program can represent (about 1e-308): it is effectively zero.";
    }
    case CandidateOutcome::Kind::Unreliable:
      return "with these inputs " + who +
             " cannot be computed reliably: nearly equal quantities cancel in the formula and no digit of the result "
             "survives in double precision. Check each value and its unit.";
    case CandidateOutcome::Kind::SignImpossible:
      return "with these inputs, " + who + " would come out at about " + (o.sign < 0.0 ? "-" : "") + "1e" +
             whole_number_text(std::floor(o.exponent)) + unit_suffix(unit) + ", which is impossible: it must be " +
             sign_phrase(sym->sign) + ". " + std::string(kTail);
  }
  return {};
}

std::vector<std::string> names_except_target(const std::vector<std::string>& names, std::string_view target) {
  std::vector<std::string> out;
  for (const auto& n : names)
    if (n != target) out.push_back(n);
  return out;
}

// Gives one record per name, in the order of `names`. A missing value becomes NaN, which cannot be
// mistaken for a real zero, and a missing symbol or text leaves its field empty.
std::vector<InputRecord> build_input_records(const std::vector<std::string>& names, const Relation& relation,
                                             const Model& model, const ValueMap& values,
                                             const std::vector<std::pair<std::string, std::string>>& shown) {
  std::vector<InputRecord> out;
  out.reserve(names.size());
  for (const auto& n : names) {
    const RelationSymbol* sym = find_symbol(relation.symbols, n);
    const double* v = values.find(n);
    const std::string* t = shown_text(shown, n);
    out.push_back(InputRecord{n, sym ? symbol_unit(model, *sym) : std::string(), v ? *v : std::nan(""),
                              t ? *t : std::string()});
  }
  return out;
}

std::vector<std::string> texts_with_blanks(const std::vector<std::string>& texts) {
  std::vector<std::string> out;
  out.reserve(texts.size());
  for (const auto& t : texts) out.push_back(text::with_blanks(t));
  return out;
}

// Builds a fill-in pattern for the inputs: a symbol m in kg becomes m='... kg'.
std::vector<std::string> example_arguments(const Relation& relation, const Model& model, std::string_view target) {
  std::vector<std::string> out;
  for (const auto& s : relation.symbols)
    if (s.name != target) out.push_back(s.name + "='... " + symbol_unit(model, s) + "'");
  return out;
}

}  // namespace mk
