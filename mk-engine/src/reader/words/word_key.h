#pragma once
// A key of the words a model teaches its question reader, with the shape its value has. The keys
// are written from their one declaration (word_shapes.txt) into "words/word_keys.h", so a key read
// is a declared one, read as the shape declared.
#include <string_view>

namespace mk::ask {

// The shapes of word_shapes.txt, which says what each holds.
enum class WordShape {
  Object,
  List,
  Groups,
  Rows,
  KindRows,
  Pairs,
  Named,
  Names,
  NamePairs,
  Name,
  NamedRows,
  NamedPlaces,
  NamedNumbers,
  Kind,
  Text,
  Number,
};

template <WordShape S>
struct WordKey {
  std::string_view name;
};

}  // namespace mk::ask
