/*
 * Each part runs to the next separator or the end, so a trailing separator yields a last empty
 * part.
 */
#include "engine/text.h"

namespace engine {

std::vector<std::string> Split(std::string_view text, char sep) {
  std::vector<std::string> out;
  for (size_t from = 0;;) {
    const size_t at = text.find(sep, from);
    out.emplace_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
    if (at == std::string_view::npos) return out;
    from = at + 1;
  }
}

}  // namespace engine
