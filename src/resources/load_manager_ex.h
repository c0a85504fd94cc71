// The phased loader: named loads (a kind and a name) in ordered phases, polled once a frame by
// the game state that owns it for completion and progress. Every kind is a small entry whose
// routine calls the right cache or service and then counts itself finished, whatever the outcome.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/state_loader.h"
#include "engine/routine.h"

namespace resources {

// The load kinds are the game states' own, so a state's loads pass through unchanged.
using LoadType = core::LoadType;

class LoadManagerEx {
 public:
  struct LoadCount {
    int32_t count = 0;
  };

  class LoadInfo {
   public:
    LoadInfo(std::string name, std::shared_ptr<LoadCount> count)
        : name(std::move(name)), count(std::move(count)) {}
    virtual ~LoadInfo() = default;
    // A new routine for the entry; it ends by counting the entry once.
    virtual engine::Routine OnLoad() = 0;
    std::string name;
    std::shared_ptr<LoadCount> count;
  };

  class LoadList {
   public:
    LoadList(int idx, std::shared_ptr<LoadCount> count) : loadcount(std::move(count)), index(idx) {}
    // Makes and appends the entry of that kind (none for OTHER or an unknown kind).
    void Add(LoadType type, const std::string& name);
    void Loading();
    bool IsComplete(int prev) const;
    void Clear() { loadList.clear(); }

    std::vector<std::shared_ptr<LoadInfo>> loadList;
    std::shared_ptr<LoadCount> loadcount;
    int index;
  };

  LoadManagerEx();
  // Registers the key "<kind>:<name>" and appends its entry to phase `index`; a key already
  // registered changes nothing. A kind without an entry (OTHER, unknown) is refused, so the
  // loader can still complete.
  void Add(LoadType type, const std::string& name, int index);
  void Loading();
  // True once every key has finished; also starts the next phase when the current one is done.
  bool IsComplete();
  float Progress() const;
  void Clear();

  std::set<std::string> nameList;
  std::vector<LoadList> loadList;
  std::shared_ptr<LoadCount> count;
  int32_t currentIndex = 0;

  // Phases are bounded: a phase number comes from the callers' code, never from data.
  static constexpr int kMaxPhases = 64;
};

}  // namespace resources
