// Every reader of outside text must answer, never crash or hang, whatever bytes it is given.
#include <gtest/gtest.h>

#include <random>

#include "coerce/coerce.h"
#include "coerce/input_texts.h"
#include "expr/expr_node.h"
#include "json/decimal.h"
#include "json/reader.h"
#include "json/repr.h"
#include "json/writer.h"
#include "pack/model.h"
#include "text/utf8.h"
#include "units/unit.h"

namespace mk {
namespace {

// Random texts built from the characters the readers treat specially, plus arbitrary bytes.
std::string random_text(std::mt19937& rng) {
  static const char* const kPieces[] = {
      "m", "k", "N", "^", "(", ")", "*", "/", "1", "2", ".", "-", "+", "e", " ", ",", ";", "[", "]", "_",
      "\xC2\xB0", "\xC2\xB5", "\xCE\xA9", "\xC2\xB2", "\xE2\x88\x92", "\xE2\x80\x93", "\xE3\x80\x80", "C",
      "{", "}", "\"", ":", "n", "true", "null", "1e999", "\\", "\xFF", "\xC3", "\t", "\n"};
  std::uniform_int_distribution<int> length(0, 24), piece(0, static_cast<int>(std::size(kPieces)) - 1),
      byte(0, 255), choose(0, 9);
  std::string s;
  for (int n = length(rng); n > 0; --n) {
    const int c = choose(rng);
    if (c == 0) s += static_cast<char>(byte(rng));
    else if (c == 1) s += '\0';
    else s += kPieces[piece(rng)];
  }
  return s;
}

// Random JSON values of small depth: the shapes list, matrix and edge inputs may come in.
json::Value random_value(std::mt19937& rng, int depth) {
  std::uniform_int_distribution<int> kind(0, depth > 2 ? 4 : 6), count(0, 4), small(-3, 50);
  switch (kind(rng)) {
    case 0: return json::Value::null();
    case 1: return json::Value::boolean(small(rng) % 2 == 0);
    case 2: return json::Value::integer(small(rng));
    case 3: return json::Value::number(json::Number::from_text(small(rng) % 3 == 0 ? "1e999" : "2.5"));
    case 4: return json::Value::string(random_text(rng));
    case 5: {
      json::Array a;
      for (int n = count(rng); n > 0; --n) a.push_back(random_value(rng, depth + 1));
      return json::Value::array(std::move(a));
    }
    default: {
      json::Value o = json::Value::object();
      for (int n = count(rng); n > 0; --n) o.set(random_text(rng), random_value(rng, depth + 1));
      return o;
    }
  }
}

TEST(Robustness, CoercionAnswersEveryJsonValue) {
  std::mt19937 rng(777);
  const char* types[] = {"text", "boolean", "choice", "integer", "vector", "matrix", "edges"};
  InputSpec spec;
  spec.symbol = "x";
  spec.choices = {"a", "b"};
  spec.max_length = 3;
  for (int round = 0; round < 20000; ++round) {
    const json::Value v = random_value(rng, 0);
    spec.type = types[round % std::size(types)];
    (void)coerce_input(spec, input_from_json(v));
    (void)coerce_input(spec, InputValue::json(v));
    (void)json::input_value_repr(v);
    // What the writer writes, the reader reads back as the same value, unless a text of the
    // value was not UTF-8 (the reader's own values always are): such a text is refused.
    const std::string text = json::to_text(v);
    const auto back = json::parse(text);
    ASSERT_EQ(back.ok(), text::is_valid_utf8(text)) << text;
    if (back.ok()) {
      EXPECT_EQ(json::to_text(*back), text);
    }
  }
}

TEST(Robustness, ReadersAnswerEveryText) {
  std::mt19937 rng(12345);
  const char* types[] = {"text", "boolean", "choice", "integer", "vector", "matrix", "edges", "number"};
  for (int round = 0; round < 20000; ++round) {
    const std::string t = random_text(rng);
    (void)parse_unit(t);
    (void)split_quantity(InputValue::text(t), "m");
    (void)parse_exponent(t);
    (void)json::parse_float_text(t);
    (void)list_items(t);
    (void)matrix_rows(t);
    (void)edge_texts(t, "m");
    (void)is_grouped_integer(t);
    (void)json::str_repr(t);
    auto j = json::parse(t);
    if (j.ok()) {
      const std::string written = json::to_text(*j);
      const auto back = json::parse(written);
      ASSERT_TRUE(back.ok()) << written << ": " << back.error();
      EXPECT_EQ(json::to_text(*back), written);
      (void)json::input_value_repr(*j);
      (void)read_expr(*j);
      (void)load_model(t);
    }
    InputSpec spec;
    spec.symbol = "x";
    spec.type = types[round % std::size(types)];
    spec.choices = {t, "a"};
    spec.min_length = 1;
    (void)coerce_input(spec, InputValue::text(t));
    if (j.ok()) (void)coerce_input(spec, input_from_json(*j));
  }
}

}  // namespace
}  // namespace mk
