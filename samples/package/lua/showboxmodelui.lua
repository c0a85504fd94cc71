-- The drawn hero over the card-draw scene: the cards turn to the draw's faces, the strip scrolls,
-- the camera glides out, and the player taps back to the city a second later.
require("citybackui")
plus.class("ShowBoxModelUI", CityBackUI)
RoadScenes = RoadScenes or {}
function ShowBoxModelUI:ShowOneInfo(hero, type)
  Database.game.CardIndex = 2
  local card = GameObject.Find("GetCardScene/cards/card2")
  if card then Database.GetTexture(card) end
  local strip = GameObject.Find("GetCardScene/strip")
  if strip then Database.GetCardMoves(strip, Vector3(10, 0, 0), Vector3(-6, 0, 0), 2, Vector3(0, -2, 0)) end
  CommonFunManager.Instance:SetCameraPos(1)
  CommonFunManager.Instance:StartCameraMoveOut()
  RoadScenes.card = "drew hero " .. hero .. " from box " .. type .. ", back in the city"
  self:LeaveIn(30)
end
function ShowBoxModelUI:ShowtenInfo(heroes, type) self:ShowOneInfo(heroes[1].key, type) end
return ShowBoxModelUI
