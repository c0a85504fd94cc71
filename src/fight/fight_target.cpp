// Target choice. The order of a target list is the order effects apply and positions are
// recorded in; random kinds draw from the fight's generator. Both are shared with the server.
#include <algorithm>
#include <array>

#include "fight/fight_manager.h"

namespace fight {

namespace {

int ByPosition(const FightRole& a, const FightRole& b) { return a.position - b.position; }
int HighFirst(int64_t a, int64_t b) { return a < b ? 1 : -1; }

int CompareHighAtk(FightRole& a, FightRole& b) {
  const int64_t ka = a.GetFinalValue(FightValue::ATTACK), kb = b.GetFinalValue(FightValue::ATTACK);
  return ka == kb ? ByPosition(a, b) : HighFirst(ka, kb);
}

// The kinds ordered by a plain field, and whether the high values come first.
bool OrderedByField(AtkTargetType kind, bool& high) {
  switch (kind) {
    case AtkTargetType::LIFE_HIGH:
    case AtkTargetType::RAGE_HIGH:
    case AtkTargetType::LIFE_HIGHPER: high = true; return true;
    case AtkTargetType::LIFE_LOW:
    case AtkTargetType::RAGE_LOW:
    case AtkTargetType::LIFE_LOWPER: high = false; return true;
    default: return false;
  }
}

}  // namespace

bool FightManager::IsTargetCanChoose(const FightRole& atkRole, const FightRole* target) const {
  return target && target->isCanChoose(&atkRole);
}

RoleList FightManager::FindTargetByKind(FightRole& atkRole, FightTeam* Target, int32_t type, int32_t targetParam) {
  TargetList found;
  FindTargets(atkRole, Target, type, targetParam, found);
  RoleList out;
  out.reserve(found.size());
  for (FightRole* r : found) out.push_back(r->shared_from_this());
  return out;
}

void FightManager::ChooseTargets(FightRole& atkRole, const FightTeam& Target, int32_t type, int32_t targetParam,
                                 TargetList& out) {
  // Every slot asked below is one of the six (the rows' and anchors' arithmetic stays inside).
  const std::array<RolePtr, 6>& team = Target.team;
  auto choosable = [&](int32_t slot) -> FightRole* {
    FightRole* r = team[size_t(slot)].get();
    return r && r->isCanChoose(&atkRole) ? r : nullptr;
  };
  auto add = [&](int32_t slot) {
    if (FightRole* r = choosable(slot)) out.push_back(r);
  };
  // The first choosable of slot `first` and then the other slots of its row, ascending.
  auto firstOfRow = [&](int32_t first, int32_t rowStart) -> FightRole* {
    if (FightRole* r = choosable(first)) return r;
    for (int32_t s = rowStart; s < rowStart + 3; ++s) {
      if (s == first) continue;
      if (FightRole* r = choosable(s)) return r;
    }
    return nullptr;
  };
  // The chooser's column; only the row kinds ask it.
  auto column = [&] { return ((atkRole.position % 3) + 3) % 3; };
  const auto kind = static_cast<AtkTargetType>(type);
  switch (kind) {
    case AtkTargetType::ALL:
      for (int32_t s = 0; s < 6; ++s) add(s);
      break;
    case AtkTargetType::SINGLE:
    case AtkTargetType::SINGLEBACK: {
      const int32_t c = column();
      const bool front = kind == AtkTargetType::SINGLE;
      FightRole* r = firstOfRow(front ? c : c + 3, front ? 0 : 3);
      if (!r) r = firstOfRow(front ? c + 3 : c, front ? 3 : 0);
      if (r) out.push_back(r);
      break;
    }
    case AtkTargetType::LINE:
    case AtkTargetType::LINEBACK: {
      const int32_t first = kind == AtkTargetType::LINE ? 0 : 3;
      for (int32_t s = first; s < first + 3; ++s) add(s);
      if (out.empty()) {
        for (int32_t s = 3 - first; s < 6 - first; ++s) add(s);
      }
      break;
    }
    case AtkTargetType::ROW: {
      const int32_t c = column();
      int32_t front = -1;
      if (choosable(c)) {
        front = c;
      } else {
        for (int32_t s = 0; s < 3 && front < 0; ++s) {
          if (s != c && choosable(s)) front = s;
        }
      }
      if (front >= 0) {
        add(front);
        add(front + 3);
      } else if (FightRole* r = firstOfRow(c + 3, 3)) {
        out.push_back(r);
      }
      break;
    }
    case AtkTargetType::TARGET_CROSSBORDER:
    case AtkTargetType::TARGET_LINEBORDER:
    case AtkTargetType::TARGET_ROW:
    case AtkTargetType::ATKROLE:
    case AtkTargetType::TARGET: {
      // The share ends here; the anchor is a slot of a team, which outlives the step.
      FightRole* anchor = atkRole.atkRole.lock().get();
      if (!anchor || !anchor->isCanChoose(&atkRole)) break;
      out.push_back(anchor);
      if (kind == AtkTargetType::ATKROLE || kind == AtkTargetType::TARGET) break;
      const int32_t p = ((anchor->position % 6) + 6) % 6;
      if (kind != AtkTargetType::TARGET_ROW) {
        const int32_t col = p % 3;
        if (col == 1 || col == 2) add(p - 1);
        if (col == 0 || col == 1) add(p + 1);
      }
      if (kind != AtkTargetType::TARGET_LINEBORDER) add(p <= 2 ? p + 3 : p - 3);
      break;
    }
    case AtkTargetType::RANDOM: {
      TargetList candidates;
      for (int32_t s = 0; s < 6; ++s) {
        if (FightRole* r = choosable(s)) candidates.push_back(r);
      }
      if (targetParam >= int32_t(candidates.size())) {
        out = candidates;
        return;
      }
      if (targetParam < 1) break;
      for (int32_t n = 0; n < targetParam; ++n) {
        const int32_t i = random.NextInt(int32_t(candidates.size()));
        if (i < 0 || size_t(i) >= candidates.size()) break;
        out.push_back(candidates[size_t(i)]);
        // The last draw leaves the rest unread.
        if (n + 1 < targetParam) candidates.erase_at(size_t(i));
      }
      break;
    }
    case AtkTargetType::ATK_HIGH: {
      for (int32_t s = 0; s < 6; ++s) add(s);
      // Attack reads trigger buffs, which may write records: the library sort's sequence of
      // reads is kept.
      std::stable_sort(out.begin(), out.end(), [](FightRole* a, FightRole* b) { return CompareHighAtk(*a, *b) < 0; });
      if (targetParam >= int32_t(out.size())) return;
      if (targetParam < 1) {
        out.clear();
        break;
      }
      out.resize_down(size_t(targetParam));
      return;
    }
    default: {
      bool high = false;
      if (!OrderedByField(kind, high)) break;
      // These kinds order by a plain field (HP, rage, HP share): each key is read once, not
      // at every comparison (the share is a division), and nothing is read when none is kept.
      struct Keyed {
        int64_t key;
        int32_t position;
        FightRole* role;
      };
      Keyed items[6];
      size_t n = 0;
      for (int32_t s = 0; s < 6; ++s) {
        FightRole* r = choosable(s);
        if (!r) continue;
        if (kind == AtkTargetType::RAGE_LOW && r->position == atkRole.position) continue;
        items[n++].role = r;
      }
      if (targetParam < 1 && targetParam < int32_t(n)) break;
      for (size_t i = 0; i < n; ++i) {
        FightRole& r = *items[i].role;
        items[i].position = r.position;
        switch (kind) {
          case AtkTargetType::LIFE_HIGH:
          case AtkTargetType::LIFE_LOW: items[i].key = r.curHP; break;
          case AtkTargetType::RAGE_HIGH:
          case AtkTargetType::RAGE_LOW: items[i].key = r.rage; break;
          default: items[i].key = r.HpRate(); break;
        }
      }
      // The comparators' order: by key (high or low first), ties by position.
      auto before = [high](const Keyed& a, const Keyed& b) {
        if (a.key == b.key) return a.position - b.position < 0;
        return high ? a.key > b.key : a.key < b.key;
      };
      for (size_t i = 1; i < n; ++i) {
        for (size_t k = i; k > 0 && before(items[k], items[k - 1]); --k) std::swap(items[k], items[k - 1]);
      }
      const size_t kept = targetParam >= int32_t(n) ? n : size_t(targetParam);
      for (size_t i = 0; i < kept; ++i) out.push_back(items[i].role);
      return;
    }
  }
}

RolePtr FightManager::GetRandRole(const FightRole& atkRole) {
  TargetList candidates;
  for (const FightTeam* side : {attackers.get(), defenders.get()}) {
    for (const RolePtr& r : side->team) {
      if (r && r.get() != &atkRole && r->isCanChoose(&atkRole)) candidates.push_back(r.get());
    }
  }
  if (candidates.empty()) return nullptr;
  const int32_t i = random.NextInt(int32_t(candidates.size()));
  return i >= 0 && size_t(i) < candidates.size() ? candidates[size_t(i)]->shared_from_this() : nullptr;
}

RolePtr FightManager::GetRole(const FightRole& atkRole, int32_t position) const {
  for (const FightTeam* side : {attackers.get(), defenders.get()}) {
    for (const RolePtr& r : side->team) {
      if (r && r->position == position && r->isCanChoose(&atkRole)) return r;
    }
  }
  return nullptr;
}

}  // namespace fight
