#pragma once
// Numbers written in words, read as the numbers they are where they are plainly values.
//
// The rule: a number in words ("five", "two hundred and fifty", "one and a half") is a value when
// a unit follows it directly ("five kilonewtons", "eighty mm", "ten %", "ninety-five per cent"),
// or when it is written against a symbol ("n = three"); then it stands in the question as a
// number token. A count in words is a value only for a capability that counts that noun ("twelve
// active coils", "two pairs of friction surfaces"), and a number before the word a capability
// measures an input in ("four hundred microstrain") only for that capability, each in its own
// reading. Anywhere else a number word describes ("one end", "two bolts", "a two-span beam") and
// stays a word.
#include <optional>
#include <vector>

#include "pack/model.h"
#include "tokens/text_readers.h"
#include "tokens/token.h"
#include "words/model_words.h"

namespace mk::ask {

// The question with every number in words that is plainly a value turned into a number token
// (its text the number's decimal text), and "percent" or "per cent" after a number into "%". A
// number in words joined by a hyphen to one of the model's count words ("an eighteen-tooth
// pinion") is written as the number, a hyphen and the word, as "18-tooth" is.
std::vector<Token> with_worded_numbers(const std::vector<Token>& tokens, const WordSet& count_words);

// Whether the question holds a word that starts a number, "a" and "an" left out: they start one
// only before a number word ("a hundred"). Without one, no capability reads a count in words.
bool holds_number_words(const std::vector<Token>& tokens);

// The question as the capability reads it: a count in words before the noun an input of the
// capability counts ("twelve active coils" for the number of active coils, "twenty teeth" for a
// gear's teeth), or a number in words before the word an input is measured in ("four hundred
// microstrain"), turned into a number token. None when the question holds no such number.
std::optional<std::vector<Token>> with_counts_read(const Model& model, const Procedure& procedure,
                                                   const std::vector<Token>& tokens);

// The question as a capability that takes an angle, and counts no turns, reads it: a number of
// turns ("1.5 turns of wrap", "one and a half turns", "two full turns") written as that many of
// the model's turn unit. None when the question holds no such number or the capability reads none.
std::optional<std::vector<Token>> with_turns_read(const Model& model, const TurnWords& words, const Procedure& procedure,
                                                  const std::vector<Token>& tokens);

// The unit written right after the word at `last`. A unit's symbol that is also a noun, before
// another noun, is that noun: "a four bar linkage".
std::optional<UnitReading> unit_after_words(const std::vector<Token>& tokens, std::size_t last);

// "its four feet", "each of the four feet": whether the unit's name at `end`, after the words
// [at, end), is also a thing's part that a word before them counts; "a post six feet high" measures.
bool counts_parts(const std::vector<Token>& tokens, std::size_t at, std::size_t end);

}  // namespace mk::ask
