#include "effects/uv_support.h"

namespace effects {

namespace {
// One axis: the drawn number and its offset.
float Move(int sum, float& drawn) {
  const int count = sum < 1 ? 1 : sum;
  drawn = static_cast<float>(Rng().Range(1, count));
  float move = drawn * (1.0f / static_cast<float>(count));
  return move == 1.0f ? 0.0f : move;
}
}  // namespace

GridCell ChooseGridCell(int uSum, int vSum) {
  GridCell g{{CellSize(uSum), CellSize(vSum)}, {0, 0}, 0, 0};
  g.uMove = Move(uSum, g.cell.x);
  g.vMove = Move(vSum, g.cell.y);
  return g;
}

}  // namespace effects
