#pragma once
// A text cut into the pieces between one mark character ("newton-metre" at '-', a style's
// declarations at ';'), the pieces viewing the text.
#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace mk::text {

// The pieces of a text cut at every `mark`, empty pieces kept: "a--b" is "a", "", "b", and an
// empty text is one empty piece.
std::vector<std::string_view> cut_at(std::string_view text, char mark);

// The non-empty pieces of a text cut at `mark`.
std::vector<std::string_view> split_pieces(std::string_view text, char mark);

// The pieces split_pieces gives, found one at a time as a loop reads them, with no vector gathered:
// `for (std::string_view piece : pieces_of(word, '-'))`.
class PiecesOf {
 public:
  class Iterator {
   public:
    Iterator(std::string_view rest, char mark) : rest_(rest), mark_(mark) { pass_marks(); }
    std::string_view operator*() const { return rest_.substr(0, piece_size()); }
    Iterator& operator++() {
      rest_.remove_prefix(piece_size());
      pass_marks();
      return *this;
    }
    bool operator==(std::default_sentinel_t) const { return rest_.empty(); }

   private:
    std::size_t piece_size() const { return std::min(rest_.find(mark_), rest_.size()); }
    void pass_marks() {
      while (!rest_.empty() && rest_.front() == mark_) rest_.remove_prefix(1);
    }
    std::string_view rest_;  // from the current piece to the end of the text
    char mark_;
  };

  PiecesOf(std::string_view text, char mark) : text_(text), mark_(mark) {}
  Iterator begin() const { return {text_, mark_}; }
  std::default_sentinel_t end() const { return {}; }

 private:
  std::string_view text_;
  char mark_;
};

inline PiecesOf pieces_of(std::string_view text, char mark) { return {text, mark}; }

// The pieces view the text they cut: a temporary string would be gone before they are read
// (in a range-for, only the vector outlives the statement), so the compiler refuses one.
std::vector<std::string_view> cut_at(std::string&& text, char mark) = delete;
std::vector<std::string_view> split_pieces(std::string&& text, char mark) = delete;
PiecesOf pieces_of(std::string&& text, char mark) = delete;

}  // namespace mk::text
