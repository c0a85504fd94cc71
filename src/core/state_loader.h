// What the game states need of the phased loader: queue loads by kind and name in phases, start,
// poll for completion, read the finished fraction, forget everything. The resource layer's phased
// loader implements it and installs its factory with SetStateLoaderFactory.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace core {

enum class LoadType : int32_t {
  TABLE = 0,
  GUI = 1,
  PREFAB = 2,
  ATLAS = 3,
  TEXTURE = 4,
  IMAGE = 5,
  SCENE = 6,
  MODEL = 7,
  ROLE = 8,
  EFFECT = 9,
  MAPPREFAB = 10,
  OTHER = 11,
  MAINCITY = 12,
  Music = 13,
  Movie = 14,
  InitUI = 15,
  InitPre = 16,
  Animation = 17,
};

class StateLoader {
 public:
  virtual ~StateLoader() = default;
  // A (type, name) pair already held changes nothing.
  virtual void Add(LoadType type, const std::string& name, int32_t index) = 0;
  // Starts phase 0.
  virtual void Loading() = 0;
  // Polled; also starts the next phase when the current one is done.
  virtual bool IsComplete() = 0;
  virtual float Progress() const = 0;
  virtual void Clear() = 0;
};

using StateLoaderFactory = std::function<std::shared_ptr<StateLoader>()>;
void SetStateLoaderFactory(StateLoaderFactory factory);
// A new loader from the installed factory; nothing (logged once) when none is installed.
std::shared_ptr<StateLoader> NewStateLoader();

}  // namespace core
