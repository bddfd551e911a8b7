/*
 * Turns one raw input into a typed value, or into an error that is either a finished sentence or a
 * bare wrong-shape mark. coerce_input looks up the declared type's name and hands the input to one
 * reader per type. Text, vector and edge readers share check_length, while numeric entries go
 * through read_number or read_number_text. Vectors, matrices and edges each take two routes: a
 * text is cut into pieces, and anything else is opened with items_of. Nothing is kept between
 * calls, and the first problem found ends the reading.
 */
#include "coerce/coerce.h"

#include <algorithm>
#include <cmath>

#include "coerce/input_texts.h"
#include "json/decimal.h"
#include "json/repr.h"
#include "num/number_text.h"
#include "text/utf8.h"
#include "util/find.h"

namespace mk {

namespace {

enum class Type : std::uint8_t { Text, Boolean, Choice, Integer, Vector, Matrix, Edges, Unknown };

// Unknown has no row here, so no declared type name can select it; coerce_input falls back to it
// when the lookup finds nothing.
constexpr Named<Type> kTypes[] = {
    {"text", Type::Text},     {"boolean", Type::Boolean}, {"choice", Type::Choice}, {"integer", Type::Integer},
    {"vector", Type::Vector}, {"matrix", Type::Matrix},   {"edges", Type::Edges},
};

// Builds "symbol + middle + tail". The views may point at temporaries of the caller's expression,
// so their characters are copied into the string before returning.
CoerceError message(const InputSpec& spec, std::string_view middle, std::string_view tail = {}) {
  std::string m = spec.symbol;
  m += middle;
  m += tail;
  return CoerceError::text(std::move(m));
}

// The failure text already starts with the symbol, because the readers are given spec.symbol;
// adding it here would show it twice.
CoerceError from(const Failure& f) { return CoerceError::text(f.text); }

// The length checks shared by text, vector and edges.
std::optional<CoerceError> check_length(const InputSpec& spec, std::size_t n) {
  // Both bounds are inclusive and an unset one is skipped: with a minimum of 2 and a maximum of 4,
  // counts 2, 3 and 4 pass.
  if (spec.min_length && n < *spec.min_length)
    return message(spec, ": needs at least " + std::to_string(*spec.min_length) + " entries, got ",
                   std::to_string(n));
  if (spec.max_length && n > *spec.max_length)
    return message(spec, ": allows at most " + std::to_string(*spec.max_length) + " entries, got ",
                   std::to_string(n));
  return std::nullopt;
}

CoerceResult coerce_text(const InputSpec& spec, const InputValue& raw) {
  const std::string* t = raw.as_text();
  // Only a real text is accepted; a number is refused here rather than turned into its digits.
  if (t == nullptr) return message(spec, ": expected text, got ", input_repr(raw));
  // Length is counted in characters, not bytes, so "é" as one code point counts once although
  // UTF-8 stores it in two bytes.
  if (auto e = check_length(spec, text::count_chars(*t))) return *e;
  CoerceResult result = CoercedValue::text(*t);  // named: GCC 12 warns falsely on the direct return
  return result;
}

CoerceResult coerce_boolean(const InputSpec& spec, const InputValue& raw) {
  // A JSON boolean is taken directly. Everything else is compared as a trimmed, lower-cased word,
  // so " Yes " and the integer 1 both give true.
  if (const json::Value* j = raw.as_json(); j != nullptr && j->is_bool()) return CoercedValue::boolean(*j->as_bool());
  const std::string word = text::to_lower(text::trim(input_text(raw)));
  if (word == "1" || word == "yes" || word == "true") return CoercedValue::boolean(true);
  if (word == "0" || word == "no" || word == "false") return CoercedValue::boolean(false);
  return message(spec, ": expected true or false, got ", input_repr(raw));
}

CoerceResult coerce_choice(const InputSpec& spec, const InputValue& raw) {
  const std::string given = text::to_lower(text::trim(input_text(raw)));
  // Case is ignored in the comparison, but the result carries the declared spelling: for a choice
  // "Left", the input " LEFT " gives "Left". If two choices differ only in case, the first
  // declared one wins.
  for (const std::string& choice : spec.choices)
    if (text::to_lower(choice) == given) return CoercedValue::text(choice);
  std::string listed;
  for (std::size_t i = 0; i < spec.choices.size(); ++i) {
    if (i > 0) listed += ", ";
    listed += spec.choices[i];
  }
  return message(spec, ": one of " + listed + "; got ", input_repr(raw));
}

CoerceResult coerce_integer(const InputSpec& spec, const InputValue& raw) {
  // Booleans are refused before any number is read, so that the message asks for a whole number;
  // read_number would refuse them too, with a more general sentence.
  if (const json::Value* j = raw.as_json(); j != nullptr && j->is_bool())
    return message(spec, ": expected a whole number, got ", *j->as_bool() ? "True" : "False");
  const auto not_exact = [&] { return message(spec, ": expected a whole number written exactly, got ", input_repr(raw)); };
  std::int64_t n = 0;
  // Three routes lead to n: an integer is taken as it is, digits with optional grouping are parsed
  // as 64-bit, and the rest passes through a double. The first two avoid a double because it
  // cannot hold every integer above 2^53.
  if (const auto* i = raw.as_int()) {
    n = *i;
  } else if (const auto* t = raw.as_text(); t != nullptr && is_grouped_integer(*t)) {
    std::string digits;
    const std::string_view s = text::trim(*t);
    for (std::size_t k = 0; k < s.size(); ++k) {
      // U+2212 takes three bytes in UTF-8: k += 2 and the loop's own ++k step over them together.
      // Thus "−1,250" becomes "-1250".
      if (s.substr(k).starts_with("\xE2\x88\x92")) digits += '-', k += 2;
      else if (s[k] != ',' && s[k] != '_') digits += s[k];
    }
    auto parsed = json::parse_i64(digits);
    // Reached when the digits do not parse as a 64-bit integer, for instance because the number is
    // too large.
    if (!parsed) return not_exact();
    n = *parsed;
  } else {
    auto x = read_number(raw, spec.symbol);
    if (!x) return from(x.failure());
    // Accepts forms such as "3.0" or "1e3" but not "2.5". The limit is 2^53, beyond which
    // neighbouring integers can share one double; it also keeps the cast below within the range of
    // int64, where an out-of-range value would be undefined behaviour.
    if (std::trunc(*x) != *x || std::fabs(*x) > 9007199254740992.0) return not_exact();
    n = static_cast<std::int64_t>(*x);
  }
  const double as_double = static_cast<double>(n);
  // Bounds are inclusive and compared as doubles. The message shows the bound in its own stored
  // text, not a reformatted number.
  if (spec.min && spec.min->value > as_double)
    return message(spec, ": must be at least " + spec.min->text + ", got ", num::format_significant(as_double, 6));
  if (spec.max && as_double > spec.max->value)
    return message(spec, ": must be at most " + spec.max->text + ", got ", num::format_significant(as_double, 6));
  return CoercedValue::integer(n);
}

// Reads every item as a number; the first that is not one gives its message.
template <class Items, class Read>
std::optional<CoerceError> read_numbers(const Items& items, Read read, std::vector<double>& out) {
  out.reserve(items.size());
  for (const auto& item : items) {
    auto x = read(item);
    // Stops at the first bad item and leaves the earlier numbers in out, so callers must drop out
    // when an error comes back.
    if (!x) return from(x.failure());
    out.push_back(*x);
  }
  return std::nullopt;
}

// Every item is read before the count is checked, so an entry that is not a number is
// named whatever the length: a unit written after each entry ("0 MPa, 1 MPa") makes twice
// as many items, and the unit is what the user must hear about. The request's bound on its
// size keeps that reading short.
CoerceResult coerce_vector(const InputSpec& spec, const InputValue& raw) {
  std::vector<double> values;
  if (const std::string* t = raw.as_text()) {
    auto read = [&](std::string_view item) { return read_number_text(item, spec.symbol); };
    if (auto e = read_numbers(list_items(*t), read, values)) return *e;
  } else {
    // Only non-text inputs get here. A plain number, null or boolean has no items and is reported
    // as a wrong shape, without a sentence.
    auto items = items_of(raw);
    if (!items) return CoerceError::wrong_shape();
    auto read = [&](const InputValue& item) { return read_number(item, spec.symbol); };
    if (auto e = read_numbers(*items, read, values)) return *e;
  }
  if (auto e = check_length(spec, values.size())) return *e;
  return CoercedValue::vector(std::move(values));
}

// The most rows a matrix input may hold, and entries a row may hold, unless the input
// declares its own bound: far above what any procedure accepts, so the procedure's own
// sentence still answers a count a user may type, while a runaway text is refused.
constexpr std::size_t kMatrixCeiling = 1000;

std::optional<CoerceError> check_matrix_size(const InputSpec& spec, const Matrix& rows) {
  // A declared max_length replaces the ceiling, whether smaller or larger, and the same figure
  // bounds both the number of rows and the entries in each row.
  const std::size_t most = spec.max_length ? *spec.max_length : kMatrixCeiling;
  const auto refuse = [&](const char* what, std::size_t count) {
    return message(spec, ": allows at most " + std::to_string(most) + " " + what + ", got ", std::to_string(count));
  };
  if (rows.size() > most) return refuse("rows", rows.size());
  for (const auto& row : rows)
    if (row.size() > most) return refuse("entries in a row", row.size());
  return std::nullopt;
}

// As for a vector, every entry is read before the rows and their entries are counted.
CoerceResult coerce_matrix(const InputSpec& spec, const InputValue& raw) {
  Matrix rows;
  if (const std::string* t = raw.as_text()) {
    auto read = [&](std::string_view item) { return read_number_text(item, spec.symbol); };
    for (std::string_view row_text : matrix_rows(*t)) {
      std::vector<double> row;
      if (auto e = read_numbers(list_items(row_text), read, row)) return *e;
      rows.push_back(std::move(row));
    }
  } else {
    // Every row must have items before any entry is read.
    auto row_values = items_of(raw);
    // All shapes are settled first, so [["x"], 5] is a wrong shape because of the 5, and the "x"
    // is never reported as a bad number.
    if (!row_values) return CoerceError::wrong_shape();
    std::vector<std::vector<InputValue>> row_items;
    row_items.reserve(row_values->size());
    for (const InputValue& row_value : *row_values) {
      auto items = items_of(row_value);
      if (!items) return CoerceError::wrong_shape();
      row_items.push_back(std::move(*items));
    }
    auto read = [&](const InputValue& item) { return read_number(item, spec.symbol); };
    for (const auto& items : row_items) {
      std::vector<double> row;
      if (auto e = read_numbers(items, read, row)) return *e;
      rows.push_back(std::move(row));
    }
  }
  // Size is checked before shape, so an oversized matrix hears about its size even when its rows
  // also differ in length.
  if (auto e = check_matrix_size(spec, rows)) return *e;
  // No rows, or an empty first row, already means not rectangular. The && also guards rows[0],
  // which must not be touched when rows is empty. "1 2; 3" fails because its rows have sizes 2 and
  // 1.
  bool rectangular = !rows.empty() && !rows[0].empty();
  for (const auto& row : rows) rectangular = rectangular && row.size() == rows[0].size();
  if (!rectangular) return message(spec, ": expected a rectangular matrix (rows of equal length)");
  return CoercedValue::matrix(std::move(rows));
}

// The edge's weight, read by `read` from its third piece when it has one.
template <class Pieces, class Read>
std::optional<CoerceError> read_weight(const Pieces& pieces, Read read, Edge& e) {
  // Two pieces mean an edge without a weight: e.weight stays unset, which finish_edges tells apart
  // from a weight of 0.
  if (pieces.size() != 3) return std::nullopt;
  auto w = read(pieces[2]);
  if (!w) return from(w.failure());
  e.weight = *w;
  return std::nullopt;
}

// Weights on all edges or on none, then the length bounds.
CoerceResult finish_edges(const InputSpec& spec, std::vector<Edge> edges) {
  // With three edges, a count of 0 or 3 passes and 1 or 2 is refused. An empty list passes this
  // test and is left to the length bounds.
  const auto weighted = std::count_if(edges.begin(), edges.end(), [](const Edge& e) { return e.weight.has_value(); });
  if (weighted != 0 && std::size_t(weighted) != edges.size())
    return message(spec, ": give a weight for every edge or for none");
  if (auto e = check_length(spec, edges.size())) return *e;
  return CoercedValue::edges(std::move(edges));
}

// An edge-list text: its pieces always hold two names and perhaps a weight text.
CoerceResult coerce_edge_text(const InputSpec& spec, std::string_view text) {
  auto texts = edge_texts(text, spec.symbol);
  if (!texts) return from(texts.failure());
  std::vector<Edge> edges;
  edges.reserve(texts->size());
  auto read = [&](std::string_view weight) { return read_number_text(weight, spec.symbol); };
  for (const auto& parts : *texts) {
    // The parts are views into the input text; the names are copied here so that the edge owns
    // them after that text is gone.
    Edge e{std::string(parts[0]), std::string(parts[1]), std::nullopt};
    if (auto error = read_weight(parts, read, e)) return *error;
    edges.push_back(std::move(e));
  }
  return finish_edges(spec, std::move(edges));
}

CoerceResult coerce_edges(const InputSpec& spec, const InputValue& raw) {
  if (const std::string* t = raw.as_text()) return coerce_edge_text(spec, *t);
  auto elements = items_of(raw);
  // As for a matrix, every element must open into items before any name or weight is looked at.
  if (!elements) return CoerceError::wrong_shape();
  std::vector<std::vector<InputValue>> edge_items;
  edge_items.reserve(elements->size());
  for (const InputValue& element : *elements) {
    auto items = items_of(element);
    if (!items) return CoerceError::wrong_shape();
    edge_items.push_back(std::move(*items));
  }
  std::vector<Edge> edges;
  edges.reserve(edge_items.size());
  auto read = [&](const InputValue& weight) { return read_number(weight, spec.symbol); };
  for (const auto& items : edge_items) {
    // This count must come first, since the lines below index items[0] and items[1], and
    // read_weight treats any size but 3 as unweighted.
    if (items.size() != 2 && items.size() != 3)
      return message(spec, ": each edge is (u, v) or (u, v, weight); got ", input_list_repr(items));
    // Names need not be texts: the array [1, 2] gives an edge between "1" and "2". Trimming comes
    // before the empty check, so a name of blanks alone is refused.
    Edge e{std::string(text::trim(input_text(items[0]))), std::string(text::trim(input_text(items[1]))), std::nullopt};
    if (e.u.empty() || e.v.empty())
      return message(spec, ": an edge needs two node names; got ", input_list_repr(items));
    if (auto error = read_weight(items, read, e)) return *error;
    edges.push_back(std::move(e));
  }
  return finish_edges(spec, std::move(edges));
}

}  // namespace

CoerceResult coerce_input(const InputSpec& spec, const InputValue& raw) {
  // A type name missing from kTypes ends in the message after the switch, not in a default reader.
  // A new type needs an enumerator, a row in kTypes and a case here.
  switch (value_named(kTypes, spec.type).value_or(Type::Unknown)) {
    case Type::Text: return coerce_text(spec, raw);
    case Type::Boolean: return coerce_boolean(spec, raw);
    case Type::Choice: return coerce_choice(spec, raw);
    case Type::Integer: return coerce_integer(spec, raw);
    case Type::Vector: return coerce_vector(spec, raw);
    case Type::Matrix: return coerce_matrix(spec, raw);
    case Type::Edges: return coerce_edges(spec, raw);
    case Type::Unknown: break;
  }
  return message(spec, ": unknown input type ", json::str_repr(spec.type));
}

}  // namespace mk
