#pragma once
// The walk every text of a value shares (JSON, Python's repr): arrays and objects nest the
// same way; the style says how a scalar and a key look and what separates the items.
//   struct Style {
//     static constexpr std::string_view kItemSeparator, kKeySeparator;
//     static void scalar(std::string& out, const Value& v);  // null, bool, number, string
//     static void key(std::string& out, std::string_view key);
//   };
#include <string>

#include "json/value.h"

namespace mk::json {

template <class Style>
void write_styled(std::string& out, const Value& v) {
  switch (v.type()) {
    case Value::Type::Array: {
      out += '[';
      bool first = true;
      for (const Value& e : *v.as_array()) {
        if (!first) out += Style::kItemSeparator;
        first = false;
        write_styled<Style>(out, e);
      }
      out += ']';
      return;
    }
    case Value::Type::Object: {
      out += '{';
      bool first = true;
      for (const Member& m : *v.as_object()) {
        if (!first) out += Style::kItemSeparator;
        first = false;
        Style::key(out, m.key);
        out += Style::kKeySeparator;
        write_styled<Style>(out, m.value);
      }
      out += '}';
      return;
    }
    default: Style::scalar(out, v);
  }
}

}  // namespace mk::json
