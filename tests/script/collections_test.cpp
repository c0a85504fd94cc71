/*
 * Checks the list and map objects through which scripts work on native containers: vectors,
 * protobuf repeated fields, std::map and tsl::ordered_map. The fixture registers Bag once, then
 * gives each test a new state, a new bag as a global and a few helper functions. Tests change a
 * container from one side and look at it from the other, which separates live objects from copies.
 * Whether Bag holds a member by value or through a shared_ptr decides what an assignment to it
 * does.
 */
#include "script/collections.h"

#include <google/protobuf/descriptor.pb.h>
#include <gtest/gtest.h>
#include <tsl/ordered_map.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "script/class.h"
#include "script/forms.h"
#include "script/state.h"

namespace {

namespace pb = google::protobuf;
using pb::DescriptorProto;

// A record holding every list and map kind, by value and shared.
struct Bag {
  int32_t level = 3;
  std::vector<int32_t> ids;
  std::shared_ptr<pb::RepeatedField<int32_t>> nums = std::make_shared<pb::RepeatedField<int32_t>>();
  std::shared_ptr<pb::RepeatedPtrField<std::string>> names = std::make_shared<pb::RepeatedPtrField<std::string>>();
  std::shared_ptr<pb::RepeatedPtrField<DescriptorProto>> types =
      std::make_shared<pb::RepeatedPtrField<DescriptorProto>>();
  std::shared_ptr<std::vector<int64_t>> longs = std::make_shared<std::vector<int64_t>>();
  std::map<int32_t, std::string> byKey;
  std::shared_ptr<tsl::ordered_map<int32_t, int64_t>> inOrder = std::make_shared<tsl::ordered_map<int32_t, int64_t>>();
  // Static, so this list belongs to the class and is not renewed with each test's bag.
  static inline std::vector<int32_t> shared;
};

// DescriptorProto serves as a ready-made message type with a name field, which is enough to tell
// elements apart.
std::shared_ptr<DescriptorProto> Msg(const std::string& name) {
  auto m = std::make_shared<DescriptorProto>();
  m->set_name(name);
  return m;
}

// Reduces the messages to their names, since protobuf messages have no operator== to compare lists
// with.
std::vector<std::string> Names(const pb::RepeatedPtrField<DescriptorProto>& list) {
  std::vector<std::string> out;
  for (const auto& m : list) out.push_back(m.name());
  return out;
}

class CollectionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Registration happens once per process, while the binding and the globals below it are
    // repeated because each test has its own state.
    static bool done = [] {
      script::Class<Bag>("Bag")
          .field("level", &Bag::level)
          .list_field("ids", &Bag::ids)
          .list_field("nums", &Bag::nums)
          .list_field("names", &Bag::names)
          .list_field("types", &Bag::types)
          .list_field("longs", &Bag::longs)
          .list_field("shared", &Bag::shared)
          .map_field("byKey", &Bag::byKey)
          .map_field("inOrder", &Bag::inOrder);
      return true;
    }();
    (void)done;
    s.BindClasses();
    s.SetGlobal("bag", bag);
    script::SetGlobalFunction(s.L(), "Msg", [](std::string name) { return Msg(name); });
    // Takes a plain vector, so a call with a list object checks that its elements are converted to
    // int64_t on the way in.
    script::SetGlobalFunction(s.L(), "Sum", [](std::vector<int64_t> v) {
      int64_t sum = 0;
      for (int64_t x : v) sum += x;
      return sum;
    });
    script::SetGlobalFunction(s.L(), "TableLength", [](script::Table t) { return t.Length(); });
  }
  void Run(const std::string& code) { s.DoString(code); }
  // Declared before s and so destroyed after it: the state closes while the fixture still holds
  // the bag.
  std::shared_ptr<Bag> bag = std::make_shared<Bag>();
  script::State s;
};

