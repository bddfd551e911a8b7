/*
 * Cuts a text at a mark character into views of that text; split_pieces drops the empty pieces
 * that cut_at keeps.
 */
#include "text/pieces.h"

namespace mk::text {

std::vector<std::string_view> cut_at(std::string_view text, char mark) {
  std::vector<std::string_view> out;
  std::size_t from = 0;
  for (;;) {
    std::size_t to = text.find(mark, from);
    if (to == std::string_view::npos) to = text.size();
    out.push_back(text.substr(from, to - from));
    if (to == text.size()) return out;
    // May equal text.size(), which substr accepts: "a-" gives "a" and then an empty last piece.
    from = to + 1;
  }
}

std::vector<std::string_view> split_pieces(std::string_view text, char mark) {
  std::vector<std::string_view> out = cut_at(text, mark);
  std::erase_if(out, [](std::string_view piece) { return piece.empty(); });
  return out;
}

}  // namespace mk::text
