-- The main screen's buttons.
plus.class("MainBtnUI")
function MainBtnUI:OnOpen()
  if self.exp then self.exp:ChangePlan(0.5) end
  Database.RefreshRedStateDic()
  self:ShowRedPoint()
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
function MainBtnUI:OnShop(obj) OpenWindow("ShopUI") end
function MainBtnUI:SetPlayerName(name) self.playerName = name end
-- The main screen goes to the sample dungeon once per run, as a tap on its dungeon button would:
-- the start request of chapter 1, dungeon 12 (the dungeon window's sender). First, once the city
-- is shown, the player walks to the city's task point 1 and the fight starts on arrival, as a
-- task's "go there" button would; a city that does not show within 300 frames is not waited for.
MainBtnUI.dungeon = MainBtnUI.dungeon or {chapter = 1, id = 12}
MainBtnUI.waited = MainBtnUI.waited or 0
function MainBtnUI.Fight()
  if MainBtnUI.fought then return end
  MainBtnUI.fought = true
  MessageSend.Instance:SendPBStartFightRequest(1, {MainBtnUI.dungeon.chapter, MainBtnUI.dungeon.id})
end
function MainBtnUI:update()
  if MainBtnUI.fought or MainBtnUI.walking then return end
  local city = GameManager.Instance.CityObj
  if city == nil then
    MainBtnUI.waited = MainBtnUI.waited + 1
    if MainBtnUI.waited >= 300 then MainBtnUI.Fight() end
    return
  end
  MainBtnUI.walking = true
  -- Already there, or no walk started (no such point, or out of reach): the fight starts now.
  if city:CheckTaskPos(1, MainBtnUI.Fight) or not city.moveTarget then MainBtnUI.Fight() end
end
return MainBtnUI
