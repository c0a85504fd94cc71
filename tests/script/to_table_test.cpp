/*
 * Checks how native lists, maps and records turn into Lua tables. Each test converts a value with
 * `ToTable` or `ToDict` and passes it to a Lua function whose body holds the assertions, so the
 * result is judged as a script would see it.
 */
#include "script/to_table.h"

#include <gtest/gtest.h>
#include <tsl/ordered_map.h>

#include <map>

#include "script/state.h"

namespace {

// `tag` exists both as a field and as a property with different values, which shows which one
// wins. `Big` returns 2^40, too large for 32 bits.
struct Item {
  int32_t id = 0;
  std::string tag = "field";
  std::string Tag() const { return "property"; }
  int64_t Big() const { return int64_t{1} << 40; }
};

class ToTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The initialiser of a local static runs once, so the class is registered a single time
    // although `SetUp` runs before every test.
    static bool done = [] {
      script::Class<Item>("Item")
          .field("id", &Item::id)
          .field("tag", &Item::tag)
          .property("tag", &Item::Tag)
          .property("big", &Item::Big);
      return true;
    }();
    (void)done;
  }
  // Runs `check(t)` in the state, t being the converted table.
  void Check(const script::Table& t, const char* body) {
    s.DoString(std::string("function check(t) ") + body + " end");
    s.Global("check").AsFunction().Call(t);
  }
  script::State s;
};

TEST_F(ToTableTest, Lists) {
  // An empty list gives an empty table, not nil.
  Check(script::ToTable(s.L(), std::vector<std::shared_ptr<Item>>{}), "assert(next(t) == nil)");
  std::vector<std::shared_ptr<Item>> items;
  for (int i = 1; i <= 3; ++i) {
    items.push_back(std::make_shared<Item>());
    items.back()->id = i * 10;
  }
  script::Table t = script::ToTable(s.L(), items);
  // Object references: a write through the table reaches the record.
  Check(t, R"(
    assert(#t == 3 and t[1].id == 10 and t[3].id == 30 and t[4] == nil)
    assert(type(t[2]) == 'userdata')
    t[2].id = 99
  )");
  EXPECT_EQ(items[1]->id, 99);
  Check(script::ToTable(s.L(), std::vector<int>{4, 5}), "assert(t[1] == 4 and t[2] == 5)");
}

TEST_F(ToTableTest, MapsGivePairsToTableAndKeysToDict) {
  tsl::ordered_map<int, std::shared_ptr<Item>> map;
  // 30 goes in before 10, so sorting by key would be noticed.
  map[30] = std::make_shared<Item>();
  map[10] = std::make_shared<Item>();
  map[10]->id = 1;
  // Insertion order shows in ToTable's array.
  Check(script::ToTable(s.L(), map), R"(
    assert(#t == 2 and t[1].Key == 30 and t[2].Key == 10 and t[2].Value.id == 1)
    assert(t[10] == nil)
  )");
  Check(script::ToDict(s.L(), map), "assert(t[10].id == 1 and t[30] ~= nil and #t == 0)");

  // The key 2^40 would not survive 32 bits, and the value `false` must be stored, not dropped as
  // if absent.
  std::map<int64_t, bool> flags{{int64_t{1} << 40, true}, {-1, false}};
  Check(script::ToDict(s.L(), flags),
        "assert(t[1 << 40] == true and t[-1] == false and math.type(next(t)) == 'integer')");
  std::map<int, int64_t> wide{{1, int64_t{1} << 50}};
  Check(script::ToDict(s.L(), wide), "assert(t[1] == 1 << 50)");
}

TEST_F(ToTableTest, RecordsGiveFieldsThenProperties) {
  Item item;
  item.id = 5;
  Check(script::ToTable(s.L(), item), R"(
    assert(t.id == 5 and t.tag == 'property' and t.big == 1 << 40)
  )");
  Check(script::ToTable(s.L(), std::make_shared<Item>(item)), "assert(t.id == 5)");
}

}  // namespace