// One script drives every list kind through the whole surface; each row names the list, three
// element values and how the script compares two elements.
TEST_F(CollectionsTest, ListObjectsOfEveryKindReadAndWriteTheNativeList) {
  // Indexes start at 0. Reading outside the list gives nil, but writing, inserting or removing
  // there raises an error. The list grows to a, b, c; removing b and setting [1] = b leaves a, b;
  // RemoveAt(0) and Insert(0, c) then leave c, b. With 1, 2, 3 that ends as 3, 2, which the native
  // checks below expect. The value 1 << 40 shows that longs keeps more than 32 bits.
  Run(R"(
    function exercise(list, a, b, c, same)
      assert(list.Count == 0 and #list == 0 and list[0] == nil and not list:Contains(a))
      list:Add(a); list:Add(c); list:Insert(1, b)
      assert(list.Count == 3 and #list == 3 and list[3] == nil and list[-1] == nil)
      assert(same(list[0], a) and same(list[1], b) and same(list[2], c))
      assert(list:Contains(b) and list:Remove(b) and not list:Remove(b) and list.Count == 2)
      list[1] = b
      assert(same(list[1], b))
      for _, bad in ipairs({function() list[2] = a end, function() list[-1] = a end,
                            function() list:Insert(3, a) end, function() list:RemoveAt(2) end}) do
        local ok, err = pcall(bad)
        assert(not ok and err:find('outside the list'), err)
      end
      list:RemoveAt(0)
      list:Insert(0, c)
    end
    local function eq(x, y) return x == y end
    local function sameName(x, y) return x.name == y.name end
    exercise(bag.ids, 1, 2, 3, eq)
    exercise(bag.nums, 1, 2, 3, eq)
    exercise(bag.longs, 1 << 40, 2, 3, eq)
    exercise(bag.names, 'a', 'b', 'c', eq)
    exercise(bag.types, Msg('a'), Msg('b'), Msg('c'), sameName)
    exercise(bag.shared, 1, 2, 3, eq)
  )");
  EXPECT_EQ(bag->ids, (std::vector<int32_t>{3, 2}));
  EXPECT_EQ(std::vector<int32_t>(bag->nums->begin(), bag->nums->end()), (std::vector<int32_t>{3, 2}));
  EXPECT_EQ(*bag->longs, (std::vector<int64_t>{3, 2}));
  EXPECT_EQ(std::vector<std::string>(bag->names->begin(), bag->names->end()), (std::vector<std::string>{"c", "b"}));
  EXPECT_EQ(Names(*bag->types), (std::vector<std::string>{"c", "b"}));
  EXPECT_EQ(Bag::shared, (std::vector<int32_t>{3, 2}));

  // Clearing is tried on a list held by value and on one held through a pointer.
  Run("bag.ids:Clear(); bag.types:Clear()");
  EXPECT_TRUE(bag->ids.empty());
  EXPECT_EQ(bag->types->size(), 0);
}

TEST_F(CollectionsTest, WrongElementsAreScriptErrorsAndLeaveTheListAlone) {
  bag->types->Add()->set_name("kept");
  // Covers wrong element types, a message of another type (the options of a DescriptorProto), an
  // unknown member name and an index that is not whole.
  for (const char* code : {"bag.nums:Add('x')", "bag.types:Add(1)", "bag.types[0] = 'x'",
                           "bag.types:Add(Msg('x').options)", "bag.nums.x = 1", "bag.nums[0.5] = 1"}) {
    SCOPED_TRACE(code);
    EXPECT_THROW(Run(code), script::ScriptError);
  }
  EXPECT_EQ(bag->nums->size(), 0);
  // The element added beforehand must survive, so a refused write may not clear or overwrite it
  // first.
  EXPECT_EQ(Names(*bag->types), (std::vector<std::string>{"kept"}));
}

TEST_F(CollectionsTest, ScriptsHoldTheNativeListItself) {
  // Both lists are taken while empty, so the elements added natively afterwards can be seen only
  // if the script holds the lists themselves.
  Run("held = bag.nums; heldTypes = bag.types");
  bag->nums->Add(7);
  bag->types->Add()->set_name("n");
  Run(R"(
    assert(held.Count == 1 and held[0] == 7 and heldTypes[0].name == 'n')
    assert(bag.nums == held)
    element = heldTypes[0]
    heldTypes:Clear()
    collectgarbage()
    assert(element.name == 'n')  -- a removed element stays readable while it is held
  )");
  // A list object serves where a vector or a table is taken: its elements in order.
  bag->nums->Add(8);
  // With 8 added, nums holds 7 and 8, so Sum gives 15; ids gives 1 + 2 + 3 = 6. The names list is
  // empty, so its string element type never comes up and Sum gives 0.
  bag->ids = {1, 2, 3};
  Run(R"(
    assert(Sum(bag.nums) == 15 and Sum(bag.ids) == 6 and Sum(bag.names) == 0)
    assert(TableLength(bag.nums) == 2 and TableLength(bag.ids) == 3 and TableLength({1}) == 1)
  )");
}

TEST_F(CollectionsTest, AssigningAListMemberFollowsHowTheRecordHoldsIt) {
  bag->ids = {1};
  bag->nums->Add(1);
  // ids is a vector inside the record, so assignment refills it and oldIds sees the new elements.
  // nums is a shared_ptr, so assignment points it at a new list and oldNums keeps the old one with
  // its single 1. Code that holds on to a list must allow for this difference.
  Run(R"(
    oldIds, oldNums = bag.ids, bag.nums
    bag.ids = {5, 6}
    bag.nums = {7, 8}
    assert(oldIds.Count == 2 and oldIds[1] == 6)  -- the same vector, refilled
    assert(oldNums.Count == 1 and oldNums[0] == 1 and bag.nums[1] == 8)  -- a new list installed
    bag.longs = bag.nums  -- a list object of another kind gives its elements
    bag.names = {}
  )");
  EXPECT_EQ(bag->ids, (std::vector<int32_t>{5, 6}));
  EXPECT_EQ(bag->nums->size(), 2);
  // The int32_t elements of nums were widened to int64_t, so lists of different element types can
  // be assigned to each other.
  EXPECT_EQ(*bag->longs, (std::vector<int64_t>{7, 8}));
  EXPECT_EQ(bag->names->size(), 0);
  for (const char* code : {"bag.nums = nil", "bag.ids = 3", "bag.byKey = nil"}) {
    SCOPED_TRACE(code);
    EXPECT_THROW(Run(code), script::ScriptError);
  }
  // A refused nil must not reset the pointer, because native code dereferences it without a check.
  EXPECT_NE(bag->nums, nullptr);
}

TEST_F(CollectionsTest, AListMemberKeepsItsRecordAlive) {
  bag->ids = {4};
  bag->byKey[1] = "one";
  std::weak_ptr<Bag> weak = bag;
  // Removes the script's own reference to the bag; the reset below removes the fixture's. What
  // remains are ids and keys, which live inside the record and would dangle if it were freed.
  Run("ids = bag.ids; keys = bag.byKey; bag = nil");
  bag.reset();
  // Lua runs a finaliser in one cycle and frees the object in a later one, hence two collections.
  s.DoString("collectgarbage(); collectgarbage()");
  EXPECT_FALSE(weak.expired());
  Run("assert(ids[0] == 4 and keys[1] == 'one'); ids = nil; keys = nil; collectgarbage(); collectgarbage()");
  // Once both member objects are gone the record must go too, so holding a member does not leak
  // it.
  EXPECT_TRUE(weak.expired());
}

TEST_F(CollectionsTest, DictionaryObjectsReadWriteAndWalkTheNativeMap) {
  // Inserted as 3, 1, 2, so that key order and insertion order give different walks.
  for (int k : {3, 1, 2}) {
    bag->byKey[k] = std::to_string(k);
    (*bag->inOrder)[k] = k * 10;
  }
  // Looking up a key of the wrong type counts as absent, but storing a value of the wrong type
  // raises an error. Assigning nil removes a pair. Add refuses a key that is present, so 5 keeps
  // the value 50, while d[1] = 'uno' overwrites.
  Run(R"(
    local function keys(d)
      local out = {}
      for k, v in pairs(d) do out[#out + 1] = k .. '=' .. tostring(v) end
      return table.concat(out, ' ')
    end
    local d, o = bag.byKey, bag.inOrder
    assert(keys(d) == '1=1 2=2 3=3', keys(d))  -- key order
    assert(keys(o) == '3=30 1=10 2=20', keys(o))  -- insertion order
    assert(d.Count == 3 and d[4] == nil and d.missing == nil and d[1] == '1')
    assert(d:ContainsKey(2) and not d:ContainsKey(9) and not d:ContainsKey('x'))
    d[4] = 'four'; d[1] = 'uno'
    assert(d:Remove(2) and not d:Remove(2))
    o[3] = nil
    o:Add(5, 50)
    local ok, err = pcall(o.Add, o, 5, 51)
    assert(not ok and err:find('already'), err)
    assert(not pcall(function() d.Count = 1 end))
    assert(not pcall(function() o[1] = 'x' end))
  )");
  EXPECT_EQ(bag->byKey, (std::map<int32_t, std::string>{{1, "uno"}, {3, "3"}, {4, "four"}}));
  // Copied into a vector of pairs so that the order is compared as well: removing 3 must leave 1
  // and 2 in their places, with 5 added at the end.
  std::vector<std::pair<int32_t, int64_t>> order(bag->inOrder->begin(), bag->inOrder->end());
  EXPECT_EQ(order, (std::vector<std::pair<int32_t, int64_t>>{{1, 10}, {2, 20}, {5, 50}}));

  // Assignment replaces a held map's contents and installs a new shared map; a map object is
  // read as a keyed table wherever a map is taken.
  Run("old = bag.inOrder; bag.byKey = {[7] = 'seven'}; bag.inOrder = {[8] = 80}");
  EXPECT_EQ(bag->byKey, (std::map<int32_t, std::string>{{7, "seven"}}));
  EXPECT_EQ(bag->inOrder->size(), 1u);
  // The second assignment takes the three pairs of old, for keys 1, 2 and 5. Clearing old
  // afterwards would empty the bag's map if the two shared storage.
  Run("assert(old.Count == 3); bag.inOrder = old; old:Clear()");
  EXPECT_EQ(bag->inOrder->size(), 3u) << "a new map with the pairs of the one given";
}

TEST_F(CollectionsTest, FormsNameTheCopyOrTheLiveObject) {
  bag->ids = {1, 2};
  bag->byKey = {{2, "b"}, {1, "a"}};
  tsl::ordered_map<int32_t, int32_t> ordered;
  ordered[9] = 1;
  ordered[4] = 2;
  // Reads bag through this at call time, so the table shows the members as they are when the
  // script asks.
  script::SetGlobalFunction(s.L(), "Record", [this] { return script::AsTable{bag}; });
  script::SetGlobalFunction(s.L(), "Empty", [] { return script::AsTable{std::vector<int32_t>{}}; });
  // The vector is a temporary, so the list object has to own its elements to outlive the call.
  script::SetGlobalFunction(s.L(), "Live", [] { return script::AsList(std::vector<int32_t>{5, 6}); });
  // Wraps the bag's own pointer, so Shared():Add(3) appends to the native nums.
  script::SetGlobalFunction(s.L(), "Shared", [this] { return script::AsList{bag->nums}; });
  script::SetGlobalFunction(s.L(), "Dict", [ordered] { return script::AsDict{ordered}; });
  // The count of 9 is level, six lists and two maps, so a member registered on Bag later changes
  // it. Writing t.level changes the table alone, whereas t.ids[0] = 7 goes through the nested list
  // object to the record.
  Run(R"(
    local t = Record()
    assert(type(t) == 'table' and t.level == 3)
    local n = 0
    for k in pairs(t) do n = n + 1 end
    assert(n == 9, n)
    t.level = 9
    t.ids[0] = 7  -- nested lists stay the record's own list objects
    assert(next(Empty()) == nil)
    local live = Live()
    assert(live.Count == 2 and live[0] == 5)
    Shared():Add(3)
    local d, keys = Dict(), {}
    for k, v in pairs(d) do keys[#keys + 1] = k end
    assert(type(d) == 'table' and d[9] == 1 and d[4] == 2 and #keys == 2)
  )");
  EXPECT_EQ(bag->level, 3) << "a script table is a copy";
  EXPECT_EQ(bag->ids, (std::vector<int32_t>{7, 2}));
  // Ends the test if the element is missing, since Get(0) needs one.
  ASSERT_EQ(bag->nums->size(), 1);
  EXPECT_EQ(bag->nums->Get(0), 3);
}

}  // namespace
