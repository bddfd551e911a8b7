#pragma once
// A whole shared equally by parts ("a total clamping force of 48 kN shared equally by four bolts",
// "two identical springs side by side share a 600 N load equally"). Where the question asks for
// each part ("torque for each bolt"), the part's value is the whole divided by their number, and
// the reading says so; otherwise the whole is no value of one part, and it is not read as one.
//
// What the readers of parts side by side and the check of a whole asked of each part share with
// the readers of shared wholes: how the question counts parts and asks for one of them.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "placement/fit_stage.h"

namespace mk::ask {

// Parts the question counts ("four bolts", "a four-bolt flange"), and the value shared among them
// where there is one.
struct SharedWhole {
  std::size_t parts = 0;
  std::string noun;                        // folded: "bolt"
  std::optional<std::size_t> count_token;  // "4" of "4 bolts"
  std::size_t noun_token = 0;
  std::size_t first = 0, last = 0;         // the tokens that say it, value included
  bool said_whole = false;                 // "equally", "total": the value is plainly the whole
  bool whole_in_phrase = false;            // "a total clamp force of 160 kN": said so by its own words
  std::string written;                     // the words that say it, when not the tokens first to last
};

// Whether the question holds one of the model's words that put parts otherwise than side by side
// ("in series"): then a value given for each does not add up.
bool said_in_series(const FitState& s);

// "four identical springs of total stiffness 400 kN/m": the value's own words say it is the whole's,
// so it is not one part's.
bool said_of_the_whole(const FitState& s, std::size_t value);

// The parts the question asks for one of ("the torque on each stud", "per bolt", "for one screw"),
// as it counts them anywhere ("6 studs", "a four-bolt flange"); none when it counts none.
std::optional<SharedWhole> asked_part(const FitState& s);

// Whether the input takes several parts of the capability, a list of theirs or a count of them.
bool counts_parts(const InputSpec& in);

// Whether the capability takes the parts themselves (a group's bolts as a list, the count of
// friction pairs): then it shares the whole among them itself.
bool takes_the_parts(const FitState& s, std::string_view noun);

}  // namespace mk::ask
