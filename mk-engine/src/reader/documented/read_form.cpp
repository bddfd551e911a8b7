/*
 * Turns a worked form into a token pattern by finding where its question writes each stated input.
 * Number and list tokens are compared with the inputs, by the symbols and units of a relation or
 * by the value alone for a procedure, and each agreement becomes a candidate. Candidates that
 * compete for a token or an input are dropped, and the form's checks then work on the remaining
 * slots. Inputs left without a slot are kept as fixed values, so a later match must repeat their
 * tokens as documented.
 */
#include "documented/read_form.h"

#include <optional>

#include "documented/documented_checks.h"
#include "engine/solver.h"
#include "text/utf8.h"
#include "tokens/text_readers.h"
#include "tokens/token.h"
#include "util/find.h"

namespace mk::ask {
namespace {

constexpr double kFormTolerance = 1e-9;

// One possible reading of a token as an input's value. `element` is set only for a number inside a
// list, which lets unambiguous tell two elements of one list from two claims on the same token.
struct SlotCandidate {
  std::string name;
  std::size_t position;
  std::optional<std::size_t> element;
  Slot slot;
};

// Gives nullptr both for a missing member and for one that is not a string. The pointer leads into
// the form, so the form must outlive it.
const std::string* text_member(const json::Value& form, std::string_view key) {
  const json::Value* v = form.find(key);
  return v ? v->as_string() : nullptr;
}

bool is_integer_literal(const json::Value& v) {
  const json::Number* n = v.as_number();
  return n && (n->as_i64() || n->as_u64());
}

// Candidates of one Number token for a relation's stated SI value.
void relation_candidates(const std::vector<Token>& tokens, std::size_t p, const std::string& name,
                         const json::Value& value, const Relation& relation, const Model& model,
                         std::vector<SlotCandidate>& out) {
  const Token& t = tokens[p];
  if (t.kind != TokenKind::Number) return;
  const RelationSymbol* symbol = find_symbol(relation.symbols, name);
  if (!symbol) return;
  const Kind* kind = find_kind(model, symbol->kind);
  const json::Value* si = value.find("si");
  auto s = si ? finite_number(*si) : std::nullopt;
  if (!kind || !s) return;
  double x;
  std::string unit_text;
  auto u = read_unit_after(tokens, p);
  // A unit counts only if its dimension is that of the symbol's kind. Without such a unit a bare
  // number is taken as it stands for a dimensionless kind, and for other kinds the token is no
  // candidate.
  if (u && u->unit.dim == kind->dim) {
    x = value_in_si(*kind, t.number, u->unit);
    unit_text = u->text;
  } else if (is_dimensionless(kind->dim)) {
    x = t.number;
  } else {
    return;
  }
  // The question may state a size whose sign lies in its wording: "5 kN" against a stated si of
  // -5000 agrees only as -x, so the slot negates what it reads later. Zero agrees at the first
  // test and is not negated.
  if (numbers_agree(x, *s, kFormTolerance)) out.push_back({name, p, std::nullopt, slot::WithUnit{unit_text, false}});
  else if (numbers_agree(-x, *s, kFormTolerance)) out.push_back({name, p, std::nullopt, slot::WithUnit{unit_text, true}});
}

std::optional<Slot> number_for_number(const std::vector<Token>& tokens, std::size_t p, const json::Value& value) {
  auto v = finite_number(value);
  if (!v) return std::nullopt;
  const double x = tokens[p].number;
  // The first reading that agrees wins, so the order matters. A stated 20 makes "20 mm" a plain
  // slot, 0.05 makes "5 %" a percent slot, and 0.02 makes "20 mm" a converted slot with the unit
  // "mm".
  if (numbers_agree(x, *v, kFormTolerance)) return slot::Plain{is_integer_literal(value)};
  if (p + 1 < tokens.size() && tokens[p + 1].text == "%" && numbers_agree(x / 100.0, *v, kFormTolerance))
    return slot::Percent{};
  auto u = read_unit_after(tokens, p);
  if (u && numbers_agree(x * u->unit.scale + u->unit.offset, *v, kFormTolerance)) return slot::Converted{u->text};
  return std::nullopt;
}

// "b = 100 mm" with the stated text "100 mm": the number as written and the same unit after it.
std::optional<Slot> number_for_text(const std::vector<Token>& tokens, std::size_t p, const std::string& value) {
  const auto stated = tokenize(value);
  if (stated.empty() || stated[0].kind != TokenKind::Number ||
      !numbers_agree(stated[0].number, tokens[p].number, kFormTolerance))
    return std::nullopt;
  const std::string_view trimmed = text::trim(value);
  // A byte length taken from the token is applied to the raw text, so it is checked before substr,
  // which throws when the start lies past the end.
  const std::size_t cut = stated[0].text.size();
  if (!text::is_char_boundary(trimmed, cut)) return std::nullopt;
  const std::string_view rest = text::trim(trimmed.substr(cut));
  if (rest.empty()) return std::nullopt;
  auto u = read_unit_after(tokens, p);
  // Units are compared as written, not by size: a stated "100 mm" does not agree with "10 cm" in
  // the question.
  if (!u || u->text != rest) return std::nullopt;
  return slot::WithUnit{std::string(rest), false};
}

void capability_candidates(const std::vector<Token>& tokens, std::size_t p, const std::string& name,
                           const json::Value& value, std::vector<SlotCandidate>& out) {
  const Token& t = tokens[p];
  if (t.kind == TokenKind::Number) {
    std::optional<Slot> s;
    if (value.is_number()) s = number_for_number(tokens, p, value);
    else if (value.is_string()) s = number_for_text(tokens, p, *value.as_string());
    if (s) out.push_back({name, p, std::nullopt, std::move(*s)});
    return;
  }
  // read_form passes number and list tokens only, so what comes this far is a list.
  auto written = read_list_value(t.text);
  if (!written) return;
  if (const std::string* text = value.as_string()) {
    const std::string trimmed(text::trim(*text));
    // Remembered in the slot so that a changed list is handed back in the style of the stated
    // text, with or without brackets.
    const bool bracketed = !trimmed.empty() && trimmed.front() == '[';
    auto stated = read_list_value(bracketed ? trimmed : in_brackets(trimmed));
    if (stated && lists_agree(*written, *stated)) out.push_back({name, p, std::nullopt, slot::ListText{bracketed}});
  } else if (value.is_array()) {
    if (lists_agree(*written, value)) out.push_back({name, p, std::nullopt, slot::ListArray{}});
  } else if (auto v = finite_number(value)) {
    const json::Array& elements = *written->as_array();
    // Each equal element becomes a candidate. A stated 5 in [5, 5, 8] gives two under one name,
    // and unambiguous then drops both, as nothing tells which one is meant.
    for (std::size_t j = 0; j < elements.size(); ++j) {
      auto e = finite_number(elements[j]);
      if (e && numbers_agree(*e, *v, kFormTolerance))
        out.push_back({name, p, j, slot::ListElement{j, is_integer_literal(value)}});
    }
  }
}

// A number after "^" is an exponent, such as the 2 of "mm^2", and not a stated value.
bool after_caret(const std::vector<Token>& tokens, std::size_t p) { return p > 0 && tokens[p - 1].text == "^"; }

// A number the question writes twice cannot be a slot.
bool written_once(const std::vector<Token>& tokens, std::size_t p) {
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    // Exponents are passed over, so the 2 of "mm^2" does not rule out a stated 2 elsewhere. The
    // comparison is by text, so "10" and "10.0" do not count as the same number.
    if (i == p || tokens[i].kind == TokenKind::Symbol || after_caret(tokens, i)) continue;
    if (tokens[i].kind == tokens[p].kind && tokens[i].lower == tokens[p].lower) return false;
  }
  return true;
}

SlotMap unambiguous(const std::vector<SlotCandidate>& candidates, const std::vector<Token>& tokens) {
  SlotMap out;
  for (const SlotCandidate& c : candidates) {
    // Each candidate also meets itself in the inner loop, so a count of 1 means it has no rival.
    // Elements 0 and 2 of one list can both stay, but a candidate for the whole list competes with
    // each element of it.
    std::size_t same_place = 0, same_name = 0;
    for (const SlotCandidate& o : candidates) {
      if (o.position == c.position && (!o.element || !c.element || *o.element == *c.element)) ++same_place;
      if (o.name == c.name) ++same_name;
    }
    if (same_place == 1 && same_name == 1 && written_once(tokens, c.position))
      out.push_back({c.name, Slotted{c.slot, c.position}});
  }
  return out;
}

const SlotEntry* find_slot(const SlotMap& slots, std::string_view name) {
  return find_by(slots, &SlotEntry::name, name);
}

void mask_unit(DocumentedQuestion& dq, const Slotted& s) {
  const std::string* unit = nullptr;
  if (auto* w = std::get_if<slot::WithUnit>(&s.slot)) unit = &w->unit;
  if (auto* c = std::get_if<slot::Converted>(&s.slot)) unit = &c->unit;
  if (!unit || unit->empty()) return;
  // The unit's tokens follow the number directly, so the count starts at 1: a one-token unit after
  // a number at position 3 masks position 4.
  if (auto u = read_unit_after(dq.tokens, s.position))
    for (std::size_t k = 1; k <= u->tokens && s.position + k < dq.tokens.size(); ++k) dq.unit_mask[s.position + k] = true;
}

}  // namespace

