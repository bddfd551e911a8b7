// The functions an expression text may call, longest names first (so a pattern of
// alternatives built from them tries arcsin before asin and sin).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "sym/expr.h"
#include "util/find.h"

namespace symparse {

struct FunctionRow {
  std::string_view name;
  std::optional<sym::FuncKind> kind;  // none: the square root
};

inline constexpr std::array<FunctionRow, 19> kFunctionTable = {{
    {"arcsin", sym::FuncKind::Asin}, {"arccos", sym::FuncKind::Acos}, {"arctan", sym::FuncKind::Atan},
    {"sinh", sym::FuncKind::Sinh},   {"cosh", sym::FuncKind::Cosh},   {"tanh", sym::FuncKind::Tanh},
    {"asin", sym::FuncKind::Asin},   {"acos", sym::FuncKind::Acos},   {"atan", sym::FuncKind::Atan},
    {"sqrt", std::nullopt},          {"sin", sym::FuncKind::Sin},     {"cos", sym::FuncKind::Cos},
    {"tan", sym::FuncKind::Tan},     {"sec", sym::FuncKind::Sec},     {"csc", sym::FuncKind::Csc},
    {"cot", sym::FuncKind::Cot},     {"exp", sym::FuncKind::Exp},     {"log", sym::FuncKind::Log},
    {"ln", sym::FuncKind::Log},
}};

// The row of that exact name, or none.
inline const FunctionRow* function_row(std::string_view name) {
  return mk::find_by(kFunctionTable, &FunctionRow::name, name);
}

}  // namespace symparse
