// What the material scripts share: the renderer a script writes, its material by the three ways
// of taking one (the renderer's own copy, a new copy, the shared material), the atlas grid cell
// choice, and the one reading of the engine's random source.
#pragma once

#include <glm/glm.hpp>

#include <memory>
#include <string>

#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/renderers.h"

namespace effects {

using MaterialPtr = std::shared_ptr<engine::Material>;

// The renderer's own copy (made on first access), nullptr without renderer or material.
inline MaterialPtr OwnCopy(engine::Renderer* r) { return r ? r->material() : nullptr; }

// The first mesh renderer on the object or below it (inactive ones too).
inline engine::MeshRenderer* MeshInTree(const engine::Component& c) {
  return c.GetComponentInChildren<engine::MeshRenderer>(true);
}

// The object's own mesh renderer, or else its particle system's renderer.
inline engine::Renderer* MeshElseParticle(const engine::Component& c) {
  if (auto* m = c.GetComponent<engine::MeshRenderer>()) return m;
  return c.GetComponent<engine::ParticleSystem>();
}

// Property names the scripts write without a template naming them.
inline const std::string kMainTex = "_MainTex";
inline const std::string kTintColor = "_TintColor";

inline engine::Random& Rng() { return engine::Engine::Current().random(); }

// 1 / count for a grid count, a count below 1 taken as 1 (no division by zero).
inline float CellSize(int count) { return 1.0f / static_cast<float>(count < 1 ? 1 : count); }

// Writes an offset, then a tiling, of one texture property.
inline void WriteOffsetTiling(engine::Material& m, const std::string& name, glm::vec2 offset,
                              glm::vec2 tiling) {
  m.SetTextureOffset(name, offset);
  m.SetTextureScale(name, tiling);
}

// The grid cell choice of a U × V texture grid: the tiling is one cell; the column and row are
// drawn from 1 to the count − 1 (1 for a single column or row), and an offset of exactly 1 wraps
// to 0, so the first column or row is chosen only in a one-column or one-row grid.
struct GridCell {
  glm::vec2 tiling;
  glm::vec2 cell;  // the drawn column and row numbers
  float uMove, vMove;
};
GridCell ChooseGridCell(int uSum, int vSum);

}  // namespace effects
