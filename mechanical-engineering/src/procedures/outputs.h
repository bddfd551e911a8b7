// The output dict of a procedure, filled in the order of its record. Each value arrives as
// a Term, so the first failed step ends the procedure with its error:
//
//   Outputs out;
//   MK_CHECK(out.add("R", w * L));
//   MK_CHECK(out.add("M_fixed", w * L * L / 2));
//   return std::move(out).rounded();
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "procedures/rounding.h"
#include "procedures/term.h"

namespace me {

class Outputs {
 public:
  // Appends name: value, or passes the value's error on.
  Status add(std::string_view name, Term value) {
    if (!value.ok()) return std::move(value).error();
    items_.emplace_back(py::new_str(name), std::move(value).value());
    return {};
  }
  // The finished dict through round_outputs: the last step of every procedure.
  PyResult rounded() && { return round_outputs(py::new_dict(std::move(items_))); }

 private:
  std::vector<py::DictItem> items_;
};

}  // namespace me
