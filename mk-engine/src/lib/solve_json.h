#pragma once
// The engine's JSON entry for one solve: a request text in, a response text out. Every fault,
// a request that is not JSON included, is answered with an outcome; nothing is thrown.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "json/value.h"
#include "engine/solve.h"
#include "engine/solve_result.h"
#include "pack/model.h"

namespace mk {

std::string solve_json(const Model& model, std::string_view request);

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
