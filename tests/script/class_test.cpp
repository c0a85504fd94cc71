/*
 * Exercises the binding of C++ classes, value types and enums to scripts by running short scripts
 * against sample types and checking the C++ side afterwards. The sample types are registered once
 * per process; the fixture then binds them into a fresh state for each test. Objects enter as
 * globals, either shared, as raw pointers to tracked objects, or as copies of value types. A
 * script's own assert failing surfaces as a ScriptError thrown from Run, so the scripts carry many
 * of the checks themselves.
 */
#include "script/class.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <glm/glm.hpp>

#include "script/state.h"

namespace {

using script::ScriptError;

struct Unit {
  int32_t hp = 10;
  // Returns the hp left after the hit, so a script can check the call and its effect together.
  int Hit(int n) { return hp -= n; }
};

struct Hero : Unit {
  int32_t id = 0;
  int64_t uid = 0;
  std::string name;
  bool flag = false;
  int32_t last = 0;
  // One counter for the process, written from scripts through the class name (Hero.made) rather
  // than through an object.
  static inline int made = 0;
  const int32_t fixed = 5;

  int Level() const { return level_; }
  void SetLevel(int v) { level_ = v; }
  // Each Pick overload returns the name of its own parameter list, which tells a test which one
  // was chosen.
  std::string Pick(int) const { return "int"; }
  std::string Pick(const std::string&) const { return "string"; }
  std::string Pick(int, int) const { return "int,int"; }
  static int Twice(int v) { return v * 2; }

 private:
  int level_ = 1;
};

// Holds records by reference, as the player state does.
struct Party {
  std::shared_ptr<Hero> leader = std::make_shared<Hero>();
  // Starts with one member, so a refused assignment can be told from one that emptied or refilled
  // the list.
  std::vector<std::shared_ptr<Hero>> members{std::make_shared<Hero>()};
  std::shared_ptr<Hero> Leader() const { return leader; }
  void SetLeader(std::shared_ptr<Hero> h) { leader = std::move(h); }
  static inline std::shared_ptr<Hero> captain = std::make_shared<Hero>();
};

enum class Kind { A = 1, B = 7 };

// Handed to scripts as a raw pointer, without shared ownership. Its Tracked base goes with the
// check that a script holding a destroyed Probe gets an error rather than stale memory.
struct Probe : engine::Tracked {
  int value = 3;
};

void RegisterOnce() {
  // The static's initialiser runs a single time, however many tests call this function. The
  // registrations name no state, so they can serve the state of each later test.
  static bool done = [] {
    script::Class<Unit>("Unit").field("hp", &Unit::hp).method("Hit", &Unit::Hit);
    // Repeated calls with the name 'Pick' build one overload set. The casts are needed because
    // &Hero::Pick alone does not say which overload is meant. A lambda can serve as a method when
    // its first parameter takes the object, as Describe does.
    script::Class<Hero>("Hero")
        .base<Unit>()
        .field("id", &Hero::id)
        .field("uid", &Hero::uid)
        .field("name", &Hero::name)
        .field("flag", &Hero::flag)
        .field("last", &Hero::last)
        .field("fixed", &Hero::fixed)
        .field("made", &Hero::made)
        .property("level", &Hero::Level, &Hero::SetLevel)
        .method("Pick", static_cast<std::string (Hero::*)(int) const>(&Hero::Pick))
        .method("Pick", static_cast<std::string (Hero::*)(const std::string&) const>(&Hero::Pick))
        .method("Pick", static_cast<std::string (Hero::*)(int, int) const>(&Hero::Pick))
        .method("GetLevel", &Hero::Level)
        .method("Describe", [](const Hero& h, int extra) { return h.name + std::to_string(extra); })
        .static_method("Twice", &Hero::Twice)
        .constructor<>();
    script::Class<glm::vec3>("Vector3")
        .value()
        .field("x", &glm::vec3::x)
        .field("y", &glm::vec3::y)
        .field("z", &glm::vec3::z)
        .constructor<float, float, float>();
    script::Class<Probe>("Probe").field("value", &Probe::value);
    script::Class<Party>("Party")
        .constructor<>()
        .field("leader", &Party::leader)
        .field("members", &Party::members)
        .field("captain", &Party::captain)
        .property("boss", &Party::Leader, &Party::SetLeader)
        .method("Top", [](const Party& p, lua_State* L, int n) {
          // The calling state comes first and takes no argument.
          lua_createtable(L, 0, 0);
          // Pop takes the table just created from the top of the stack, so nothing may be pushed
          // between the two lines.
          script::Table t(script::Ref::Pop(L));
          t.RawSet("n", n);
          t.RawSet("id", p.leader->id);
          return t;
        })
        .static_method("Count", [](lua_State* L) { return lua_gettop(L); });
    script::Enum("Kind").value("A", 1).value("B", 7);
    return true;
  }();
  (void)done;
}

class ClassTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The types must be registered before BindClasses, which makes them known to this test's
    // state.
    RegisterOnce();
    s.BindClasses();
  }
  void Run(const char* code) { s.DoString(code); }
  script::State s;
};

