#pragma once
// The lookup every list of named records shares: the first element whose member equals a key.
#include <iterator>

namespace mk {

// The first element of `items` whose `member` equals `key`, or nullptr.
template <class Items, class Member, class Key>
auto find_by(Items& items, Member member, const Key& key) -> decltype(&*std::begin(items)) {
  for (auto& item : items)
    if (item.*member == key) return &item;
  return nullptr;
}

}  // namespace mk
