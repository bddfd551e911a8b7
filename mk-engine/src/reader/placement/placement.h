#pragma once
// The placement stage's part of a capability fit: its working state and its result, the values
// placed on the capability's inputs. The placement steps (placement_steps.cpp) write it; the
// second stage reads it, places the choices written in words, refuses an input a companion lacks
// or a lead the starts change, and moves what is placed into the reading (fit_capability.cpp).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "placement/context_words.h"
#include "units/unit.h"
#include "words/word_set.h"

namespace mk::ask {

// An input's placed value and the token where it is written.
struct PlacedAt {
  const InputValue& value;
  std::size_t token;
};

struct Placement {
  PlacedValues placed;
  WordMap<std::size_t> value_at;  // the token where each placed value is written
  WordSet refused;                // inputs whose value was written but could not be taken: still needed
  WordMap<std::size_t> refused_at;  // ... where that value is written, when at one token
  WordSet signed_by_extremes;     // inputs worked out from a maximum and a minimum, each with its own sign
  WordSet said_zero;              // inputs the words say are zero ("no collar friction")
  WordSet from_turning_point;     // angles converted from the turning point the question measures from
  WordSet spread_totals;          // loads per unit length given a total load spread over the span
  // Words putting a load mid-span read with a pair of values ("40 kN at midspan and 20 kN at 2 m"),
  // and the entries of the list of positions they give: filled with half the span once the span
  // is read (read_midspan).
  bool midspan_in_pairs = false;
  // "1 m right of midspan": the value measured from the middle of the span.
  struct MidspanOffset {
    std::size_t value = 0;  // its token
    int sign = 0;           // +1 away from the end the capability's position is measured from, -1 toward it
    std::size_t end = 0;    // past the words that name the middle
  };
  std::optional<MidspanOffset> midspan_offset;
  std::vector<std::size_t> midspan_entries;
  std::string midspan_list;
  std::optional<std::size_t> whole_of_parts;  // a whole length the parts of a member add up to
  std::vector<bool> used;  // one per token: consumed by a value already read
  // What the gate found for each stated value and input, by token and input (value_gate.cpp): the
  // place in the value's own words of the first word that is not the input's, kGateUnread until
  // read, kGatePasses when every word is.
  mutable std::vector<std::int16_t> gate_found;
  std::vector<int> input_segments;                // per input: the part of a member it is said of, or 0
  std::vector<std::optional<Unit>> stated_units;  // per input: the unit a plain input states its numbers in
  bool shared_among_parts = false;  // a whole was divided among the parts the question asks one of
  // Inner sizes placed from a number whose words name the outer size ("1 m outside diameter"), with
  // the number as written and as taken ("800 mm / 2"): the wall is still to be taken off
  // (take_wall_off_outer_sizes).
  WordMap<std::pair<std::string, std::string>> from_outer_size;
  // Mean sizes of a coil placed from a number whose words name its outer (+1) or inner (-1) size,
  // with the word that says so and the number as written: the strand is still to be taken off or
  // added (take_strand_off_sides).
  struct SidedSize {
    int side;
    std::string word, written;
  };
  WordMap<SidedSize> from_sided_size;

  // The input's placed value and where it is written; none when it is not placed, or its value is
  // written at no one token.
  std::optional<PlacedAt> placed_at(const std::string& symbol) const {
    const auto value = placed.find(symbol);
    const auto at = value_at.find(symbol);
    if (value == placed.end() || at == value_at.end()) return std::nullopt;
    return PlacedAt{value->second, at->second};
  }
  // Each input placed at one token, with that token, in the order the question writes them.
  std::vector<std::pair<std::size_t, std::string>> placed_in_written_order() const {
    std::vector<std::pair<std::size_t, std::string>> out;
    for (const auto& [symbol, token] : value_at) out.emplace_back(token, symbol);
    std::ranges::sort(out);
    return out;
  }
  // Whether a reader took the stated number at the token, or placed it on an input.
  bool took_number_at(std::size_t token) const {
    return (token < used.size() && used[token]) ||
           std::ranges::any_of(value_at, [&](const auto& at) { return at.second == token; });
  }
  // The input's value is taken off, as the question's words do not give it.
  void unplace(const std::string& symbol) {
    placed.erase(symbol);
    value_at.erase(symbol);
  }
  // ... and the input is still needed, though its value was written.
  void refuse(const std::string& symbol) {
    if (const auto at = value_at.find(symbol); at != value_at.end()) refused_at.emplace(symbol, at->second);
    unplace(symbol);
    refused.insert(symbol);
  }
};

}  // namespace mk::ask
