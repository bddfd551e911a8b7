#pragma once
// Whether every number of a JSON answer, at any depth, is a finite double. An answer held in
// memory keeps a non-finite double as a number; an answer written and read back has null in its
// place (and a number no double can hold stays unread), so there those count as not finite too.
#include <cmath>

#include "json/value.h"

enum class AnswerForm { InMemory, ReadBack };

inline bool all_finite(const mk::json::Value& v, AnswerForm form) {
  const bool read_back = form == AnswerForm::ReadBack;
  if (v.is_null()) return !read_back;
  if (const mk::json::Number* n = v.as_number()) {
    const auto x = n->as_f64();
    return x ? std::isfinite(*x) : !read_back;
  }
  if (const mk::json::Array* a = v.as_array()) {
    for (const mk::json::Value& e : *a)
      if (!all_finite(e, form)) return false;
  }
  if (const mk::json::Object* o = v.as_object()) {
    for (const mk::json::Member& m : *o)
      if (!all_finite(m.value, form)) return false;
  }
  return true;
}
