#pragma once
// The engine's JSON entry for one solve: a request text in, a response text out. Every fault,
// a request that is not JSON included, is answered with an outcome; nothing is thrown.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "json/reader.h"
#include "json/value.h"
#include "engine/solve.h"
#include "engine/solve_result.h"
#include "pack/model.h"

namespace mk {

std::string solve_json(const Model& model, std::string_view request);

// Every request text is read within two bounds, so that any request, whatever its size, is
// answered or refused at a small cost: a longer text is refused before it is read, and the
// reading stops at the first value beyond the count (every number, text, list and object
// counts one). The largest request the model takes, a truss loaded by 1000 rows of three
// numbers (the most rows a matrix input takes), holds about 4000 values in well under 100 kB.
inline constexpr std::size_t kMostRequestBytes = std::size_t(256) << 10;
inline constexpr std::size_t kMostRequestValues = 10000;

// A request text read within the bounds. A text beyond them fails with `beyond_bound` set
// and the sentence "the request is too large: ..." naming the bound.
json::BoundedRead read_request(std::string_view text);

// The request's "key", "inputs" and "target" (null when absent), as one compact object.
std::string solve_request_json(const json::Value& request);

// A request's "inputs", an object of name to value or an array of [name, value] pairs, read in
// order up to `most` of them; anything else reads as no inputs.
InputList read_request_inputs(const json::Value* inputs, std::size_t most = SIZE_MAX);
// A member of the request when it is a text.
std::optional<std::string> request_text_member(const json::Value& request, std::string_view key);

// The response text of a result.
std::string solve_response_json(const SolveResult& result);

// Each thread keeps the last request it solved while the answer was SOLVED, with the runtime
// operations the solve took. This gives a copy of that result and work when the kept request's
// canonical text is `request`; the record stays in place.
bool reuse_last_solved(std::string_view request, SolveResult& result, std::uint64_t& work);

}  // namespace mk
