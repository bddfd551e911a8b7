#pragma once
// Question indexes built once per model record and shared by reference from then on.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "index/question_index.h"
#include "pack/model.h"

namespace mk::ask {

using SharedIndex = std::shared_ptr<const QuestionIndex>;

// A hash of the parts of a model record that identify its content: the id, the version, the
// form count, the relation keys, and each procedure's key, name and counts of templates and inputs.
std::uint64_t fingerprint(const Model& model);

// A list of at most `capacity` built indexes, the oldest first, keyed by the model record's
// address and fingerprint. An index is built outside the lock. A failure while the lock is held
// poisons the cache: from then on every call builds its own index and stores nothing.
class QuestionIndexCache {
 public:
  static constexpr std::size_t kCapacity = 64;

  SharedIndex get(const Model& model);

  std::size_t size() const;
  // The index of entry i, oldest first; nullptr past the end.
  SharedIndex entry(std::size_t i) const;
  // As after a failure while the lock was held.
  void poison();

 private:
  struct Entry {
    const Model* identity;
    std::uint64_t fingerprint;
    SharedIndex index;
  };
  mutable std::mutex mutex_;
  std::vector<Entry> entries_;
  bool poisoned_ = false;
};

// The process-wide cache.
QuestionIndexCache& question_index_cache();

// The shared index of a model record, from the process-wide cache.
SharedIndex question_index(const Model& model);

}  // namespace mk::ask
