// Target choice. The order of a target list is the order effects apply and positions are
// recorded in; random kinds draw from the fight's generator. Both are shared with the server.
#include <algorithm>

#include "fight/fight_manager.h"

namespace fight {

namespace {

using Cmp = int (*)(FightRole&, FightRole&);

int ByPosition(const FightRole& a, const FightRole& b) { return a.position - b.position; }
int HighFirst(int64_t a, int64_t b) { return a < b ? 1 : -1; }
int LowFirst(int64_t a, int64_t b) { return a < b ? -1 : 1; }

int CompareHighAtk(FightRole& a, FightRole& b) {
  const int64_t ka = a.GetFinalValue(FightValue::ATTACK), kb = b.GetFinalValue(FightValue::ATTACK);
  return ka == kb ? ByPosition(a, b) : HighFirst(ka, kb);
}
int CompareHighLife(FightRole& a, FightRole& b) {
  return a.curHP == b.curHP ? ByPosition(a, b) : HighFirst(a.curHP, b.curHP);
}
int CompareLowLife(FightRole& a, FightRole& b) {
  return a.curHP == b.curHP ? ByPosition(a, b) : LowFirst(a.curHP, b.curHP);
}
int CompareHighPerLife(FightRole& a, FightRole& b) {
  const int64_t ka = a.HpRate(), kb = b.HpRate();
  return ka == kb ? ByPosition(a, b) : HighFirst(ka, kb);
}
int CompareLowPerLife(FightRole& a, FightRole& b) {
  const int64_t ka = a.HpRate(), kb = b.HpRate();
  return ka == kb ? ByPosition(a, b) : LowFirst(ka, kb);
}
int CompareHighRage(FightRole& a, FightRole& b) {
  return a.rage == b.rage ? ByPosition(a, b) : HighFirst(a.rage, b.rage);
}
int CompareLowRage(FightRole& a, FightRole& b) {
  return a.rage == b.rage ? ByPosition(a, b) : LowFirst(a.rage, b.rage);
}

Cmp ComparatorOf(AtkTargetType kind) {
  switch (kind) {
    case AtkTargetType::ATK_HIGH: return &CompareHighAtk;
    case AtkTargetType::LIFE_HIGH: return &CompareHighLife;
    case AtkTargetType::LIFE_LOW: return &CompareLowLife;
    case AtkTargetType::RAGE_HIGH: return &CompareHighRage;
    case AtkTargetType::RAGE_LOW: return &CompareLowRage;
    case AtkTargetType::LIFE_HIGHPER: return &CompareHighPerLife;
    case AtkTargetType::LIFE_LOWPER: return &CompareLowPerLife;
    default: return nullptr;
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

void FightManager::FindTargets(FightRole& atkRole, FightTeam* Target, int32_t type, int32_t targetParam,
                               TargetList& out) {
  out.clear();
  if (!Target) return;
  const FightTeam& team = *Target;
  auto choosable = [&](int32_t slot) -> FightRole* {
    FightRole* r = team.GetRole(slot).get();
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
  const int32_t c = ((atkRole.position % 3) + 3) % 3;
  const auto kind = static_cast<AtkTargetType>(type);
  switch (kind) {
    case AtkTargetType::SELF:
      out.push_back(&atkRole);
      break;
    case AtkTargetType::ALL:
      for (int32_t s = 0; s < 6; ++s) add(s);
      break;
    case AtkTargetType::SINGLE:
    case AtkTargetType::SINGLEBACK: {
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
        candidates.erase_at(size_t(i));
      }
      break;
    }
    default: {
      Cmp cmp = ComparatorOf(kind);
      if (!cmp) break;
      for (int32_t s = 0; s < 6; ++s) {
        FightRole* r = choosable(s);
        if (!r) continue;
        if (kind == AtkTargetType::RAGE_LOW && r->position == atkRole.position) continue;
        out.push_back(r);
      }
      // Every comparator is a strict total order (ties go by position), so any sort gives the
      // one order. Attack reads trigger buffs, which may write records: that comparator keeps
      // the library sort's sequence of reads; the others read plain fields and sort in place.
      if (kind == AtkTargetType::ATK_HIGH) {
        std::stable_sort(out.begin(), out.end(), [cmp](FightRole* a, FightRole* b) { return cmp(*a, *b) < 0; });
      } else {
        FightRole** items = out.begin();
        for (size_t i = 1; i < out.size(); ++i) {
          for (size_t k = i; k > 0 && cmp(*items[k], *items[k - 1]) < 0; --k) std::swap(items[k], items[k - 1]);
        }
      }
      if (targetParam >= int32_t(out.size())) return;
      if (targetParam < 1) {
        out.clear();
        break;
      }
      out.resize_down(size_t(targetParam));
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