TEST_F(ClassTest, FieldsPropertiesStaticsAndEnums) {
  auto hero = std::make_shared<Hero>();
  hero->name = "Ann";
  hero->uid = 9007199254740993;  // beyond a double's exact range
  s.SetGlobal("hero", hero);
  // hp is declared in Unit and reaches hero through base<Unit>(), while level goes through the
  // Level and SetLevel pair.
  Run(R"(
    assert(hero.name == 'Ann' and hero.id == 0 and hero.hp == 10 and hero.level == 1)
    assert(hero.uid == 9007199254740993 and math.type(hero.uid) == 'integer')
    hero.id = 12; hero.name = 'Bo'; hero.level = 4; hero.flag = true; hero.uid = hero.uid + 1
    assert(hero.missing == nil and hero:GetLevel() == 4)
    assert(Hero.Twice(21) == 42 and Kind.B == 7)
    Hero.made = 3
  )");
  EXPECT_EQ(hero->id, 12);
  EXPECT_EQ(hero->name, "Bo");
  EXPECT_EQ(hero->Level(), 4);
  EXPECT_TRUE(hero->flag);
  // The start value is 2^53 + 1. Passed through a double it would round to 2^53, and adding 1
  // would not give this result.
  EXPECT_EQ(hero->uid, 9007199254740994);
  EXPECT_EQ(Hero::made, 3);
  EXPECT_THROW(Run("hero.fixed = 1"), ScriptError);  // const field: read-only
  // Reading an unknown member gives nil, as hero.missing shows, but writing one raises an error,
  // so a misspelt assignment is noticed.
  EXPECT_THROW(Run("hero.nothing = 1"), ScriptError);
}

TEST_F(ClassTest, OverloadsByCountThenTypeAndBaseMethods) {
  s.SetGlobal("hero", std::make_shared<Hero>());
  // Pick(1, 2) is settled by the argument count; Pick(1) and Pick('a') have the same count and are
  // settled by type. Hit comes from Unit and returns 10 - 3 = 7.
  Run(R"(
    assert(hero:Pick(1) == 'int')
    assert(hero:Pick('a') == 'string')
    assert(hero:Pick(1, 2) == 'int,int')
    hero.name = 'n'
    assert(hero:Describe(5) == 'n5')
    assert(hero:Hit(3) == 7)
  )");
  // A boolean matches neither the int nor the string overload, and it must not be converted
  // quietly to one of them. The message lists the argument types that were passed.
  try {
    Run("hero:Pick(true)");
    FAIL();
  } catch (const ScriptError& e) {
    EXPECT_NE(std::string(e.what()).find("no overload of 'Pick' takes (boolean)"),
              std::string::npos)
        << e.what();
  }
}

TEST_F(ClassTest, WrongValuesRaiseScriptErrorsNotCrashes) {
  s.SetGlobal("hero", std::make_shared<Hero>());
  for (const char* code : {
           "hero.id = 'text'",     // string for an int field
           "hero:Describe('x')",   // single overload, wrong type
           "hero:Describe()",      // missing argument
           "hero.Describe(5, 5)",  // called with '.' and a number for the object
           "Hero.Twice(hero)",     // object for an int
           "local v = Vector3(1, 2, 3); v.x = {}",
       }) {
    EXPECT_THROW(Run(code), ScriptError) << code;
  }
  // The failed calls must leave nothing behind on the Lua stack, or repeated errors would fill it.
  EXPECT_EQ(lua_gettop(s.L()), 0);
}

