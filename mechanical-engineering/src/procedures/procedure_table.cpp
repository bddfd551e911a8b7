#include "procedures/procedure_table.h"

#include <algorithm>

#include "procedures/procedure_list.h"
#include "procedures/procedures.h"

namespace me {
namespace {

#define MK_COMPUTE_BUILT(key) &compute_spread<&key>
#define MK_COMPUTE_NOT_BUILT(key) nullptr
#define MK_TABLE_ROW(key, built, ...) ProcedureEntry(#key, MK_COMPUTE_##built(key), {__VA_ARGS__}),

constexpr ProcedureEntry kTable[] = {MK_PROCEDURE_LIST(MK_TABLE_ROW)};
constexpr std::size_t kCount = std::size(kTable);

#undef MK_TABLE_ROW

constexpr std::size_t kShortest = 11;
constexpr std::size_t kLongest = 37;

// The rows ordered by key length, then by bytes; and where each length starts.
struct LengthIndex {
  std::array<uint8_t, kCount> order{};
  std::array<uint8_t, kLongest + 2> start{};
};

constexpr LengthIndex make_length_index() {
  LengthIndex ix;
  for (std::size_t i = 0; i < kCount; ++i) ix.order[i] = uint8_t(i);
  std::sort(ix.order.begin(), ix.order.end(), [](uint8_t a, uint8_t b) {
    if (kTable[a].key.size() != kTable[b].key.size())
      return kTable[a].key.size() < kTable[b].key.size();
    return kTable[a].key < kTable[b].key;
  });
  std::size_t pos = 0;
  for (std::size_t len = 0; len <= kLongest + 1; ++len) {
    while (pos < kCount && kTable[ix.order[pos]].key.size() < len) ++pos;
    ix.start[len] = uint8_t(pos);
  }
  return ix;
}

constexpr LengthIndex kByLength = make_length_index();

static_assert(kCount == 90);
static_assert(kTable[kByLength.order[0]].key.size() == kShortest);
static_assert(kTable[kByLength.order[kCount - 1]].key.size() == kLongest);

}  // namespace

std::span<const ProcedureEntry> procedure_table() { return kTable; }

const ProcedureEntry* find_procedure_entry(std::string_view key) {
  if (key.size() < kShortest || key.size() > kLongest) return nullptr;
  for (std::size_t i = kByLength.start[key.size()]; i < kByLength.start[key.size() + 1]; ++i) {
    const ProcedureEntry& row = kTable[kByLength.order[i]];
    if (row.key == key) return &row;
  }
  return nullptr;
}

}  // namespace me
