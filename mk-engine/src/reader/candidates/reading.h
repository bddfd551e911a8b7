#pragma once
// One capability's reading of one question: the inputs it found, what it lacks, what it doubts,
// the output asked for, and its rank.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/solve.h"

namespace mk::ask {

// A stated value the reading could place on no input, with the empty inputs its unit would fit.
struct UnplacedValue {
  std::string written;                 // as the question writes it: "80 MPa"
  std::vector<std::string> could_be;   // symbols of the inputs left empty that could take it
  std::optional<std::size_t> token = std::nullopt;  // its number, when its own words or symbol name its quantity
  std::vector<std::size_t> quantities = {};         // the quantities they name
  std::string quoted = {}, named = {};              // "E = 210 GPa", "the Young's modulus E"
  // It names a quantity the capability takes none of, and no input left empty has its unit ("E =
  // 210 GPa" of a shaft's twist, given its G): a value the capability does not use.
  bool unused = false;
};

constexpr int kLastElement = -1;
// "the interior support" of an even number of them: any interior one, where they all give one value.
constexpr int kAnyInteriorElement = -2;

struct CandidateReading {
  std::string key;
  InputList inputs;                     // in the capability's input order
  std::vector<std::string> needs;       // required inputs without a value, in input order
  std::vector<std::string> problems;    // sentences, in the order found
  std::vector<std::string> notes;       // how a value was taken other than as written, one sentence each
  std::optional<std::string> target;    // the output asked for
  // The one value asked of a target that is a list ("the second natural frequency"): its place,
  // counted from 1, kLastElement for the last, or kAnyInteriorElement for any one but the ends.
  std::optional<int> element;
  std::size_t unread = 0;               // stated values placed on no input
  // Of those, the values whose own words name a result of this capability ("tight side tension
  // 2 kN" of the capstan's T1): read, as the result given, though no input takes them.
  std::size_t results_given = 0;
  std::size_t unsaid_needs = 0;  // needed inputs whose noun the question never says
  std::vector<UnplacedValue> unplaced;  // those of them the reader can name, in question order
  // Each input read from one stated value, with that value as the question writes it ("2 mm" of
  // d = 4 mm read from "a 2 mm notch radius"); empty for an input read from a value another input
  // was read from before it.
  std::vector<std::pair<std::string, std::string>> written_inputs;
  // The values written for inputs the reading could not take them for, as the question writes them.
  std::vector<std::string> refused_written;
  // The words that name what the question asks, when the reading reads no result of this
  // capability in them ("hertz contact stress"); empty otherwise.
  std::string unread_asked;
  std::string unread_of;  // the words of what it is asked of, when no word of them is the capability's
  // The words of an input of this capability that the question asks for with no result given
  // ("stress concentration factor" of a shaft's fatigue), folded; empty otherwise.
  std::vector<std::string> input_asked;
  // The words of the question a value was read with as its own, in lower case ("clockwise" of "45
  // deg clockwise from +x"): no word of them is left unread by this reading.
  std::vector<std::string> words_read;
  // What the question's words say that this capability denies ("the question's load '3 kPa' is a
  // load per unit area, and this capability takes a point load"), one sentence each: the reading
  // is then no reading of the question, whatever values it places (denied_readings.h).
  std::vector<std::string> denied;
  // Whether the question says a word by which another capability tells itself from this one ("a
  // hollow shaft" of the solid shaft): a problem of the reading, and reason enough never to show it
  // in place of a reading the words deny.
  bool contradicted = false;
  float score = 0.0f;
  float fit = 0.0f;

  bool complete() const { return needs.empty() && problems.empty() && unread == 0; }
};

}  // namespace mk::ask