std::optional<DocumentedQuestion> read_form(const json::Value& form, const Model& model) {
  const std::string* q = text_member(form, "q");
  if (!q) return std::nullopt;
  DocumentedQuestion dq;
  const auto all = tokenize(*q);
  // Slot positions and the unit mask count from the start of the trimmed span, not of the full
  // question.
  const auto [start, end] = trim_question(all);
  dq.tokens.assign(all.begin() + start, all.begin() + end);
  dq.unit_mask.assign(dq.tokens.size(), false);
  if (const std::string* outcome = text_member(form, "outcome")) dq.outcome = *outcome;
  // A form with another outcome carries only its tokens and that outcome; its key, inputs and
  // target stay empty.
  if (dq.outcome != outcome_text(Outcome::Solved)) return dq;
  const std::string* key = text_member(form, "key");
  const json::Value* inputs_value = form.find("inputs");
  if (!key || key->empty() || !inputs_value || !inputs_value->is_object()) return std::nullopt;
  const json::Object& inputs = *inputs_value->as_object();
  // Null for a key that names no relation. The form is then read as a procedure's, which decides
  // both how candidates are found and how fixed inputs are stored.
  const Relation* relation = find_relation(model.relations, *key);

  std::vector<SlotCandidate> candidates;
  for (std::size_t p = 0; p < dq.tokens.size(); ++p) {
    const TokenKind kind = dq.tokens[p].kind;
    if (after_caret(dq.tokens, p) || (kind != TokenKind::Number && kind != TokenKind::List)) continue;
    for (const json::Member& in : inputs) {
      if (relation) relation_candidates(dq.tokens, p, in.key, in.value, *relation, model, candidates);
      else capability_candidates(dq.tokens, p, in.key, in.value, candidates);
    }
  }
  // Rivals are dropped before the checks run, so apply_checks starts with at most one slot for an
  // input.
  SlotMap slots = unambiguous(candidates, dq.tokens);
  if (const json::Value* checks = form.find("checks"); checks && checks->is_array())
    apply_checks(slots, *checks->as_array(), inputs, dq.tokens, *key, relation, model);

  for (const json::Member& in : inputs) {
    if (const SlotEntry* s = find_slot(slots, in.key)) {
      mask_unit(dq, s->slotted);
      dq.inputs.push_back({in.key, s->slotted});
    } else if (relation) {
      // A relation's fixed input is reduced to its si number. One without a finite number there
      // makes the whole form unusable, since the relation would lack a value.
      const json::Value* si = in.value.find("si");
      auto x = si ? finite_number(*si) : std::nullopt;
      if (!x) return std::nullopt;
      dq.inputs.push_back({in.key, json::Value::real(*x)});
    } else {
      dq.inputs.push_back({in.key, in.value});
    }
  }
  dq.key = *key;
  if (const std::string* target = text_member(form, "target")) dq.target = *target;
  return dq;
}

}  // namespace mk::ask
