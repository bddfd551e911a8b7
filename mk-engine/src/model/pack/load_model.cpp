/*
 * Parses a distribution text and builds the Model from it, section by section: kinds, relations,
 * procedures, labels, then the raw data for the question reader. load_model drives one reader per
 * record type, and these lean on small field readers that turn an absent or mistyped plain field
 * into a default. Expressions are stricter: a bad one fails the record, and that failure ends the
 * whole load. The raw "terms" and "forms" are moved out of the parsed tree, so that step has to
 * stay after the reads from it.
 */
#include <cmath>

#include "json/decimal.h"
#include "json/reader.h"
#include "num/number_text.h"
#include "pack/model.h"
#include "text/utf8.h"
#include "util/find.h"

namespace mk {

namespace {

// Stands in for an absent field. It lives at namespace scope because field returns a reference to
// it.
const json::Value kNull;

// Absent and null fields look the same to callers, which lets them chain a type test without a
// null check. The reference points into the object or to kNull, so it must not outlive the object.
const json::Value& field(const json::Value& object, std::string_view key) {
  const json::Value* v = object.find(key);
  return v != nullptr ? *v : kNull;
}

bool read_bool_field(const json::Value& object, std::string_view key, bool fallback) {
  const bool* b = field(object, key).as_bool();
  return b != nullptr ? *b : fallback;
}

// The elements of an array-valued field; none when absent or not an array.
const json::Array& array_field(const json::Value& object, std::string_view key) {
  static const json::Array kEmpty;
  const json::Array* a = field(object, key).as_array();
  return a != nullptr ? *a : kEmpty;
}

// The integer reading is tried first so that the text of a whole bound comes from int_repr and not
// from the float formatter. A value that is not a number, or has no finite double, gives no bound.
std::optional<Bound> read_bound(const json::Value& v) {
  const json::Number* n = v.as_number();
  if (n == nullptr) return std::nullopt;
  if (auto i = n->as_i64()) return Bound{static_cast<double>(*i), num::int_repr(*i)};
  auto x = n->as_f64();
  if (!x || !std::isfinite(*x)) return std::nullopt;
  return Bound{*x, num::float_repr(*x)};
}

// A number that as_u64 cannot represent counts as no limit, just like an absent field.
std::optional<std::uint64_t> read_length(const json::Value& v) {
  const json::Number* n = v.as_number();
  return n != nullptr ? n->as_u64() : std::nullopt;
}

// This reader cannot fail. An input is required unless the data says false, and bounds or lengths
// that are missing stay unset, which is distinct from a bound of zero.
InputSpec read_input(const json::Value& o) {
  InputSpec in;
  in.symbol = read_text_field(o, "symbol");
  in.kind = read_text_field(o, "kind");
  in.meaning = read_text_field(o, "meaning");
  in.required = read_bool_field(o, "required", true);
  in.type = read_text_field(o, "type");
  in.choices = read_text_list_field(o, "choices");
  in.min = read_bound(field(o, "min"));
  in.max = read_bound(field(o, "max"));
  in.min_length = read_length(field(o, "min_length"));
  in.max_length = read_length(field(o, "max_length"));
  in.periodic = read_bool_field(o, "periodic", false);
  return in;
}

OrError<OutputSpec> read_output(const json::Value& o) {
  OutputSpec out;
  // An absent or null expression is allowed and leaves out.expr unset; any other value has to read
  // as a valid node.
  if (const json::Value& e = field(o, "expr"); !e.is_null()) {
    auto node = read_expr(e);
    if (!node) return node.failure();
    out.expr = std::move(*node);
  }
  out.symbol = read_text_field(o, "symbol");
  out.kind = read_text_field(o, "kind");
  out.meaning = read_text_field(o, "meaning");
  return out;
}

// Inputs, outputs, conditions and equations may each be absent, which leaves that list empty. One
// bad expression in an output, condition or equation discards the whole procedure.
OrError<Procedure> read_procedure(const json::Value& o) {
  Procedure p;
  for (const json::Value& e : array_field(o, "inputs")) p.inputs.push_back(read_input(e));
  for (const json::Value& e : array_field(o, "outputs")) {
    auto out = read_output(e);
    if (!out) return out.failure();
    p.outputs.push_back(std::move(*out));
  }
  for (const json::Value& e : array_field(o, "conditions")) {
    std::string text = read_text_field(e, "text");
    // An absent "diff" arrives as kNull, which read_expr rejects because it is not an object, so a
    // condition cannot lack its expression. The two sides of an equation below work the same way.
    auto diff = read_expr(field(e, "diff"));
    if (!diff) return diff.failure();
    p.conditions.push_back(Condition{std::move(text), std::move(*diff), read_text_field(e, "op")});
  }
  for (const json::Value& e : array_field(o, "equations")) {
    auto lhs = read_expr(field(e, "lhs"));
    if (!lhs) return lhs.failure();
    auto rhs = read_expr(field(e, "rhs"));
    if (!rhs) return rhs.failure();
    p.equations.push_back(Equation{std::move(*lhs), std::move(*rhs)});
  }
  p.key = read_text_field(o, "key");
  p.name = read_text_field(o, "name");
  p.method = read_text_field(o, "method");
  p.primary = read_text_field(o, "primary");
  p.assumptions = read_text_list_field(o, "assumptions");
  p.structured_example = read_text_field(o, "structured_example");
  p.native = read_bool_field(o, "native", false);
  p.topic = read_text_field(o, "topic");
  p.keywords = read_text_list_field(o, "keywords");
  p.templates = read_text_list_field(o, "templates");
  p.questions = read_text_list_field(o, "questions");
  return p;
}

// A default value given as a text: a decimal, or inf, infinity or nan in any letter case.
OrError<double> float_from_text(std::string_view raw) {
  // Trimming comes first, so " 2.5 " reads as 2.5 and a text of blanks fails as empty. The words
  // for infinity and nan are tried before the decimal reading.
  std::string_view s = text::trim(raw);
  if (s.empty()) return fail("cannot parse float from empty string");
  if (auto word = json::non_finite_word(s)) return *word;
  auto x = json::decimal_to_double(s);
  if (!x) return fail("invalid float literal");
  return *x;
}

// The value must be a number or a text; a missing value fails, with the relation key in the
// message to help find the entry.
OrError<SymbolDefault> read_default(const json::Value& d, const std::string& relation_key) {
  SymbolDefault out;
  const json::Value& value = field(d, "value");
  if (const json::Number* n = value.as_number()) {
    auto x = n->as_f64();
    // A JSON number without a finite double becomes 0.0, whereas the text branch below can yield
    // an infinity or nan.
    out.value = x && std::isfinite(*x) ? *x : 0.0;
  } else if (const std::string* s = value.as_string()) {
    auto x = float_from_text(*s);
    if (!x) return x.failure();
    out.value = *x;
  } else {
    return fail(relation_key + ": bad default");
  }
  out.unit = read_text_field(d, "unit");
  // The assumption stays unset when absent, so an empty text in the data can be told from no
  // assumption at all.
  if (const std::string* a = field(d, "assumption").as_string()) out.assumption = *a;
  out.unless = read_text_list_field(d, "unless");
  return out;
}

// The name is a parameter because it comes from the relation's "order" list and not from the
// symbol's own object. A "default" that is not an object counts as no default.
OrError<RelationSymbol> read_symbol(const json::Value& s, std::string name, const std::string& relation_key) {
  RelationSymbol sym;
  sym.name = std::move(name);
  if (const json::Value& d = field(s, "default"); d.is_object()) {
    auto def = read_default(d, relation_key);
    if (!def) return def.failure();
    sym.default_value = std::move(*def);
  }
  sym.role = read_text_field(s, "role");
  if (sym.role.empty()) sym.role = "plain";
  sym.sign = read_text_field(s, "sign");
  if (sym.sign.empty()) sym.sign = "any";
  sym.kind = read_text_field(s, "kind");
  sym.desc = read_text_field(s, "desc");
  return sym;
}

// "alt" and "variants" are optional and skipped when of another type, but "form", "terms" and
// "bounded_terms" must be present. A form with no terms therefore has to carry an empty array.
OrError<SolvedForm> read_solved_form(const json::Value& f) {
  SolvedForm out;
  if (const json::Value& alt = field(f, "alt"); alt.is_object()) {
    auto node = read_expr(alt);
    if (!node) return node.failure();
    out.alt = std::move(*node);
  }
  if (const json::Value& variants = field(f, "variants"); variants.is_array()) {
    auto list = read_expr_list(variants);
    if (!list) return list.failure();
    out.variants = std::move(*list);
  }
  auto form = read_expr(field(f, "form"));
  if (!form) return form.failure();
  out.form = std::move(*form);
  auto terms = read_expr_list_field(f.find("terms"));
  if (!terms) return terms.failure();
  out.terms = std::move(*terms);
  auto bounded = read_expr_list_field(f.find("bounded_terms"));
  if (!bounded) return bounded.failure();
  out.bounded_terms = std::move(*bounded);
  return out;
}

// Symbols follow the "order" list, so an entry under "symbols" that the list does not name is left
// out, and a listed name without an entry is a failure.
OrError<Relation> read_relation(const json::Value& o) {
  Relation r;
  const std::string key = read_text_field(o, "key");
  const json::Value& symbols = field(o, "symbols");
  if (!symbols.is_object()) return fail("no symbols");
  for (std::string& name : read_text_list_field(o, "order")) {
    const json::Value* s = symbols.find(name);
    if (s == nullptr) return fail(key + ": no symbol " + name);
    // The name is moved only here, after the lookup and the message above have used it. s points
    // into the JSON object, not into the name, so it stays valid.
    auto sym = read_symbol(*s, std::move(name), key);
    if (!sym) return sym.failure();
    r.symbols.push_back(std::move(*sym));
  }
  const json::Object* forms = field(o, "forms").as_object();
  if (forms == nullptr) return fail("no forms");
  for (const json::Member& m : *forms) {
    const json::Array* list = m.value.as_array();
    if (list == nullptr) return fail("bad forms");
    std::vector<SolvedForm> solved;
    for (const json::Value& f : *list) {
      auto form = read_solved_form(f);
      if (!form) return form.failure();
      solved.push_back(std::move(*form));
    }
    // Pairs are appended in the order of the JSON members, and a symbol with an empty list still
    // gets an entry. forms_for can thus return a pointer to an empty vector as well as nullptr.
    r.forms.emplace_back(m.key, std::move(solved));
  }
  r.key = key;
  r.name = read_text_field(o, "name");
  r.equation = read_text_field(o, "equation");
  r.lhs = read_text_field(o, "lhs");
  r.assumptions = read_text_list_field(o, "assumptions");
  r.requires_words = read_text_list_field(o, "requires");
  r.excludes = read_text_list_field(o, "excludes");
  r.dimensions_consistent = read_bool_field(o, "dimensions_consistent", false);
  // Both residual lists are mandatory even when empty, since read_expr_list_field rejects an
  // absent field.
  auto residual = read_expr_list_field(o.find("residual_terms"));
  if (!residual) return residual.failure();
  r.residual_terms = std::move(*residual);
  auto bounded = read_expr_list_field(o.find("residual_bounded"));
  if (!bounded) return bounded.failure();
  r.residual_bounded = std::move(*bounded);
  r.family = read_text_field(o, "family");
  r.examples = read_text_list_field(o, "examples");
  return r;
}

// The exponents in "dim" are positional. A shorter list leaves the remaining exponents at their
// initial value, and entries past kBaseDimensions are ignored, which keeps the index inside the
// array.
OrError<Kind> read_kind(const std::string& name, const json::Value& o) {
  Kind k;
  k.name = name;
  const std::vector<std::string> dim = read_text_list_field(o, "dim");
  for (std::size_t i = 0; i < dim.size() && i < kBaseDimensions; ++i) {
    auto e = parse_exponent(dim[i]);
    if (!e) return fail("bad dimension of " + name);
    k.dim.exp[i] = *e;
  }
  k.unit = read_text_field(o, "unit");
  k.difference = read_bool_field(o, "difference", false);
  return k;
}

}  // namespace

// An absent field, a null and a value of another type give the same empty string, so callers
// cannot tell these from an empty text.
std::string read_text_field(const json::Value& object, std::string_view key) {
  const std::string* s = field(object, key).as_string();
  return s != nullptr ? *s : std::string();
}

// Elements that are not text are dropped, so the result can be shorter than the array and
// positions can shift.
std::vector<std::string> read_text_list_field(const json::Value& object, std::string_view key) {
  std::vector<std::string> out;
  for (const json::Value& e : array_field(object, key))
    if (const std::string* s = e.as_string()) out.push_back(*s);
  return out;
}

// It takes the pointer from find, not a key, so an absent field fails here instead of passing as
// an empty list.
OrError<std::vector<ExprNode>> read_expr_list_field(const json::Value* value) {
  if (value == nullptr || !value->is_array()) return fail("expected a list");
  return read_expr_list(*value);
}

// The pointer refers to the vector inside this relation and holds only while forms is left
// unchanged.
const std::vector<SolvedForm>* Relation::forms_for(std::string_view symbol) const {
  const auto* f = find_by(forms, &std::pair<std::string, std::vector<SolvedForm>>::first, symbol);
  return f != nullptr ? &f->second : nullptr;
}

const Procedure* find_procedure(const std::vector<Procedure>& procedures, std::string_view key) {
  return find_by(procedures, &Procedure::key, key);
}

const Relation* find_relation(const std::vector<Relation>& relations, std::string_view key) {
  return find_by(relations, &Relation::key, key);
}

const OutputSpec* find_output(const Procedure& procedure, std::string_view symbol) {
  return find_by(procedure.outputs, &OutputSpec::symbol, symbol);
}

const Kind* find_kind(const Model& model, const std::string& name) {
  auto it = model.kinds.find(name);
  return it == model.kinds.end() ? nullptr : &it->second;
}

// Kinds and relations are mandatory, while procedures and labels may be absent. Nothing is
// returned on failure but the message, as the model under construction is local.
OrError<Model> load_model(std::string_view distribution_text) {
  auto parsed = json::parse(distribution_text);
  if (!parsed) return parsed.failure();
  // The reference is not const because the end of the function moves values out of the tree.
  json::Value& root = *parsed;
  Model m;

  const json::Object* kinds = field(root, "kinds").as_object();
  if (kinds == nullptr) return fail("no kinds");
  m.kinds.reserve(kinds->size());
  for (const json::Member& e : *kinds) {
    auto k = read_kind(e.key, e.value);
    if (!k) return k.failure();
    // Should a key occur twice among the members, the later kind replaces the earlier one.
    m.kinds.insert_or_assign(e.key, std::move(*k));
  }

  const json::Array* relations = field(root, "relations").as_array();
  if (relations == nullptr) return fail("no relations");
  for (const json::Value& e : *relations) {
    auto r = read_relation(e);
    if (!r) return r.failure();
    m.relations.push_back(std::move(*r));
  }

  for (const json::Value& e : array_field(root, "procedures")) {
    auto p = read_procedure(e);
    if (!p) return p.failure();
    m.procedures.push_back(std::move(*p));
  }

  if (const json::Object* labels = field(root, "labels").as_object()) {
    m.labels.reserve(labels->size());
    for (const json::Member& e : *labels) {
      const json::Array* pair = e.value.as_array();
      // A label that is not an array of exactly two elements is skipped without failing the load.
      // In a proper pair, an element that is not text becomes an empty string.
      if (pair == nullptr || pair->size() != 2) continue;
      const std::string* kind = (*pair)[0].as_string();
      const std::string* role = (*pair)[1].as_string();
      m.labels.insert_or_assign(e.key, Label{kind ? *kind : std::string(), role ? *role : std::string()});
    }
  }

  m.model = read_text_field(root, "model");
  m.distribution = read_text_field(root, "distribution");
  m.version = read_text_field(root, "version");
  // The question reader's raw data is taken over whole.
  for (json::Member& e : *root.as_object()) {
    // The root is known to be an object by now, because "kinds" was found in it. Moving spares a
    // deep copy of the raw data; "forms" of another type is ignored and leaves m.forms empty.
    if (e.key == "terms") m.terms = std::move(e.value);
    else if (e.key == "forms" && e.value.is_array()) m.forms = std::move(*e.value.as_array());
  }
  return m;
}

}  // namespace mk
