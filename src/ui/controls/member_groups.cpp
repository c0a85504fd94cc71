/*
 * Reads a member's number from its name and copies cell size and line limit between a layout and a
 * grid; a key absent from the layout leaves the grid's value alone.
 */
#include "ui/controls/member_groups.h"

#include <charconv>

namespace ui::controls {

std::optional<int> IndexInName(const std::string& name, std::string_view prefix) {
  std::string rest = name;
  // The prefix must not be empty, or the search would never end.
  for (size_t at; (at = rest.find(prefix)) != std::string::npos;) rest.erase(at, prefix.size());
  int n = 0;
  const char* end = rest.data() + rest.size();
  auto [ptr, ec] = std::from_chars(rest.data(), end, n);
  // "GUITab_2" gives 2; "GUITab_2b" stops before the end and gives nothing.
  if (rest.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return n;
}

void ReadGridCells(toolkit::Grid& grid, const CtrlInfo& info) {
  if (const Value* v = Key(info, KeyType::GRIDHEIGHT)) grid.cellHeight = v->valFlt;
  if (const Value* v = Key(info, KeyType::GRIDWIDTH)) grid.cellWidth = v->valFlt;
  if (const Value* v = Key(info, KeyType::GRIDLIMIT)) grid.maxPerLine = v->valInt;
}

void SaveGridCells(const toolkit::Grid& grid, CtrlInfo& info) {
  info.Put(KeyType::GRIDHEIGHT, grid.cellHeight);
  info.Put(KeyType::GRIDWIDTH, grid.cellWidth);
  info.Put(KeyType::GRIDLIMIT, grid.maxPerLine);
}

}  // namespace ui::controls
