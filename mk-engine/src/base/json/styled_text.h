#pragma once
// The walk every text of a value shares (JSON, Python's repr): arrays and objects nest the
// same way; the style says how a scalar and a key look and what separates the items.
//   struct Style {
//     static constexpr std::string_view kItemSeparator, kKeySeparator;
//     static void scalar(std::string& out, const Value& v);  // null, bool, number, string
//     static void key(std::string& out, std::string_view key);
//   };
#include <string>
#include <string_view>

#include "json/value.h"

namespace mk::json {

// The items between open and close with the separator between them, each written by write_item.
template <class Items, class WriteItem>
void write_items(std::string& out, char open, char close, std::string_view separator, const Items& items,
                 WriteItem write_item) {
  out += open;
  bool first = true;
  for (const auto& item : items) {
    if (!first) out += separator;
    first = false;
    write_item(item);
  }
  out += close;
}

template <class Style>
void write_styled(std::string& out, const Value& v) {
  switch (v.type()) {
    case Value::Type::Array:
      write_items(out, '[', ']', Style::kItemSeparator, *v.as_array(),
                  [&](const Value& e) { write_styled<Style>(out, e); });
      return;
    case Value::Type::Object:
      write_items(out, '{', '}', Style::kItemSeparator, *v.as_object(), [&](const Member& m) {
        Style::key(out, m.key);
        out += Style::kKeySeparator;
        write_styled<Style>(out, m.value);
      });
      return;
    default: Style::scalar(out, v);
  }
}

// The value's whole text in the style.
template <class Style>
std::string styled_text(const Value& v) {
  std::string out;
  write_styled<Style>(out, v);
  return out;
}

}  // namespace mk::json
