/*
 * Plans and walks paths over a baked grid of free and blocked cells. An agent given a destination
 * asks its grid for a list of turning points, then uses up that list in Update, frame by frame.
 * The grid bakes itself on the first query and keeps that picture until Bake is called again, so
 * walls that move later are not seen before then. Cells are addressed as z * cols_ + x in all
 * buffers.
 */
#include "world/city_navigation.h"

#include <algorithm>
#include <cmath>

#include "engine/physics.h"
#include "engine/time.h"

namespace world {
namespace {

constexpr float kCastHeight = 100.0f;
// The first four steps are straight and the last four diagonal; the search tells them apart by d
// >= 4.
constexpr int kDx[8] = {1, -1, 0, 0, 1, 1, -1, -1};
constexpr int kDz[8] = {0, 0, 1, -1, 1, -1, 1, -1};

// Length of the shortest 8-way walk with no walls: 3 across and 1 along gives 3 + 0.414. It never
// exceeds the real cost, so the first time the goal leaves the heap its path is the shortest.
float Octile(int ax, int az, int bx, int bz) {
  const float dx = float(std::abs(ax - bx)), dz = float(std::abs(az - bz));
  return std::max(dx, dz) + (std::sqrt(2.0f) - 1.0f) * std::min(dx, dz);
}

}  // namespace

void CityWalkGrid::Bake() {
  baked_ = true;
  // Only whole cells count: an extent of 10.5 with cells of 1 gives 10 columns. A cell size of
  // zero or less gives an empty grid.
  cols_ = cellSize > 0 ? std::max(0, int(std::floor(size.x / cellSize))) : 0;
  rows_ = cellSize > 0 ? std::max(0, int(std::floor(size.y / cellSize))) : 0;
  blocked_.assign(size_t(cols_) * size_t(rows_), 0);
  const int walls = engine::Physics::LayerMask({int(engine::Layer::MAINCITY)});
  for (int z = 0; z < rows_; ++z)
    for (int x = 0; x < cols_; ++x) {
      // The ray starts 100 above the ground and is 200 long, so it finds walls down to 100 below
      // as well.
      engine::Ray down{Centre(x, z) + glm::vec3(0, kCastHeight, 0), glm::vec3(0, -1, 0)};
      engine::RaycastHit hit;
      if (engine::Physics::Raycast(down, hit, 2 * kCastHeight, walls)) blocked_[size_t(z) * cols_ + x] = 1;
    }
}

bool CityWalkGrid::Cell(const glm::vec3& world, int& cx, int& cz) const {
  if (cellSize <= 0) return false;
  const float fx = std::floor((world.x - origin.x) / cellSize), fz = std::floor((world.z - origin.z) / cellSize);
  // The range is tested on floats before the cast, and the negated form also turns away NaN.
  if (!(fx >= 0 && fz >= 0 && fx < float(cols_) && fz < float(rows_))) return false;
  cx = int(fx), cz = int(fz);
  return true;
}

glm::vec3 CityWalkGrid::Centre(int cx, int cz) const {
  return {origin.x + (float(cx) + 0.5f) * cellSize, origin.y, origin.z + (float(cz) + 0.5f) * cellSize};
}

bool CityWalkGrid::Free(int cx, int cz) const {
  return cx >= 0 && cz >= 0 && cx < cols_ && cz < rows_ && !blocked_[size_t(cz) * cols_ + cx];
}

bool CityWalkGrid::Walkable(const glm::vec3& world) {
  if (!baked_) Bake();
  int cx, cz;
  return Cell(world, cx, cz) && Free(cx, cz);
}

bool CityWalkGrid::FindPath(const glm::vec3& from, const glm::vec3& to, std::vector<glm::vec3>& out) {
  out.clear();
  if (!baked_) Bake();
  int sx, sz, gx, gz;
  if (!Cell(to, gx, gz) || !Free(gx, gz)) return false;
  // An agent standing on a wall's edge cell starts from it all the same.
  if (!Cell(from, sx, sz)) return false;
  const size_t n = size_t(cols_) * size_t(rows_);
  if (cost_.size() != n) {
    cost_.assign(n, 0);
    from_.assign(n, -1);
    stamp_.assign(n, 0);
  }
  if (++search_ == 0) {  // the stamps wrapped: start them afresh
    std::fill(stamp_.begin(), stamp_.end(), 0);
    search_ = 1;
  }
  const int start = sz * cols_ + sx, goal = gz * cols_ + gx;
  auto cmp = [](const auto& a, const auto& b) { return a.first > b.first; };
  open_.clear();
  stamp_[start] = search_;
  cost_[start] = 0;
  from_[start] = -1;
  open_.push_back({Octile(sx, sz, gx, gz), start});
  bool found = false;
  while (!open_.empty()) {
    // The comparison is reversed, which puts the lowest estimate on top of the heap.
    std::pop_heap(open_.begin(), open_.end(), cmp);
    const auto [f, cell] = open_.back();
    open_.pop_back();
    if (cell == goal) {
      found = true;
      break;
    }
    const int cx = cell % cols_, cz = cell / cols_;
    // A cell is pushed again when a cheaper way to it turns up. The older entry then carries a
    // higher cost than cost_ and is dropped; the small margin absorbs rounding.
    if (f - Octile(cx, cz, gx, gz) > cost_[cell] + 1e-4f) continue;  // a stale entry
    for (int d = 0; d < 8; ++d) {
      const int nx = cx + kDx[d], nz = cz + kDz[d];
      if (!Free(nx, nz)) continue;
      if (d >= 4 && (!Free(cx + kDx[d], cz) || !Free(cx, cz + kDz[d]))) continue;  // no corner cuts
      const int next = nz * cols_ + nx;
      const float g = cost_[cell] + (d >= 4 ? std::sqrt(2.0f) : 1.0f);
      // A cost counts only under this search's stamp, so values left by earlier searches read as
      // unvisited and the buffers need no clearing.
      if (stamp_[next] == search_ && cost_[next] <= g) continue;
      stamp_[next] = search_;
      cost_[next] = g;
      from_[next] = cell;
      open_.push_back({g + Octile(nx, nz, gx, gz), next});
      std::push_heap(open_.begin(), open_.end(), cmp);
    }
  }
  if (!found) return false;
  cells_.clear();
  for (int c = goal; c != -1; c = from_[c]) cells_.push_back(c);
  std::reverse(cells_.begin(), cells_.end());
  // Keep the cells where the direction turns; the start cell is where the agent already is.
  for (size_t i = 1; i + 1 < cells_.size(); ++i) {
    const int a = cells_[i - 1], b = cells_[i], c = cells_[i + 1];
    // Equal index differences mean a straight run: with 40 columns a step right is 1, a step along
    // z is 40 and the diagonal of both is 41. The points take their height from the start.
    if (b - a != c - b) out.push_back(Centre(b % cols_, b / cols_) * glm::vec3(1, 0, 1) + glm::vec3(0, from.y, 0));
  }
  out.push_back(to);
  return true;
}

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
  if (hasPath() && destination_ == target) {
    isStopped = false;
    return true;
  }
  destination_ = target;
  next_ = 0;
  isStopped = false;
  // A failed search leaves path_ empty, so the agent stays where it is.
  if (CityWalkGrid* g = grid.Get()) return g->FindPath(transform().position(), target, path_);
  path_.assign(1, target);
  return true;
}

