-- The bag: the player's props, usable ones first and then the materials, each page in the bag's
-- own order, fill the list in the scroll view (a grid); the rows beside it (a table) name the two
-- pages; the quantity spin counts how many to use, the two tabs pick a page, the first hero of
-- the team turns in its slot, the head title shows the bag owner's title, and the touch button
-- sorts the bag. The road's bag step (road_windows.lua) works them as a player's fingers would;
-- the window notes what each did in `PackUI.seen`.
plus.class("PackUI")
PackUI.kTitle = 1
PackUI.kHero = 20001

-- The bag's two pages as the list shows them: item names in the pack view's order, and one row
-- per page with its count.
function PackUI.Listed()
  local pack = Database.GetPackAllItemInfoTable()
  local items, rows = {}, {}
  for _, page in ipairs({"props", "mats"}) do
    -- A list object, counted from 0.
    local list = pack[page]
    for i = 0, list.Count - 1 do
      items[#items + 1] = "item_" .. list[i].bid
    end
    rows[#rows + 1] = page .. " " .. list.Count
  end
  return items, rows
end

-- The item template comes with the window.
function PackUI:OnLoad() return {"packitem"} end

function PackUI:OnOpen()
  PackUI.current = self
  PackUI.seen = {items = 0, rows = 0}
  local item = GetGUIPrefab("packitem")
  local items, rows = PackUI.Listed()
  PackUI.seen.listed, PackUI.seen.pages = #items, #rows
  print("bag: " .. (#items > 0 and table.concat(items, " ") or "empty") .. " (" .. table.concat(rows, ", ") .. ")")
  self.grid:GUIAddChildEx(item, items, function(i, obj) PackUI.seen.items = i end)
  self.rows:GUIAddChild(item, rows, function(objs) PackUI.seen.rows = #objs end)
  self.hero:AddShowModel(PackUI.kHero, 8, false)
  self.icon:ChangeTextureValue("icon_sword")
  self.icon.IsSetGray = true
  CommonFunManager.Instance:ChangeTittleInfo(PackUI.kTitle, self.title)
  self.touch.SendMessageObj = self.form
  self.weight:ChangePlan(0.25)
  self.link:setText("[url=shop]To the shop[/url]")
  self.search.input.value = "sword"
  -- The window's own sound, and the private line's sound the window preloaded.
  self.sound:PlaySound()
  self.sound:PlayMusicClip("tinkle")
end

-- The spin's buttons: the count after the step.
function PackUI:OnCount(obj) PackUI.seen.count = self.count.count end
-- Asked before a tab changes: every page may be shown.
function PackUI:OnTab(want, current)
  PackUI.seen.tab = want
  return want
end
-- The touch button: sorts the bag, so the list is filled again.
function PackUI:OnClick(obj)
  PackUI.seen.sorted = true
  self.icon.IsSetGray = false
end
function PackUI:OnDrop(obj) PackUI.seen.dropped = true end
function PackUI:OnBack(obj) CloseWindow("PackUI") end
function PackUI:OnClose()
  if PackUI.current == self then PackUI.current = nil end
end
return PackUI
