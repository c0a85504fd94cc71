// Renderers as data: what a mesh, skinned mesh, line or trail renderer carries for the game to set
// and read (materials, widths, positions, trail time, sorting order). A headless run draws none
// of it. Templates give the material ("name" or "name:shader"), the sorting order and the widths.
#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/object.h"
#include "engine/template_values.h"
#include "engine/widget_slots.h"

namespace engine {

class Renderer : public Cloneable<Renderer> {
 public:
  void Describe(Fields& f) {
    f.Name("Renderer");
    MaterialField(f, "material", sharedMaterial);
    f.Field("sortingOrder", sortingOrder);
  }
  bool rendererEnabled = true;
  int sortingOrder = 0;
  // The template's material, shared by every copy until one is given its own.
  std::shared_ptr<Material> sharedMaterial;
  // The renderer's own copy, made from the shared material on first use (nullptr without one).
  std::shared_ptr<Material> material();
  // Installs a material as the renderer's own (no copy is made of it).
  void SetMaterial(std::shared_ptr<Material> m) { sharedMaterial = ownCopy_ = std::move(m); }

 private:
  std::shared_ptr<Material> ownCopy_;
};

class MeshRenderer : public Cloneable<MeshRenderer, Renderer> {
 public:
  void Describe(Fields& f) { f.Name("MeshRenderer"); }
};

class SkinnedMeshRenderer : public Cloneable<SkinnedMeshRenderer, Renderer>, public ISkinnedMeshSlot {
 public:
  void Describe(Fields& f) { f.Name("SkinnedMeshRenderer"); }
  std::vector<std::shared_ptr<Material>> sharedMaterials() const override {
    return sharedMaterial ? std::vector<std::shared_ptr<Material>>{sharedMaterial}
                          : std::vector<std::shared_ptr<Material>>{};
  }
};

// A polyline through its positions, its width running from startWidth to endWidth.
class LineRenderer : public Cloneable<LineRenderer, Renderer> {
 public:
  void Describe(Fields& f) {
    f.Name("LineRenderer");
    f.Field("startWidth", startWidth);
    f.Field("endWidth", endWidth);
    f.Field("widthMultiplier", widthMultiplier);
    if (f.reading()) {
      int count = positionCount();
      f.Field("positionCount", count);
      SetPositionCount(count);
    }
  }
  int positionCount() const { return static_cast<int>(positions.size()); }
  // Grows with zero points or drops the tail.
  void SetPositionCount(int count);
  // An index outside the positions is refused with an error line.
  void SetPosition(int index, const glm::vec3& p);
  glm::vec3 GetPosition(int index) const;
  void SetWidth(float start, float end) { startWidth = start, endWidth = end; }

  std::vector<glm::vec3> positions;
  float startWidth = 1;
  float endWidth = 1;
  float widthMultiplier = 1;
  bool useWorldSpace = true;
};

// A ribbon behind a moving object: each frame's position is kept for `time` seconds of scaled
// time, oldest first.
class TrailRenderer : public Cloneable<TrailRenderer, Renderer> {
 public:
  void Describe(Fields& f) {
    f.Name("TrailRenderer");
    f.Field("time", time);
    f.Field("startWidth", startWidth);
    f.Field("endWidth", endWidth);
    f.Field("widthMultiplier", widthMultiplier);
  }
  void LateUpdate() override;
  void Clear() { points_.clear(); }
  int positionCount() const { return static_cast<int>(points_.size()); }
  glm::vec3 GetPosition(int index) const;

  float time = 5;
  float startWidth = 1;
  float endWidth = 1;
  float widthMultiplier = 1;
  bool emitting = true;

 private:
  struct Point {
    glm::vec3 position;
    double born;
  };
  std::vector<Point> points_;
};

// A particle system with its renderer folded in.
class ParticleSystem : public Cloneable<ParticleSystem, Renderer> {
 public:
  void Describe(Fields& f) {
    f.Name("ParticleSystem");
    f.Field("startSizeMultiplier", startSizeMultiplier);
  }
  bool emission = true;
  // Headless playback: whether it emits, and how often it was (re)started.
  void Play() { isPlaying = true, ++playCount; }
  void Stop() { isPlaying = false; }
  bool isPlaying = false;
  int playCount = 0;
  // The start-size multiplier of the system's main settings.
  float startSizeMultiplier = 1;
};

class LODGroup : public Cloneable<LODGroup> {
 public:
  void Describe(Fields& f) { f.Name("LODGroup"); }
};

}  // namespace engine
