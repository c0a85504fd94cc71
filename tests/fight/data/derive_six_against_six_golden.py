#!/usr/bin/env python3
"""Derives six_against_six_golden.expected from six_against_six_golden.txt and the line-up below.

A hand-written walk through the fight rules, limited to what this fixture uses: the 48-bit
generator and its bounded draw, the step order (actions, formation steps, round ends, waves),
the target kinds SELF, SINGLE, ALL, TARGET and LIFE_LOW, the skill checks and event chains, the
physical damage and heal formulas with blocks and counter-attacks, the use times that fire
passive skills, and the BURN and CHANGE_VALUE buffs. What the fixture does not contain is not
modelled. Independent of the C++ engine: it reads only the fixture's rows.

Run: python3 derive_six_against_six_golden.py > six_against_six_golden.expected
     python3 derive_six_against_six_golden.py --seed -13 > six_against_six_golden.seed_minus13.expected
--trace interleaves every draw with the events it decides.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SEED = int(sys.argv[sys.argv.index("--seed") + 1]) if "--seed" in sys.argv else 20261226
TRACE = "--trace" in sys.argv
FIGHT = None  # the fight being derived (death use times reach it from a combatant)

# Line-up of the test: position, HP, attack, physical defence, rage at the wave start,
# normal attack, rage skill, critical value.
HEROES = [
    (0, 300, 150, 20, 100, 100, 101, 0),
    (1, 260, 120, 15, 70, 102, 101, 4000),
    (2, 100, 110, 0, 0, 100, 0, 0),
    (3, 200, 100, 5, 0, 103, 0, 0),
    (4, 220, 130, 10, 0, 100, 0, 0),
    (5, 60, 90, 0, 0, 100, 0, 0),
]
WAVE1 = [1001, 1002, 1003, 1004, 1005, 1006]
WAVE2 = [0, 1007, 0, 0, 1008, 0]
ATK_FORMATION = [500]
DEF_FORMATION = [501]

# ---------------------------------------------------------------- fixture rows


def load_fixture(path):
    tables, cur = {}, None
    for line in open(path):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        if line.startswith("["):
            cur = line[1:line.index("]")]
            tables[cur] = {}
            continue
        row = dict(tok.split("=", 1) for tok in line.split())
        tables[cur][int(row["id"])] = row
    return tables


T = load_fixture(os.path.join(HERE, "six_against_six_golden.txt"))


def col(table, key, name, default=0):
    row = T.get(table, {}).get(key)
    if row is None or name not in row or row[name] == "":
        return default
    return int(row[name])


def lst(table, key, name):
    row = T.get(table, {}).get(key)
    if row is None or not row.get(name):
        return []
    return [int(v) for v in row[name].split(",")]


def pairs(table, key, name):
    row = T.get(table, {}).get(key)
    if row is None or not row.get(name):
        return []
    return [tuple(int(x) for x in p.split(":")) for p in row[name].split(",")]


def G(k):
    return col("ConfigGlobal", k, "param")


def div(a, b):  # truncating toward zero
    q = abs(a) // abs(b)
    return q if (a >= 0) == (b >= 0) else -q


def i32(v):
    v &= 0xFFFFFFFF
    return v - (1 << 32) if v & 0x80000000 else v


# ---------------------------------------------------------------- generator


class Rng:
    MUL, ADD, MASK = 0x5DEECE66D, 0xB, (1 << 48) - 1

    def __init__(self, seed):
        self.state = (seed ^ self.MUL) & self.MASK
        self.draws = 0

    def next(self, bits):
        self.state = (self.state * self.MUL + self.ADD) & self.MASK
        return i32(self.state >> (48 - bits))

    def next_int(self, bound, why=""):
        r = self.next(31)
        if bound & (bound - 1) == 0:
            v = i32((bound * r) >> 31)
        else:
            v = r % bound
            while i32(r - v + (bound - 1)) < 0:
                r = self.next(31)
                v = r % bound
        self.draws += 1
        if TRACE:
            out.append(f"    # draw {self.draws}: below {bound} -> {v} ({why})")
        return v


# ---------------------------------------------------------------- records

out = []


def rec(pos, kind, delta, last=0, targets=None):
    line = f"{pos} {kind} {delta} {last}"
    if targets:
        line += " -> " + ",".join(str(t) for t in targets)
    out.append(line)


# ---------------------------------------------------------------- combatants

STUN, FROZE, BURN, NORAGE, CHANGE_VALUE = 6, 7, 8, 23, 0


class Role:
    def __init__(self, pos, mine, hp):
        self.pos, self.mine = pos, mine
        self.maxhp = self.hp = hp
        self.rage = self.init_rage = 0
        self.max_rage = 100
        self.attr = {}  # base values by attribute id
        self.nor = self.skill = 0
        self.cd = {}  # skill id -> rounds left
        self.round_count = {}
        self.atk_role = None
        self.camp = self.classes = 0
        self.monster_id = 0
        self.passives = []
        # buffs: id -> list of instances {last, stored}; effect type -> ids; kind lists
        self.buffs, self.effects, self.buff_list, self.debuff_list = {}, {}, [], []

    def final(self, a):  # no rates, flat additions or HPVALUE buffs in this fixture
        return self.hp if a == 1 else self.attr.get(a, 0)

    def has(self, etype):
        return any(self.buffs.get(b) for b in self.effects.get(etype, []))

    def change_hp(self, change, cri=False):
        self.hp = max(0, min(self.maxhp, self.hp + change))
        rec(self.pos, "HP_CRICHANGE" if cri else "HP_CHANGE", change, self.hp)
        if self.hp > 0:
            return False
        FIGHT.use_time(self, 20)  # no revive buffs here
        return True

    def change_rage(self, change):
        self.rage = max(0, min(self.max_rage, self.rage + change))
        rec(self.pos, "RAGE_CHANGE", change, self.rage)

    def add_value(self, a, v):
        if a == 1:
            self.change_hp(v)
        elif a == 2:
            if not (v >= 0 and self.has(NORAGE)):
                self.change_rage(v)
        else:
            self.attr[a] = self.attr.get(a, 0) + v

    def can_choose(self, chooser):
        return self.hp > 0  # no HIDE buffs

    # ---- buffs

    def buff_add(self, bid, source):
        row = T["ConfigBuff"].get(bid)
        if row is None:
            return
        lst_ = self.buffs.setdefault(bid, [])
        over_max = col("ConfigBuff", bid, "overMax")
        if lst_:
            while len(lst_) >= over_max:
                self.buff_remove_instance(bid, lst_[0], len(lst_))
                lst_.pop(0)
        if not lst_:
            kinds = self.buff_list if col("ConfigBuff", bid, "type") == 0 else self.debuff_list
            if col("ConfigBuff", bid, "type") in (0, 1) and bid not in kinds:
                kinds.append(bid)
            for _ in range(col("ConfigBuff", bid, "overMin") - 1):
                inst = self.new_instance(bid)
                lst_.append(inst)
                self.buff_on_add(bid, inst, source)
        inst = self.new_instance(bid)
        self.buff_on_add(bid, inst, source)
        lst_.append(inst)

    def new_instance(self, bid):
        return {"last": col("ConfigBuff", bid, "time"), "stored": {}}

    def buff_on_add(self, bid, inst, source):
        rec(self.pos, "ADD_BUFF", bid)
        for fx in lst("ConfigBuff", bid, "fxId"):
            if fx not in T["ConfigBuffEffect"]:
                continue
            etype = col("ConfigBuffEffect", fx, "type")
            e = lst("ConfigBuffEffect", fx, "effects")
            ids = self.effects.setdefault(etype, [])
            if bid not in ids:
                ids.append(bid)
            if etype == CHANGE_VALUE and e[0] == 0:
                self.add_value(e[1], e[2])
                inst["stored"][fx] = 1
            elif etype == BURN:
                inst["stored"][fx] = div(source.maxhp * e[1], 10000)

    def buff_remove_instance(self, bid, inst, count):
        rec(self.pos, "DEL_BUFF", bid)
        for fx in lst("ConfigBuff", bid, "fxId"):
            if fx not in T["ConfigBuffEffect"]:
                continue
            etype = col("ConfigBuffEffect", fx, "type")
            e = lst("ConfigBuffEffect", fx, "effects")
            if count <= 1 and bid in self.effects.get(etype, []):
                self.effects[etype].remove(bid)
            if etype == CHANGE_VALUE and inst["stored"].get(fx):
                self.add_value(e[1], -e[2])

    def buff_trigger(self, etype, exparam=0):
        """The trigger rule for the effect types present here (BURN, CHANGE_VALUE)."""
        if not self.has(etype):
            return False
        for bid in list(self.effects.get(etype, [])):
            for inst in reversed(list(self.buffs.get(bid, []))):
                for fx in lst("ConfigBuff", bid, "fxId"):
                    if fx not in T["ConfigBuffEffect"]:
                        continue
                    t = col("ConfigBuffEffect", fx, "type")
                    e = lst("ConfigBuffEffect", fx, "effects")
                    if t == CHANGE_VALUE and e[0] == exparam and not inst["stored"].get(fx):
                        self.add_value(e[1], e[2])
                        inst["stored"][fx] = 1
                    elif t == BURN:
                        loss = min(div(self.maxhp * e[0], 10000), inst["stored"][fx])
                        self.change_hp(-loss)
                if etype == BURN and self.hp <= 0:
                    return True
        return False

    def buff_on_round(self):
        for bid in sorted(self.buffs):
            for inst in self.buffs[bid]:
                inst["last"] -= 1

    def buff_remove_at(self, moment):
        for bid in sorted(self.buffs):
            if col("ConfigBuff", bid, "delTime") != moment:
                continue
            lst_ = self.buffs[bid]
            for inst in reversed(list(lst_)):
                if moment != 0 or inst["last"] < 1:
                    self.buff_remove_instance(bid, inst, len(lst_))
                    lst_.remove(inst)

    def clear_buffs(self):
        self.buffs, self.effects, self.buff_list, self.debuff_list = {}, {}, [], []


# ---------------------------------------------------------------- engine state


class Team:
    def __init__(self):
        self.slots = [None] * 6
        self.curr = 0
        self.form = None
        self.skills = []
        self.for_idx = 0
        self.auto = True

    def next(self):
        i = self.curr
        while i < 6:
            r = self.slots[i]
            i += 1
            if r and r.hp > 0:
                self.curr = i
                return r
        # passing the end leaves the cursor at 8, then 2 further per call
        self.curr = 8 if self.curr <= 6 else self.curr + 2
        return None

    def formation_target(self):
        for _ in range(7):
            if self.for_idx >= 6:
                self.for_idx = 0
            r = self.slots[self.for_idx]
            self.for_idx += 1
            if r and r.hp > 0:
                return r
        return None


class Fight:
    def __init__(self):
        self.rng = Rng(SEED)
        self.att, self.dfn = Team(), Team()
        self.reserve = []
        self.cur_team = None
        self.count, self.round, self.turn = 0, 1, 1
        self.use_formation = False
        self.add_energy = self.add_enemy_energy = False
        self.counter = None
        self.uses = []
        self.dam, self.enemy_dam = {}, {}

    def side(self, role):
        return self.att if role.mine else self.dfn

    def other(self, role):
        return self.dfn if role.mine else self.att

    def energy(self, role, n):
        s = self.side(role)
        if s.form:
            s.form.change_rage(n)

    # ---- use times: a combatant's passives, then its EXSKILL buffs (none here)
    def use_time(self, role, when):
        for sid in role.passives:
            self.set_event_group(role, sid, when)

    def all_use_time(self, when):
        for team in (self.att, self.dfn):
            for r in team.slots:
                if r and r.hp > 0:
                    self.use_time(r, when)

    def team_use_time(self, when, member, own):
        team = self.side(member) if own else self.other(member)
        for r in team.slots:
            if r and r is not member and r.hp > 0:
                self.use_time(r, when)

    def kill_step(self, c):
        self.use_time(c, 21)
        self.team_use_time(27, c, False)
        self.team_use_time(28, c, True)

    # ---- targets
    def find_targets(self, c, team, kind, param):
        slots = team.slots
        ok = lambda s: slots[s] is not None and slots[s].can_choose(c)
        col_ = c.pos % 3
        if kind == 1:
            return [c]
        if kind == 2:
            return [slots[s] for s in range(6) if ok(s)]
        if kind == 3:
            order = [col_] + [s for s in range(3) if s != col_] + [col_ + 3] + [s for s in range(3, 6) if s != col_ + 3]
            for s in order:
                if ok(s):
                    return [slots[s]]
            return []
        if kind == 13:
            cands = sorted((slots[s] for s in range(6) if ok(s)), key=lambda r: (r.hp, r.pos))
            return cands if param >= len(cands) else ([] if param < 1 else cands[:param])
        if kind == 17:
            a = c.atk_role
            return [a] if a is not None and a.can_choose(c) else []
        raise ValueError(f"target kind {kind} not modelled")

    # ---- skills
    def set_event_group(self, c, sid, cond, sel=None):
        if sid not in T["ConfigSkill"]:
            return False
        sk = lambda n: col("ConfigSkill", sid, n)
        if cond != -1 and cond != sk("condition"):
            return False
        if sk("type") in (1, 2, 3) and (c.rage < sk("minRage") or c.rage >= sk("maxRage")):
            return False
        if sk("execMax") > 0:
            n = c.round_count.get(sid, 0)
            if n >= sk("execMax"):
                return False
            c.round_count[sid] = n + 1
        if sk("energyCost") >= 1 and c.rage < sk("energyCost"):
            return False
        if sk("coldDown") > 0 and c.cd.setdefault(sid, 0) > 0:
            return False
        for i, gid in enumerate(lst("ConfigSkill", sid, "events")):
            if gid not in T["ConfigSkillEventGroup"]:
                continue
            g = lambda n: col("ConfigSkillEventGroup", gid, n)
            if self.rng.next_int(10000, f"group {gid} chance") >= g("probability"):
                continue
            if sel is not None:
                targets = [sel]
            else:
                team = self.side(c) if g("targetCamp") == 0 else self.other(c)
                targets = self.find_targets(c, team, g("targetChoose"), g("targetParam"))
            if not targets:
                continue
            if i == 0 and self.rng.next_int(10000, f"skill {sid} chance") >= sk("probability"):
                return False
            if g("showTarget") in (1, 2):
                rec(c.pos, "ATK", sid, 0, [t.pos for t in targets])
            for t in targets:
                self.set_event(c, sid, gid, 0, True, None, t, t)
        if sk("coldDown") > 0:
            c.cd[sid] = sk("coldDown")
            rec(c.pos, "CD_CHANGE", sid, sk("coldDown"))
        c.buff_remove_at(2)
        if sk("energyCost") >= 1:
            c.change_rage(-sk("energyCost"))
        if sk("changeRage") != 0:
            c.change_rage(sk("changeRage"))
        return True

    def set_event(self, c, sid, gid, k, success, result, gtarget, before):
        if c.hp <= 0:
            return
        chain = pairs("ConfigSkillEventGroup", gid, "nextEvent")
        key, eid = chain[k]
        ev = lambda n: col("ConfigSkillEvent", eid, n)
        if ev("targetChoose") != 0:
            raise ValueError("event target kinds not modelled")
        for t in [gtarget]:
            applies = False
            if not lst("ConfigSkillEvent", eid, "condition"):
                applies = self.rng.next_int(10000, f"event {eid} chance") < ev("probability")
            applied = applies and (key != 1 or success) and (key != 2 or not success)
            r = self.effect(c, sid, eid, t) if applied else None
            c.buff_remove_at(1)
            if k + 1 < len(chain):
                self.set_event(c, sid, gid, k + 1, applied, r if r else result, gtarget, t)

    def effect(self, c, sid, eid, t):
        kind = col("ConfigSkillEvent", eid, "effectType")
        p = lst("ConfigSkillEvent", eid, "effectParam")
        if kind == 0:
            res = {"hit": True, "critical": False, "block": False, "kill": False}
            self.damage(c, t, sid, eid, res)
            c.buff_remove_at(4)
            return res
        if kind == 2:
            res = {"hit": True, "critical": False, "block": False, "kill": False}
            self.cure(c, t, sid, eid, res)
            c.buff_remove_at(4)
            return res
        if kind == 3:
            t.add_value(p[0], p[1])
            if t.hp <= 0:
                self.kill_step(c)
                return {"kill": True}
            return None
        if kind == 4:
            for j in range(0, len(p), 2):
                if self.rng.next_int(10000, "buff chance") < p[j]:
                    t.buff_add(p[j + 1], c)
            return None
        raise ValueError(f"effect {kind} not modelled")

    def damage(self, a, t, sid, eid, res):
        ev = lambda n: col("ConfigSkillEvent", eid, n)
        stype = col("ConfigSkill", sid, "type")
        if not self.add_energy:
            self.add_energy = True
            self.energy(a, G(5009) if stype == 2 else G(5010))
        if ev("canDodge") == 1:
            d = self.rng.next_int(10000, "hit")
            if d >= max(a.final(9) - t.final(10), G(11003)):
                res["hit"] = False
        if not res["hit"]:
            rec(t.pos, "ATKSTATE", 0)
            self.use_time(a, 18)
            self.use_time(t, 15)
            return
        if not self.add_enemy_energy:
            self.add_enemy_energy = True
            self.energy(t, G(5011) if stype == 2 else G(5012))
        t.atk_role = a
        crit_rate = 10000
        if ev("canCritical") == 1:
            d = self.rng.next_int(10000, "critical")
            if d < min(a.final(7) - t.final(8), G(11005)):
                res["critical"] = True
                crit_rate = max(G(11009) + a.final(25) - t.final(26), G(11009) + G(11006))
        block_rate = 10000
        if ev("block") == 1:
            d = self.rng.next_int(10000, "block")
            if d < min(t.final(12) - a.final(11), G(11004)):
                res["block"] = True
                block_rate = 10000 - t.final(27)
                rec(t.pos, "ATKSTATE", 1)
        p = lst("ConfigSkillEvent", eid, "effectParam")
        dmg = div(a.final(3) * crit_rate, 10000) - t.final(4)
        r = p[0] + self.rng.next_int(p[1] + 1 - p[0], "skill rate")
        dmg = div(dmg * (r + a.final(302)), 10000)
        rate = 10000
        if t.camp <= 3:
            rate += a.final(33 + t.camp)
        if a.camp <= 3:
            rate -= t.final(37 + a.camp)
        rate += col("ConfigClass", a.classes, "dmgAdd") - col("ConfigClass", t.classes, "dmgDown")
        rate += a.final(29) - t.final(30)
        dmg = div(dmg * rate, 10000)
        dmg = div(dmg * block_rate, 10000)
        dmg = dmg + a.final(301)
        floor = div(a.final(3) * G(11007), 10000)
        if dmg < floor:
            dmg = floor
        if self.counter is None and res["block"] and not (t.has(FROZE) or t.has(STUN)):
            if self.rng.next_int(10000, "counter") < G(11010):
                self.counter = t
        self.use_time(t, 7)
        self.use_time(t, 10)  # physical
        if stype == 2:
            self.use_time(t, 9)
        elif stype == 1:
            self.use_time(t, 8)
            self.use_time(t, 24)
        if res["block"]:
            self.use_time(a, 16)
            self.use_time(t, 13)
        if res["critical"]:
            self.use_time(a, 17)
            self.use_time(t, 14)
        key = a.monster_id
        table = self.dam if a.mine else self.enemy_dam
        table[key] = table.get(key, 0) + dmg
        if t.change_hp(-dmg, res["critical"]):
            res["kill"] = True
            self.kill_step(a)

    def cure(self, a, t, sid, eid, res):
        stype = col("ConfigSkill", sid, "type")
        if not self.add_energy:
            self.add_energy = True
            self.energy(a, G(5009) if stype == 2 else G(5010))
        p = lst("ConfigSkillEvent", eid, "effectParam")
        heal = a.final(3)
        r = p[0] + self.rng.next_int(p[1] + 1 - p[0], "heal rate")
        heal = div(heal * (r + a.final(302)), 10000)
        heal = div(heal * (10000 + col("ConfigClass", a.classes, "cureAdd") + a.final(304)), 10000)
        heal = heal + a.final(303)
        heal = heal - div(heal * t.final(307), 10000)
        t.change_hp(heal, False)
        self.use_time(t, 12)

    # ---- turn steps
    def start_round(self, r):
        r.buff_on_round()
        if r.buff_trigger(BURN):
            return False
        if r.has(STUN) or r.has(FROZE):
            return False
        return True

    def set_atk(self, r):
        self.add_energy = self.add_enemy_energy = False
        self.energy(r, G(5008))
        if self.set_event_group(r, r.skill, 0):
            for when in (26, 4, 6):
                self.use_time(r, when)
            self.team_use_time(22, r, True)
        else:
            self.set_event_group(r, r.nor, 0)  # no jewel skills here
            self.use_time(r, 4)
            self.use_time(r, 5)

    def end_round(self, r):
        if r.hp <= 0:
            return
        r.buff_trigger(CHANGE_VALUE, 1)
        self.use_time(r, 19)
        r.buff_remove_at(0)

    def clear_all_cd(self):
        for team in (self.att, self.dfn):
            for r in team.slots:
                if r and r.hp > 0:
                    r.round_count = {}
                    for sid in sorted(r.cd):
                        if r.cd[sid] >= 1:
                            r.cd[sid] -= 1
                            rec(r.pos, "CD_CHANGE", -1, r.cd[sid])
            f = team.form
            if f:
                for sid in sorted(f.cd):
                    if f.cd[sid] >= 1:
                        f.cd[sid] -= 1
                        rec(f.pos, "CD_CHANGE", sid, f.cd[sid])

    def start_wave(self):
        self.cur_team = self.att
        self.att.curr = self.dfn.curr = 0
        self.att.for_idx = self.dfn.for_idx = 0
        self.all_use_time(1)
        self.all_use_time(2)
        self.att.form.atk_role = self.dfn.formation_target()
        self.dfn.form.atk_role = self.att.formation_target()
        self.clear_all_cd()
        self.use_formation = False

    def auto_skill(self, team):
        if not team.auto:
            return
        f = team.form
        for sid in team.skills:
            if sid not in T["ConfigSkill"] or f.cd.get(sid, 0) > 0:
                continue
            cost = col("ConfigSkill", sid, "energyCost")
            if cost >= 1 and f.rage < cost:
                return
            if self.set_event_group(f, sid, 0):
                self.uses.append((sid, self.turn, self.round, self.count))
            return

    def step(self):
        if self.att.curr >= 6 and self.dfn.curr >= 6:
            self.cur_team = self.att
            self.att.curr = self.dfn.curr = 0
            self.all_use_time(3)
            for team in (self.att, self.dfn):
                for r in team.slots:
                    if r and r.hp > 0:
                        r.buff_trigger(CHANGE_VALUE, 2)
                        r.buff_remove_at(2)
            self.clear_all_cd()
            self.count = 0
            self.round += 1
            rec(0, "ROUND_CHANGE", self.round)
            self.all_use_time(2)
            if self.round == 3:
                self.all_use_time(25)
            return
        if not ((self.count <= 0 and self.round < 2) or self.count % 2 != 0 or self.use_formation):
            self.auto_skill(self.att)
            self.auto_skill(self.dfn)
            self.use_formation = True
            return
        self.use_formation = False
        self.count += 1
        r = self.cur_team.next()
        if r is None:
            self.cur_team = self.dfn if self.cur_team is self.att else self.att
            return
        self.counter = None
        if self.start_round(r):
            self.set_atk(r)
        elif not r.has(NORAGE):
            r.change_rage(G(11002))
        k = self.counter
        if k is not None and k.hp > 0 and not (k.has(STUN) or k.has(FROZE)):
            self.set_event_group(k, k.nor, 0, r)
        self.counter = None
        self.end_round(r)
        acted = self.cur_team
        self.cur_team = self.dfn if acted is self.att else self.att
        acted.form.atk_role = self.cur_team.formation_target()

    def check_end(self):
        alive = sum(1 for r in self.att.slots if r and r.hp > 0)
        self.fail_count = sum(1 for r in self.att.slots if r and r.hp <= 0)
        foes = sum(1 for r in self.dfn.slots if r and r.hp > 0)
        res = "NONE"
        if foes == 0:
            res = "WIN"
        elif alive == 0:
            res = "FAIL"
        if self.round > col("ConfigPlay", 1, "maxBout"):
            res = "FAIL"
        if res == "WIN" and self.reserve:
            self.dfn = self.reserve.pop(0)
            res = "NEXT"
        self.turn_count = self.round
        return res


def formation_role(pos, mine):
    f = Role(pos, mine, 1)
    f.max_rage = col("ConfigHero", 20000, "maxRage")
    f.rage = G(5001)
    return f


def monster_team(ids):
    team = Team()
    for i, mid in enumerate(ids):
        if mid == 0:
            continue
        a = col("ConfigMonster", mid, "attrID")
        m = Role(i + 6, False, col("ConfigMonsterAttr", a, "health"))
        m.monster_id = mid
        m.max_rage = col("ConfigMonster", mid, "maxRage")
        m.rage = m.init_rage = col("ConfigMonster", mid, "initRage")
        m.camp = col("ConfigMonster", mid, "camp")
        m.classes = col("ConfigMonster", mid, "classes")
        m.nor = col("ConfigMonster", mid, "normalSkill")
        m.skill = col("ConfigMonster", mid, "rangeSkill")
        m.passives = [v for v in (col("ConfigMonster", mid, "passiveId1"), col("ConfigMonster", mid, "passiveId2")) if v >= 1]
        for name, aid in (("attck", 3), ("pDefend", 4), ("mDefend", 5), ("crit", 7), ("critDef", 8),
                          ("miss", 9), ("dodge", 10), ("blockRes", 11), ("block", 12)):
            m.attr[aid] = col("ConfigMonsterAttr", a, name)
        m.attr[27] = G(11011)
        team.slots[i] = m
    return team


def main():
    global FIGHT
    f = FIGHT = Fight()
    for pos, hp, atk, dfn, rage, nor, skill, crit in HEROES:
        h = Role(pos, True, hp)
        h.attr.update({3: atk, 4: dfn, 7: crit})
        h.rage = h.init_rage = rage
        h.nor, h.skill = nor, skill
        f.att.slots[pos] = h
    f.dfn = monster_team(WAVE1)
    f.reserve = [monster_team(WAVE2)]
    f.att.form, f.att.skills = formation_role(100, True), ATK_FORMATION
    f.dfn.form, f.dfn.skills = formation_role(101, False), DEF_FORMATION

    out.append("start:")
    f.start_wave()
    step = 0
    while step < 500:
        step += 1
        out.append(f"step {step}:")
        f.step()
        res = f.check_end()
        if res == "NEXT":
            f.turn += 1
            f.dfn.form = formation_role(101, False)
            f.count, f.round = 0, 1
            for h in f.att.slots:
                if h and h.hp > 0:
                    h.rage = h.init_rage
                    h.cd = {}
                    h.clear_buffs()
                    h.hp = min(h.maxhp, h.hp + div(h.maxhp * G(11012), 10000))
            out.append("start:")
            f.start_wave()
            continue
        if res != "NONE":
            break
    out.append(f"result {res} round {f.turn_count} failCount {f.fail_count}")
    for sid, turn, rnd, cnt in f.uses:
        out.append(f"skill {sid} wave {turn} round {rnd} count {cnt}")
    for key, v in f.dam.items():
        out.append(f"damage {key} {v}")
    for key, v in f.enemy_dam.items():
        out.append(f"enemy damage {key} {v}")
    print("\n".join(out))


if __name__ == "__main__":
    main()
