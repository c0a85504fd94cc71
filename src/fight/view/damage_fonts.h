// Floating fight texts and buff effects: what a floating number shows, the buff effects of one
// combatant (one effect per buff effect id, counted by applications), and the unused message
// reader of buff texts.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/object.h"

namespace fightview {

class ShowActor;

enum class AtkShowType : int {
  baseAtk = 0, baojiAtk = 1, gedang = 2, shanbi = 3, nodam = 4, nocontrol = 5, shield = 6, power = 7,
};

// Each floating text is destroyed this long after it is made (scaled time).
inline constexpr float kFloatingTextLife = 3.0f;

class BuffManager {
 public:
  BuffManager() = default;
  explicit BuffManager(ShowActor* sa);

  void addBuff(int buffid, ShowActor* sa, bool isblack);
  void subBuff(int buffid);
  void ClearBuff();
  void CheckMeshAnim(int effectid);

  engine::Handle<ShowActor> showActor;
  std::vector<int> buffIDList;
  std::map<int, std::vector<engine::Handle<engine::GameObject>>> objDicList;
};

// A record nothing creates or reads.
struct buffInstance {
  int buffID = 0;
  engine::GameObject* buffObj = nullptr;
};

// Reads length-prefixed UTF-8 messages from the front of its buffer. Nothing places or calls it.
class ShowBuffManager : public engine::Cloneable<ShowBuffManager> {
 public:
  void Describe(engine::Fields& f) { f.Name("ShowBuffManager"); }
  // Takes every complete message off the front; returns how many were taken.
  int ReadMessage();
  void SetBuff(const glm::vec3& pos, float time);
  void SetLastBuff(const glm::vec3& pos);
  void DeleteLastBuff();

  int startindex = 0;
  std::array<uint8_t, 1024> data{};
};

}  // namespace fightview
