// The renderers of a model as data. A headless run draws nothing: what a renderer would carry
// (sorting order, materials, particle emission) is what the game sets and reads.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/object.h"

namespace engine {

class Renderer : public Cloneable<Renderer> {
 public:
  std::string TypeName() const override { return "Renderer"; }
  int sortingOrder = 0;
  // A copy of a model shares its template's materials until it puts its own copy in.
  std::vector<std::shared_ptr<Material>> materials;
};
class MeshRenderer : public Cloneable<MeshRenderer, Renderer> {
 public:
  std::string TypeName() const override { return "MeshRenderer"; }
};
class SkinnedMeshRenderer : public Cloneable<SkinnedMeshRenderer, Renderer> {
 public:
  std::string TypeName() const override { return "SkinnedMeshRenderer"; }
};
// A particle system with its renderer folded in.
class ParticleSystem : public Cloneable<ParticleSystem, Renderer> {
 public:
  std::string TypeName() const override { return "ParticleSystem"; }
  bool emission = true;
};
class LODGroup : public Cloneable<LODGroup> {
 public:
  std::string TypeName() const override { return "LODGroup"; }
};

}  // namespace engine
