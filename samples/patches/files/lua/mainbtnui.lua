-- The main screen's buttons, as patch 2 ships them: the screen greets the player on opening. It
-- also plays the road (road.lua): the steps a player takes from the main city, one after another.
require("road")
plus.class("MainBtnUI")
function MainBtnUI:OnOpen()
  GUIManager.Instance:ShowNote("Welcome to the city (main screen of patch 2)")
  if self.exp then self.exp:ChangePlan(0.5) end
  Database.RefreshRedStateDic()
  self:ShowRedPoint()
  Road.Opened()
end
-- The badges: every raised key of the red-point table, named in the log.
function MainBtnUI:ShowRedPoint()
  local shown = {}
  for key, on in pairs(Database.game.RedStateDic) do
    if on then shown[#shown + 1] = key end
  end
  table.sort(shown)
  print("red points shown: " .. (#shown > 0 and table.concat(shown, " ") or "none"))
end
-- The event book's button: the events waiting (their numbers), named when they change.
function MainBtnUI:ShowEventBookbtn(ids)
  local shown = table.concat(ids, " ")
  if shown == self.eventsShown then return end
  self.eventsShown = shown
  print("event book: " .. (#ids > 0 and (#ids .. " waiting: " .. shown) or "nothing waiting"))
end
function MainBtnUI:OnShop(obj) OpenWindow("ShopUI") end
function MainBtnUI:SetPlayerName(name) self.playerName = name end
function MainBtnUI:update() Road.Update(self) end
return MainBtnUI
