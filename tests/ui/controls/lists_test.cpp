/*
 * Fills grids and tables from a script and checks the items, their late set-up, their pooling and
 * their removal. A fill copies a template once per name and adds the copies at once; routines then
 * load the atlas and set sprites and labels over the next frames, which is why the tests run
 * frames before looking. Each fill or clear changes a counter, and a routine holding an older
 * number does nothing. The same lists are also worked from Lua through the widgets themselves.
 */
#include "ui/controls/lists.h"

#include <limits>
#include <set>

#include "controls_fixture.h"

namespace ui {
namespace {

class ListsTest : public testing::ControlFixture {
 protected:
  void SetUp() override {
    ControlFixture::SetUp();
    testing::FakeAssets& s = *assets_;
    s.atlasHeld = [this](const std::string& a) { return loaded_.count(a) > 0; };
    s.checkAtlas = [this](const std::string& a) { return loaded_.count(a) > 0; };
    // The load completes at once and records the atlas, so later checks find it and `loadCalls_`
    // counts only real requests.
    s.loadAtlas = [this](const std::string& a) {
      ++loadCalls_;
      loaded_.insert(a);
      auto op = std::make_shared<DataLoad>();
      op->done = true;
      return op;
    };
    // The parts cover the cases of item set-up: a sprite that names its picture in separate load
    // fields, a label whose name ends in a number and gets the text 确定, and one without a number
    // that keeps its own text.
    item_ = engine::GameObject::CreateTemplate("Item");
    auto* icon = item_->CreateChild("icon")->AddComponent<toolkit::Sprite>();
    icon->loadAtlas = "items";
    icon->loadSprite = "sword";
    item_->CreateChild("fontlab_7")->AddComponent<toolkit::Label>()->text = "tmpl";
    item_->CreateChild("FONTLAB_x")->AddComponent<toolkit::Label>()->text = "odd";
    scripts_["lua/win.lua"] = testing::ControlScript();
  }
  // Opens a window with a grid and a table, both bound to the script.
  GUIForm* OpenLists() {
    CtrlInfo table = Node("Table", GUIType::GUI_TABLE);
    table.Put(KeyType::TABLEPIVOT, 2);
    table.Put(KeyType::PIVOT, 5);
    return Open({Node("Grid", GUIType::GUI_ASYNCGRID), table}, [](CtrlInfo& f) {
      Bind(f, "grid", LuaValType::GUIGRID, "Grid");
      Bind(f, "table", LuaValType::GUITABLE, "Table");
    });
  }
  // Runs a fill from the script; `seen` collects the callback arguments.
  void Fill(const std::string& ctrl, const std::string& op, const std::string& names) {
    // Made once and reused, so a second fill uses the same template and can get the items the
    // first one returned. It is inactive so that the template itself does not show.
    if (!tmpl_) {
      tmpl_ = engine::Instantiate(*item_);
      tmpl_->SetActive(false);
    }
    lua().GetState().Globals().Set("tmpl", engine::Handle<engine::GameObject>(tmpl_));
    // The callback takes two forms. A counted fill calls it per item with index and object, giving
    // "1=a"; a basic fill calls it once with the whole list, giving "list3".
    Run("seen = {}; local w = GUIManager.Instance:FindWindow('W'):GetLuaObject();"
        "made = w." + ctrl + ":" + op + "(tmpl, {" + names + "}, function(a, b)"
        "  if type(a) == 'number' then seen[#seen + 1] = a .. '=' .. b.name"
        "  else seen[#seen + 1] = 'list' .. #a end end)");
  }
  // Owns the template; `tmpl_` is a plain pointer to its copy in the scene.
  std::unique_ptr<engine::GameObject> item_;
  engine::GameObject* tmpl_ = nullptr;
  std::set<std::string> loaded_;
  int loadCalls_ = 0;
};

TEST_F(ListsTest, CountedAndBasicGridFills) {
  GUIForm* form = OpenLists();
  auto* grid = Find<GUIGrid>(form, "Grid");
  ASSERT_TRUE(grid);
  Fill("grid", "GUIAddChildEx", "'a', 'b', 'c'");
  Frame(3);
  EXPECT_EQ(Eval("table.concat(seen, ' ')"), "1=a 2=b 3=c");
  EXPECT_EQ(loadCalls_, 1);  // one load per fill, the cache checked first
  auto& items = grid->uiGrid->mChildren;
  ASSERT_EQ(items.size(), 3u);
  auto* icon = items[0]->transform().Find("icon")->gameObject().GetComponent<toolkit::Sprite>();
  EXPECT_EQ(icon->atlasName, "items");
  EXPECT_EQ(icon->spriteName, "sword");
  EXPECT_FALSE(icon->asyncHide);
  EXPECT_EQ(items[2]->transform().Find("fontlab_7")->gameObject().GetComponent<toolkit::Label>()->text, "确定");
  EXPECT_EQ(items[0]->transform().Find("FONTLAB_x")->gameObject().GetComponent<toolkit::Label>()->text, "odd");

  // Back to the list-item pool, then taken again first returned first.
  std::vector<engine::GameObject*> before;
  // The raw pointers are copied out because `items` refers to the grid's own list, which the clear
  // empties.
  for (auto& h : items) before.push_back(h.Get());
  grid->ClearActivedChild(true);
  EXPECT_TRUE(grid->uiGrid->mChildren.empty());
  Fill("grid", "GUIAddChild", "'x', 'y', 'z'");
  Frame(3);
  EXPECT_EQ(Eval("table.concat(seen, ' ')"), "list3");
  ASSERT_EQ(grid->uiGrid->mChildren.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(grid->uiGrid->mChildren[i].Get(), before[i]) << i;

  // Removal by name: into the pool, or destroyed.
  engine::Handle<engine::GameObject> y = grid->uiGrid->mChildren[1];
  grid->RemoveChild("y", false);
  Frame();
  EXPECT_FALSE(y);
  // An unknown name removes nothing, so two of the three items remain.
  grid->RemoveChild("nobody", true);
  EXPECT_EQ(grid->uiGrid->mChildren.size(), 2u);
}

// A pooled item whose script cannot be made costs that item its script only: the fill goes on
// and the next frames run.
TEST_F(ListsTest, AnItemWhoseScriptCannotBeMadeIsLoggedAndTheListGoesOn) {
  // Added before the first Fill, since that is when the template is copied; each item then carries
  // the script.
  auto* script = item_->AddComponent<LuaPlusBehaviour>();
  script->luaFile = "nosuchitem";
  script->luaClass = "Item";
  GUIForm* form = OpenLists();
  auto* grid = Find<GUIGrid>(form, "Grid");
  ASSERT_TRUE(grid);
  engine::log::Capture log;
  Fill("grid", "GUIAddChildEx", "'a', 'b'");
  Frame(3);
  EXPECT_EQ(Eval("table.concat(seen, ' ')"), "1=a 2=b");
  // One line per item: the first failure does not keep the second item from being tried.
  EXPECT_EQ(log.Count("window W: script Item of control "), 2u);
  EXPECT_TRUE(log.Contains("nosuchitem"));
  ASSERT_EQ(grid->uiGrid->mChildren.size(), 2u);
  grid->ClearActivedChild(true);  // back to the pool: no script to clear
  Frame();
}

TEST_F(ListsTest, CountersAndStaleRoutines) {
  struct Case {
    int32_t from;
    bool clear;
    int32_t to;
  };
  // Both counters add one, so -5 gives -4, and differ only at the largest value: the clear counter
  // restarts at 0, the fill counter wraps to the smallest.
  const Case cases[] = {{std::numeric_limits<int32_t>::max(), true, 0},
                        {std::numeric_limits<int32_t>::max(), false, std::numeric_limits<int32_t>::min()},
                        {-5, true, -4},
                        {-5, false, -4}};
  for (const Case& c : cases) EXPECT_EQ(c.clear ? NextClearId(c.from) : NextFillId(c.from), c.to);

  GUIForm* form = OpenLists();
  auto* grid = Find<GUIGrid>(form, "Grid");
  Fill("grid", "GUIAddChildEx", "'a'");
  // The number the first fill ran under, kept to start a routine that is out of date after the
  // clear.
  int32_t id = grid->loadId;
  engine::Handle<engine::GameObject> a = grid->uiGrid->mChildren[0];
  auto* label = a->transform().Find("fontlab_7")->gameObject().GetComponent<toolkit::Label>();
  Frame(3);
  // A set-up run again would put 确定 back, so this text shows whether the stale routine did
  // anything.
  label->text = "changed";
  grid->OnClear();
  EXPECT_NE(grid->loadId, id);
  grid->StartCoroutine(grid->AsyncInitPrefabOne(a, id));  // made before the clear: nothing
  EXPECT_EQ(label->text, "changed");

  auto* table = Find<GUITable>(form, "Table");
  EXPECT_EQ(table->uiTable->pivot, toolkit::Pivot::Right);  // PIVOT wins over TABLEPIVOT
  Fill("table", "GUIAddChild", "'r1', 'r2'");
  Frame(3);
  EXPECT_EQ(Eval("table.concat(seen, ' ')"), "list2");
  EXPECT_EQ(table->uiTable->GetChildnum(), 2);
  // Index 5 of two rows raises a script error, caught here by pcall, and both rows stay.
  Run("ok, err = pcall(function() GUIManager.Instance:FindWindow('W'):GetLuaObject().table:TabelRemoveChild(5) end)");
  EXPECT_EQ(Eval("ok"), "false");
  EXPECT_EQ(table->uiTable->GetChildnum(), 2);
  // Rows are counted from 0 here, so this removes "r1" and "r2" moves to the front.
  EXPECT_TRUE(table->TabelRemoveChild(0));
  EXPECT_EQ(table->uiTable->mChildren[0]->name(), "r2");
}

TEST_F(ListsTest, ScriptsWorkTheListWidgetsThroughTheControls) {
  GUIForm* form = OpenLists();
  Fill("grid", "GUIAddChild", "'a'");  // makes the template
  // The widgets go into Lua globals so that the later calls can use them without finding the
  // window again.
  Run("local w = GUIManager.Instance:FindWindow('W'):GetLuaObject(); g = w.grid.uiGrid; t = w.table.uiTable;"
      "g:AddChildFromTemplatePool(tmpl, 'b');"
      "t:AddChildFromTemplatePool(tmpl, 'r1'); t:AddChildFromTemplatePool(tmpl, 'r2')");
  // Lua sees mChildren counted from 1, while the table's RemoveChild below still counts from 0.
  EXPECT_EQ(Eval("#g.mChildren .. ' ' .. g.mChildren[2].name .. ' ' .. t:GetChildnum()"), "2 b 2");
  Run("g:RemoveChild('a', false); t:RemoveChild(0)");
  EXPECT_EQ(Eval("#g.mChildren .. ' ' .. g.mChildren[1].name .. ' ' .. t.mChildren[1].name"), "1 b r2");
  // Without a pcall the script error reaches C++ as an exception.
  EXPECT_THROW(Run("t:RemoveChild(5)"), script::ScriptError);
  EXPECT_THROW(Run("g:AddChildFromTemplatePool(nil, 'c')"), script::ScriptError);
  Run("g:ClearActivedChild(true); t:ClearChild()");
  EXPECT_EQ(Eval("#g.mChildren .. ' ' .. t:GetChildnum()"), "0 0");
  // Seen from C++, the list is empty too: script and control work on the same widget.
  EXPECT_EQ(Find<GUIGrid>(form, "Grid")->uiGrid->mChildren.size(), 0u);
}

}  // namespace
}  // namespace ui