TEST_F(ClassTest, NilCannotReplaceARecordInAFieldPropertyOrList) {
  auto party = std::make_shared<Party>();
  s.SetGlobal("party", party);
  // These copies keep the original records, so the later comparisons are by identity: a
  // replacement with equal contents would also be caught.
  const auto leader = party->leader;
  const auto captain = Party::captain;
  // A nil at the front or in the middle has to refuse the whole list; stopping at the gap would
  // silently drop the heroes after it.
  for (const char* code : {"party.leader = nil", "party.boss = nil", "Party.captain = nil",
                           "party.members = {nil, Hero()}", "party.members = {Hero(), nil, Hero()}"}) {
    try {
      Run(code);
      ADD_FAILURE() << code << " was accepted";
    } catch (const ScriptError& e) {
      EXPECT_NE(std::string(e.what()).find("cannot set '"), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(party->leader, leader);
  EXPECT_EQ(Party::captain, captain);
  // An assertion that ends the test here, since the next line indexes the first member.
  ASSERT_EQ(party->members.size(), 1u);
  EXPECT_TRUE(party->members[0]);
  // Records and lists of records are still replaced.
  Run("party.leader = Hero(); party.leader.id = 4; party.members = {Hero(), Hero()}; party.boss = Hero()");
  EXPECT_EQ(party->members.size(), 2u);
  EXPECT_NE(party->leader, leader);
}

TEST_F(ClassTest, CallablesTakingTheStateGetTheCaller) {
  auto party = std::make_shared<Party>();
  party->leader->id = 8;
  s.SetGlobal("party", party);
  // Count reports the stack height its callable sees, which is 0 when the script passes no
  // arguments. The pcall passes the party but no n, so it must fail instead of letting the state
  // fill that place.
  Run(R"(
    local t = party:Top(3)
    assert(t.n == 3 and t.id == 8)
    assert(Party.Count() == 0)
    local ok = pcall(party.Top, party)
    assert(not ok)  -- the state is not a script argument: one is still missing
  )");
}

TEST_F(ClassTest, NumbersBecomeInt32ByTruncationAndSaturation) {
  auto hero = std::make_shared<Hero>();
  s.SetGlobal("hero", hero);
  struct Case {
    const char* value;
    int32_t expected;
  };
  // Fractions are cut toward zero, out-of-range values stop at the nearest limit and NaN (0/0)
  // becomes 0. For 1 << 40 the low 32 bits are all zero, so plain narrowing would give 0, where
  // INT_MAX is expected.
  for (const Case& c :
       {Case{"2.9", 2}, Case{"-2.9", -2}, Case{"1e20", INT_MAX}, Case{"-1e20", INT_MIN},
        Case{"0/0", 0}, Case{"1 << 40", INT_MAX}, Case{"-(1 << 40)", INT_MIN},
        Case{"2147483647", INT_MAX}, Case{"math.huge", INT_MAX}}) {
    // The temporary string lives until the end of this full expression, so the pointer from
    // c_str() stays valid while Run uses it.
    Run((std::string("hero.last = ") + c.value).c_str());
    EXPECT_EQ(hero->last, c.expected) << c.value;
  }
}

TEST_F(ClassTest, SharedRecordsStayAliveWhileScriptsHoldThem) {
  auto hero = std::make_shared<Hero>();
  hero->name = "kept";
  s.SetGlobal("hero", hero);
  // Watches the record without owning it, so the test can tell when the last owner is gone.
  std::weak_ptr<Hero> watch = hero;
  // From here the script global is what keeps the record alive; setting it to nil and collecting
  // must then release it.
  hero.reset();
  s.Collect();
  Run("assert(hero.name == 'kept')");
  Run("hero = nil");
  s.Collect();
  EXPECT_TRUE(watch.expired());
  // Script-made records are shared too and can come back to native code.
  Run("made = Hero(); made.id = 77");
  auto made =
      script::Convert<std::shared_ptr<Hero>>::Get(s.L(), (s.Global("made").Push(s.L()), -1));
  // Drops the pushed value; the record stays alive through the made pointer.
  lua_settop(s.L(), 0);
  EXPECT_EQ(made->id, 77);
}

TEST_F(ClassTest, DestroyedObjectsReadAsGone) {
  auto probe = std::make_unique<Probe>();
  // Pushes a plain pointer, so the unique_ptr remains the owner and can destroy the object while
  // the script still refers to it.
  script::Push(s.L(), probe.get());
  lua_setglobal(s.L(), "probe");
  Run("assert(probe.value == 3)");
  probe.reset();
  try {
    // The global still holds its box after the reset. A member read must raise an error that names
    // the type, while tostring keeps working and reports the state.
    Run("return probe.value");
    FAIL();
  } catch (const ScriptError& e) {
    EXPECT_NE(std::string(e.what()).find("destroyed Probe"), std::string::npos) << e.what();
  }
  Run("assert(tostring(probe) == 'Probe: destroyed')");
}

TEST_F(ClassTest, ValueTypesAreCopies) {
  // The vector is a temporary that ends with this statement, so the later read of w.y depends on
  // the script having its own copy.
  script::Push(s.L(), glm::vec3(1, 2, 3));
  lua_setglobal(s.L(), "v");
  Run(R"(
    local w = v
    assert(w.y == 2)
    local c = Vector3(4, 5, 6)
    assert(c.z == 6)
    c.x = 9
    result = c
  )");
  s.Global("result").Push(s.L());
  // Copies the vector out before the pop removes the script value.
  glm::vec3 r = script::Convert<glm::vec3>::Get(s.L(), -1);
  lua_pop(s.L(), 1);
  EXPECT_EQ(r, glm::vec3(9, 5, 6));
}

// A userdata of another library whose metatable carries what ours carry (copied slot by slot, as
// a script could when a metatable is left open) is still not one of our boxes.
TEST_F(ClassTest, OnlyOurOwnBoxesAreTakenForNativeObjects) {
  s.SetGlobal("hero", std::make_shared<Hero>());
  // The false results come from the metatable guard: a script is given neither the real metatable
  // nor a way to replace or edit it.
  Run(R"(
    assert(getmetatable(hero) == false and getmetatable(Hero) == false)
    assert(not pcall(setmetatable, Hero, {}))
    assert(not pcall(function() getmetatable(hero).__index = nil end))
  )");
  lua_State* L = s.L();
  auto* fake = static_cast<char*>(lua_newuserdatauv(L, 64, 0));  // fake
  // With nonzero filler, code that mistook this block for a box would read meaningless contents
  // instead of a null it might handle by chance.
  std::fill(fake, fake + 64, '\x7f');
  lua_newtable(L);                                                // fake, mt
  lua_getglobal(L, "hero");                                       // fake, mt, hero
  // The C API ignores the guard that stops scripts, so the real metatable can be read here.
  ASSERT_TRUE(lua_getmetatable(L, -1));                           // fake, mt, hero, heromt
  lua_pushnil(L);                                                 // ..., heromt, nil
  // lua_next consumes the key on top and pushes the next pair. Each pass therefore duplicates the
  // key: rawset uses up one copy with the value, storing them in mt at -6, and the other copy
  // drives the next step.
  while (lua_next(L, -2)) {                                       // ..., heromt, key, value
    lua_pushvalue(L, -2);                                         // ..., key, value, key
    lua_insert(L, -2);                                            // ..., key, key, value
    lua_rawset(L, -6);                                            // ..., heromt, key
  }
  // The last lua_next has already popped its key, so just hero and its metatable are left to
  // remove.
  lua_pop(L, 2);                                                  // fake, mt
  lua_setmetatable(L, -2);                                        // fake
  lua_setglobal(L, "fake");
  // The third script takes the method from the real hero and passes the fake as its object, so the
  // check must also cover explicit arguments.
  for (const char* code : {"return fake.name", "return fake:GetLevel()", "return hero.Describe(fake, 1)"}) {
    try {
      s.DoString(code);
      ADD_FAILURE() << code;
    } catch (const ScriptError& e) {
      EXPECT_NE(std::string(e.what()).find("needs a Hero object, got userdata"), std::string::npos)
          << code << ": " << e.what();
    }
  }
  Run("assert(fake ~= hero) fake = nil");
  s.Collect();  // its finaliser finds no box to destroy
  EXPECT_EQ(lua_gettop(L), 0);
}

}  // namespace
