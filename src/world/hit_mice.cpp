/*
 * Plays the mole game with coroutines and a list of the moles that are up. StartGame places the
 * first moles and starts two timers: one raises the number of moles allowed, the other ends the
 * game. A placed mole gets its own stay timer; when that runs out the mole leaves the list and a
 * delayed refill may place another. A confirmed tap swings the hammer first, then looks the hole
 * up in the same list and reports what was hit. Awake must fill the object lists before Start
 * hides their objects, and StopAllCoroutines halts timers, departures and refills together.
 */
#include "world/hit_mice.h"

#include <string>

#include "config/csv_table.h"
#include "config/rows/manor_tables.h"
#include "core/current_game.h"
#include "data/activity_info.h"
#include "data/game_data.h"
#include "engine/random.h"
#include "net/senders/message_send.h"
#include "toolkit/tween.h"
#include "toolkit/widgets.h"
#include "ui/controls/touch_buttons.h"
#include "world/special_ui_state_models.h"

namespace world {
namespace {

constexpr float kGameSeconds = 30;
constexpr int kMaxUp = 5;

// The bomb is tested first because its kind, 6, would also pass the test for kinds above 2. Kinds
// 1 and 2 give "normal_", 3 gives "mooncake_", 6 gives "boom_".
std::string PrefixOf(int32_t kind) {
  if (kind == HitMice::kBomb) return "boom_";
  return kind > 2 ? "mooncake_" : "normal_";
}

// A position outside the list gives nullptr, which the callers treat as nothing to show, so a bad
// position from the script cannot index past the end.
engine::GameObject* At(const std::vector<engine::Handle<engine::GameObject>>& list, int32_t pos) {
  return pos >= 0 && size_t(pos) < list.size() ? list[size_t(pos)].Get() : nullptr;
}

void Show(engine::GameObject* g, bool on) {
  if (g) g->SetActive(on);
}

// The sprite animation of an object, restarted with a prefix and played.
void Replay(engine::GameObject* g, const std::string& prefix) {
  auto* anim = g ? g->GetComponent<toolkit::SpriteAnimation>() : nullptr;
  if (anim == nullptr) return;
  anim->SetNamePrefix(prefix);
  anim->ResetToBeginning();
  anim->Play();
}

}  // namespace

HitMice::HitMice() : MiceTypeCount(config::CSVTable<int, DataTables::ConfigActivityMole>::Instance().getDataCount()) {}

// The mole is the first child of its hole; a hole without children counts as having no mole.
engine::GameObject* HitMice::Mole(int32_t pos) const {
  engine::GameObject* hole = At(micePos, pos);
  if (hole == nullptr || hole->transform().childCount() == 0) return nullptr;
  return &hole->transform().GetChild(0)->gameObject();
}

void HitMice::Awake() {
  engine::GameObject& self = gameObject();
  ResolvePaths(self, micePaths, micePos);
  ResolvePaths(self, hammerPaths, hammerPos);
  ResolvePaths(self, hitfxPaths, hitfxPos);
  ResolvePaths(self, boomfxPaths, boomfxPos);
  ResolvePaths(self, retreatPaths, micePos1);
}

void HitMice::Start() {
  // Taps go to the window's object, two levels above this one.
  engine::Transform* up = transform().parent();
  engine::Transform* window = up ? up->parent() : nullptr;
  // The colliders are kept so that CancelOnclickEnable can turn off tapping on the holes later.
  mob.clear();
  for (int i = 0; i < kHoles; ++i) {
    engine::GameObject* hole = At(micePos, i);
    if (hole == nullptr) continue;
    mob.emplace_back(hole->GetComponent<toolkit::BoxCollider>());
    Show(Mole(i), false);
    Show(At(hammerPos, i), false);
    Show(At(hitfxPos, i), false);
    Show(At(boomfxPos, i), false);
    if (auto* button = hole->GetComponent<ui::MobUIClickButton>(); button && window)
      button->sendMessageObj = engine::Handle<engine::GameObject>(&window->gameObject());
  }
  // Both ids go into the requests to the server; without a matching activity they keep their
  // default of 0.
  if (const auto game = core::CurrentGame()) {
    auto& all = game->activityinfo->allActivityInfodic;
    if (auto it = all.find(game->IsHitMiceID); it != all.end() && it->second) {
      aid = it->second->aid;
      plan = it->second->plan;
    }
  }
}

void HitMice::StartGame() {
  Innit();
  StartCoroutine(AllTimeCount());
  StartCoroutine(TimeCountPlus());
}

// Stops the round locally and sends nothing, unlike the timer and the bomb, which also call
// SendEnd.
void HitMice::StopGame() { StopAllCoroutines(); }

// The same request reports hits: the end goes out as operation 3 with kind 0, a hit as operation 2
// with the mole's kind.
void HitMice::SendEnd() { net::MessageSend::Instance().SendPBMoleActivityOperationRequest(aid, plan, roundID, 3, 0); }

engine::Routine HitMice::AllTimeCount() {
  co_await engine::WaitForSeconds{kGameSeconds};
  // This also stops the stay timers and refills, so no new mole appears after the end. No co_await
  // follows, so the report goes out in the same step.
  StopAllCoroutines();
  SendEnd();
}

engine::Routine HitMice::TimeCountPlus() {
  // The waits add up, so from a count of 1 the limit becomes 2 after 1 s, 3 after 5 s, 4 after 10
  // s and 5 after 16 s; the step at 26 s is held at kMaxUp. No mole is placed here: the next
  // Refill makes use of the higher limit.
  for (float wait : {1.0f, 4.0f, 5.0f, 6.0f, 10.0f}) {
    co_await engine::WaitForSeconds{wait};
    count = std::min(count + 1, kMaxUp);
  }
}

void HitMice::Innit(int depth) {
  if (MiceTypeCount < 1 || micePos.empty()) return;
  // The bound is read again after each push, so it falls while i rises. With count 1 and an empty
  // list one mole is placed; with count 5 and an empty list the pass places three (0 < 5, 1 < 4, 2
  // < 3, then 3 < 2 fails).
  for (int i = 0; i < count - int(miceList.size()); ++i) {
    engine::Random& random = engine::Random::Current();
    const int32_t hole = random.Range(0, kHoles);
    const int32_t kind = random.Range(1, MiceTypeCount + 1);
    engine::GameObject* mole = Mole(hole);
    if (mole == nullptr) continue;
    if (mole->activeSelf()) {
      // A taken hole: a whole pass in its place. At most 5 of 12 holes are ever up, so a free one
      // comes soon; the depth bound only guards a broken template.
      if (depth < 64) Innit(depth + 1);
      continue;
    }
    mole->SetActive(true);
    const std::string prefix = PrefixOf(kind);
    auto* anim = mole->GetComponent<toolkit::SpriteAnimation>();
    if (anim) anim->Pause();
    // The retreat animation gets its kind's prefix now, while paused, because DesAndSetFalse just
    // shows and plays it without looking at the kind.
    if (engine::GameObject* retreat = At(micePos1, hole)) {
      if (auto* back = retreat->GetComponent<toolkit::SpriteAnimation>()) {
        back->Upend = false;
        back->Pause();
        back->SetNamePrefix(prefix);
      }
      if (auto* sprite = retreat->GetComponent<toolkit::Sprite>()) {
        sprite->SetSpriteName(prefix + "5");
        sprite->MakePixelPerfect();
      }
    }
    if (anim) {
      anim->SetNamePrefix(prefix);
      anim->ResetToBeginning();
      anim->Play();
    }
    miceList.push_back({hole, kind});
    auto row = config::RowById<DataTables::ConfigActivityMole>(kind);
    // The table's time is in milliseconds and one second is added: 500 gives 1.5 s, and a missing
    // row gives 1 s.
    const float stay = (float(row ? row->times : 0) + 1000.0f) / 1000.0f;
    StartCoroutine(MiceTime(stay, hole));
  }
}

engine::Routine HitMice::MiceTime(float seconds, int32_t pos) {
  co_await engine::WaitForSeconds{seconds};
  DesAndSetFalse(pos);
}

void HitMice::DesAndSetFalse(int32_t pos) {
  engine::GameObject* mole = Mole(pos);
  // A mole that is already down is left alone, so a repeated call neither replays the retreat nor
  // starts another refill.
  if (mole == nullptr || !mole->activeSelf()) return;
  if (engine::GameObject* retreat = At(micePos1, pos)) {
    retreat->SetActive(true);
    if (auto* back = retreat->GetComponent<toolkit::SpriteAnimation>()) {
      back->ResetToBeginning1();
      back->Play();
    }
  }
  StartCoroutine(Leave(pos));
  for (auto it = miceList.begin(); it != miceList.end(); ++it) {
    if (it->pos != pos) continue;
    miceList.erase(it);
    break;
  }
  if (int(miceList.size()) < count) StartCoroutine(Refill(engine::Random::Current().Range(0.3f, 1.5f)));
}

engine::Routine HitMice::Leave(int32_t pos) {
  // The mole stays visible for a moment under the retreat animation, so the hole doesn't flash
  // empty between the two. Until it is hidden, Innit sees the hole as taken.
  co_await engine::WaitForSeconds{0.01f};
  Show(Mole(pos), false);
  co_await engine::WaitForSeconds{0.6f};
  Show(At(micePos1, pos), false);
}

engine::Routine HitMice::Refill(float seconds) {
  co_await engine::WaitForSeconds{seconds};
  Innit();
}

void HitMice::HaveHitMice(int32_t pos, int64_t round) {
  // Kept in the component because SendEnd reports the latest round, even when the timer ends the
  // game.
  roundID = round;
  engine::GameObject* hammer = At(hammerPos, pos);
  auto* swing = hammer ? hammer->GetComponent<toolkit::Tween>() : nullptr;
  // Without a hammer tween nothing would call onFinished, so the hit is handled at once.
  if (swing == nullptr) {
    HitMiceCtr(pos, round);
    return;
  }
  hammer->SetActive(true);
  engine::Handle<HitMice> self(this);
  engine::Handle<engine::GameObject> hammerHandle(hammer);
  // The swing may outlast the game or the hammer, so the callback holds handles and checks them.
  // The mole may also go down during the swing; then the tap hits nothing.
  swing->onFinished = [self, hammerHandle, pos, round] {
    Show(hammerHandle.Get(), false);
    HitMice* game = self.Get();
    if (game == nullptr) return;
    if (engine::GameObject* mole = game->Mole(pos); mole && mole->activeSelf()) game->HitMiceCtr(pos, round);
  };
  swing->ResetToBeginning();
  swing->PlayForward();
}

void HitMice::HitMiceCtr(int32_t pos, int64_t round) {
  roundID = round;
  if (engine::GameObject* fx = At(hitfxPos, pos)) {
    fx->SetActive(true);
    Replay(fx, "hit_");
    if (auto* fade = fx->GetComponent<toolkit::Tween>()) {
      engine::Handle<engine::GameObject> fxHandle(fx);
      fade->onFinished = [fxHandle] { Show(fxHandle.Get(), false); };
      fade->ResetToBeginning();
      fade->PlayForward();
    }
  }
  // The loop runs over a copy, so changes to miceList during the calls below could not invalidate
  // it.
  const std::vector<MiceInfo> up = miceList;
  for (const MiceInfo& m : up) {
    if (m.pos != pos) continue;
    // A bomb ends the game before the remaining seconds run out. With the routines stopped, the
    // moles that are up no longer leave by their timers.
    if (m.mid == kBomb) {
      engine::GameObject* boom = At(boomfxPos, pos);
      Show(boom, true);
      Replay(boom, "fx_");
      StopAllCoroutines();
      SendEnd();
    }
    net::MessageSend::Instance().SendPBMoleActivityOperationRequest(aid, plan, roundID, 2, m.mid);
    // The hit mole just changes its picture; its entry and its stay timer are left to take it
    // down.
    if (engine::GameObject* mole = Mole(pos))
      if (auto* sprite = mole->GetComponent<toolkit::Sprite>()) sprite->SetSpriteName("star_gray");
  }
}

void HitMice::CancelOnclickEnable() {
  for (const auto& c : mob)
    if (toolkit::BoxCollider* box = c.Get()) box->SetEnabled(false);
}

void HitMice::ResetGameObj(engine::GameObject* obj) { Show(obj, false); }

}  // namespace world
