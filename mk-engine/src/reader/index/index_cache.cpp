/*
 * Keeps built question indexes for reuse: a lookup hashes the model's identifying parts, searches
 * the entries under the lock, and on a miss builds and stores a new index. The address and the
 * hash must both match, so a model changed in its hashed parts, or another at a reused address,
 * gets its own index.
 */
#include "index/index_cache.h"

#include "index/siphash.h"

namespace mk::ask {
namespace {

void put_text(std::string& out, std::string_view text) {
  out += text;
  // A byte no UTF-8 text contains ends each text, so "ab", "c" and "a", "bc" hash differently.
  out += '\xFF';
}

void put_count(std::string& out, std::uint64_t n) {
  // Fixed width, lowest byte first: 258 gives 2, 1, then six zeros.
  for (int i = 0; i < 8; ++i) out += static_cast<char>((n >> (8 * i)) & 0xFF);
}

}  // namespace

std::uint64_t fingerprint(const Model& model) {
  std::string bytes;
  // room for a typical procedure's key, name and counts, so the text is not moved while it grows
  bytes.reserve(128 * (model.procedures.size() + 1));
  put_text(bytes, model.model);
  put_text(bytes, model.version);
  put_count(bytes, model.forms.size());
  for (const Relation& r : model.relations) put_text(bytes, r.key);
  for (const Procedure& p : model.procedures) {
    put_text(bytes, p.key);
    put_text(bytes, p.name);
    put_count(bytes, p.templates.size());
    put_count(bytes, p.inputs.size());
  }
  return siphash13(bytes);
}

SharedIndex QuestionIndexCache::get(const Model& model) {
  const std::uint64_t print = fingerprint(model);
  {
    std::lock_guard lock(mutex_);
    if (!poisoned_)
      for (const Entry& e : entries_)
        if (e.identity == &model && e.fingerprint == print) return e.index;
  }
  // Building without the lock lets other callers go on; two that miss together each build and
  // store one.
  SharedIndex built = std::make_shared<const QuestionIndex>(build_question_index(model));
  std::lock_guard lock(mutex_);
  if (poisoned_) return built;
  try {
    // Drops the oldest stored, not the least recently used; callers holding it keep it alive.
    if (entries_.size() >= kCapacity) entries_.erase(entries_.begin());
    entries_.push_back({&model, print, built});
  } catch (...) {
    // The caller still gets its index, though it may not be stored.
    poisoned_ = true;
  }
  return built;
}

std::size_t QuestionIndexCache::size() const {
  std::lock_guard lock(mutex_);
  return entries_.size();
}

SharedIndex QuestionIndexCache::entry(std::size_t i) const {
  std::lock_guard lock(mutex_);
  return i < entries_.size() ? entries_[i].index : nullptr;
}

void QuestionIndexCache::poison() {
  std::lock_guard lock(mutex_);
  poisoned_ = true;
}

QuestionIndexCache& question_index_cache() {
  static QuestionIndexCache* cache = new QuestionIndexCache();  // lives until the process ends
  return *cache;
}

SharedIndex question_index(const Model& model) { return question_index_cache().get(model); }

}  // namespace mk::ask
