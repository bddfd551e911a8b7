/*
 * Turns the procedure list into a constant array of entries at compile time and builds an index
 * over its keys. The row macros pick a compute pointer from the BUILT or NOT_BUILT mark, and the
 * resulting array feeds both the full listing and the lookup by key. Lookup depends on the index
 * and the array sharing one order, so that a position found in the index is also the row number.
 */
#include "procedures/procedure_table.h"

#include <array>
#include <string_view>

#include "procedures/procedure_list.h"
#include "procedures/procedures.h"
#include "util/names_by_length.h"

namespace me {
namespace {

// Takes the address of the function named by the key, so its header must be included through
// procedures.h. For wahl_factor this gives &compute_spread<&wahl_factor>, which checks the input
// count and then moves each input into its parameter.
#define MK_COMPUTE_BUILT(key) &compute_spread<&key>
// The key is dropped here, so a row can be listed before its function is declared; callers must
// test compute for null.
#define MK_COMPUTE_NOT_BUILT(key) nullptr
// The built mark is pasted to select one of the two macros above, #key makes the key text, and the
// remaining arguments become the braced list of inputs. The trailing comma separates the rows in
// the array initializer.
#define MK_TABLE_ROW(key, built, ...) ProcedureEntry(#key, MK_COMPUTE_##built(key), {__VA_ARGS__}),

// Being constexpr, the entry constructors run during compilation, so a row with more than
// kMaxInputs inputs fails to build instead of writing past input_slots.
constexpr ProcedureEntry kTable[] = {MK_PROCEDURE_LIST(MK_TABLE_ROW)};
constexpr std::size_t kCount = std::size(kTable);

#undef MK_TABLE_ROW

// Copies the keys in row order, which makes position i here the same as row i of kTable.
constexpr std::array<std::string_view, kCount> keys_of_table() {
  std::array<std::string_view, kCount> keys{};
  for (std::size_t i = 0; i < kCount; ++i) keys[i] = kTable[i].key;
  return keys;
}

constexpr mk::NamesByLength<kCount> kKeys{keys_of_table()};

}  // namespace

// The span views static storage, so it stays valid for the whole run and the caller owns nothing.
std::span<const ProcedureEntry> procedure_table() { return kTable; }

// The returned pointer refers to the static table and must not be freed. A non-null entry can
// still have a null compute if its row is marked NOT_BUILT.
const ProcedureEntry* find_procedure_entry(std::string_view key) {
  const std::size_t row = kKeys.find(key);
  return row == kKeys.npos ? nullptr : &kTable[row];
}

}  // namespace me
