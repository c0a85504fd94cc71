// Walking in the city: the ground's walkable cells and the agents that walk them.
//
// The ground is a grid over one box of the XZ plane; a cell is blocked when a wall collider (layer
// MAINCITY) stands over its centre, found by a ray cast down from above the ground. A path is an
// 8-way A* search through free cells that never cuts a blocked corner; its points are the cell
// centres where the direction changes, ending at the goal itself. The search reuses its buffers,
// so a path costs no allocation once the first ones have grown.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/object.h"

namespace world {

class CityWalkGrid : public engine::Cloneable<CityWalkGrid> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("CityWalkGrid").Field("origin", origin).Field("size", size).Field("cellSize", cellSize);
  }
  glm::vec3 origin{0.0f};  // the ground's lowest corner (x, height, z)
  glm::vec2 size{40.0f, 40.0f};  // extent along x and z
  float cellSize = 1.0f;

  // Reads the walls now in the scene; done on first use, again whenever called.
  void Bake();
  bool Walkable(const glm::vec3& world);
  // The points from `from` to `to`; false (and `out` empty) when `to` lies off the ground, on a
  // wall or out of reach.
  bool FindPath(const glm::vec3& from, const glm::vec3& to, std::vector<glm::vec3>& out);

 private:
  bool Cell(const glm::vec3& world, int& cx, int& cz) const;
  glm::vec3 Centre(int cx, int cz) const;
  bool Free(int cx, int cz) const;
  int cols_ = 0, rows_ = 0;
  bool baked_ = false;
  std::vector<uint8_t> blocked_;
  // Search buffers, kept between searches.
  std::vector<float> cost_;
  std::vector<int32_t> from_;
  std::vector<uint32_t> stamp_;
  std::vector<std::pair<float, int32_t>> open_;
  std::vector<int32_t> cells_;
  uint32_t search_ = 0;
};

// A walking agent with straight-line steering along its path: each frame it moves towards the
// path's next point at `speed` and stops once within `stoppingDistance` of the last. Without a
// grid the path is the destination alone. It never turns its object: the callers turn models.
class NavMeshAgent : public engine::Cloneable<NavMeshAgent> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("NavMeshAgent").Field("speed", speed).Field("stoppingDistance", stoppingDistance);
    f.Handles(grid);
  }
  float speed = 3.5f;
  float stoppingDistance = 0.0f;
  bool isStopped = false;
  engine::Handle<CityWalkGrid> grid;

  // Plans a path there and walks it; false (no path kept) when the grid has none. The same
  // destination again keeps the path being walked.
  bool SetDestination(const glm::vec3& target);
  glm::vec3 destination() const { return destination_; }
  bool hasPath() const { return next_ < path_.size(); }
  void ResetPath();
  void Stop() { isStopped = true; }
  // The point being steered to: the path's next one, or the agent's own position.
  glm::vec3 steeringTarget() const;
  float remainingDistance() const;
  // A step without path finding; a step onto a blocked cell is refused.
  void Move(const glm::vec3& offset);

  void Update() override;

 private:
  std::vector<glm::vec3> path_;
  size_t next_ = 0;
  glm::vec3 destination_{0.0f};
};

}  // namespace world