void NavMeshAgent::ResetPath() {
  path_.clear();
  next_ = 0;
}

glm::vec3 NavMeshAgent::steeringTarget() const { return hasPath() ? path_[next_] : transform().position(); }

float NavMeshAgent::remainingDistance() const {
  if (!hasPath()) return 0.0f;
  float d = glm::length(path_[next_] - transform().position());
  for (size_t i = next_ + 1; i < path_.size(); ++i) d += glm::length(path_[i] - path_[i - 1]);
  return d;
}

void NavMeshAgent::Move(const glm::vec3& offset) {
  engine::Transform& t = transform();
  const glm::vec3 to = t.position() + offset;
  if (CityWalkGrid* g = grid.Get(); g && !g->Walkable(to)) return;
  t.SetPosition(to);
}

void NavMeshAgent::Update() {
  if (isStopped || !hasPath()) return;
  engine::Transform& t = transform();
  float step = speed * engine::Time::Current().deltaTime();
  glm::vec3 pos = t.position();
  // One frame may pass several points: with a step of 0.5 and a point 0.2 away, the remaining 0.3
  // goes towards the next one. The stopping distance applies to the last point alone.
  while (hasPath()) {
    if (next_ + 1 == path_.size() && glm::length(path_[next_] - pos) <= stoppingDistance) {
      ResetPath();
      break;
    }
    const glm::vec3 to = path_[next_];
    const float d = glm::length(to - pos);
    if (d > step) {
      pos += (to - pos) * (step / d);
      break;
    }
    pos = to;
    step -= d;
    ++next_;
  }
  t.SetPosition(pos);
}

}  // namespace world
