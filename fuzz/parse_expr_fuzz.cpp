// Any text typed as an expression must come back as one canonical, defined expression or one
// non-empty message, within the algebra's limits, without a crash or a hang.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "pyre/regex.h"
#include "sym/limits.h"
#include "sym/printer.h"
#include "symparse/entry.h"
#include "text/utf8.h"

namespace {

void require_same(const std::string& by_hand, std::string_view pattern, std::string_view replacement,
                  const std::string& text) {
  auto compiled = py::re_compile(pattern, 0);
  if (!compiled.ok()) return;
  auto replaced = py::pattern_sub(*compiled, py::new_str(replacement), py::new_str(text));
  if (replaced.ok() && replaced->str() != by_hand) {
    std::fprintf(stderr, "rewriting by hand differs from %s\n", std::string(pattern).c_str());
    std::abort();
  }
}

// The implicit-product steps scan by hand what two regular-expression substitutions describe.
void check_product_steps(const std::string& text) {
  std::string s = text;
  symparse::insert_products_after_digits(s);
  require_same(s, "(\\d)\\s*(?![eE][-+]?\\d)([A-Za-z(])", "\\1*\\2", text);
  s = text;
  symparse::insert_products_after_parens(s);
  require_same(s, "\\)\\s*([A-Za-z0-9(])", ")*\\1", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4096) return 0;
  const std::string text = mk::text::to_valid_utf8(std::string_view(reinterpret_cast<const char*>(data), size));
  check_product_steps(text);
  sym::RefusalScope scope;
  auto read = symparse::parse_expr(text);
  if (const auto* message = std::get_if<std::string>(&read)) {
    if (message->empty()) {
      std::fprintf(stderr, "empty message\n");
      std::abort();
    }
    return 0;
  }
  const sym::Expr& e = std::get<sym::Expr>(read);
  if (symparse::is_undefined_expr(e)) {
    std::fprintf(stderr, "undefined expression read: %s\n", sym::format_expr(e).c_str());
    std::abort();
  }
  (void)sym::format_expr(e);
  return 0;
}
