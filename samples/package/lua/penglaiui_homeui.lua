-- The Penglai home over the guild battle island: it builds the island, asks for the battle's
-- home (whose forts the reply shows), turns the camera with a finger drawn over its drag surface
-- (which hands the drag on to the island), and taps back to the city a second later, taking the
-- island down.
require("citybackui")
plus.class("PenglaiUI_HomeUI", CityBackUI)
RoadScenes = RoadScenes or {}
function PenglaiUI_HomeUI:OnOpen()
  self.island = PrefabsFactory.PlaceScene("bg_fortressB")
  Database.game.fort = self.island
  local surface = self.drag and self.drag:GetSceneComponent("DragScreen")
  if surface then surface.mOnDragObj = self.island end
  MessageSend.Instance:SendPBGBattleHomeRequest(0)
end
function PenglaiUI_HomeUI:ShowInfo()
  RoadDrag("PenglaiUI_HomeUI/DragScreen", 4, 0)
  RoadPress("PenglaiUI_HomeUI/DragScreen")
  local intact = 0
  for i = 1, 6 do
    if Database.game.fortPos[i] >= 1 then intact = intact + 1 end
  end
  RoadScenes.penglai = intact .. " of 6 forts standing, back in the city"
  self:LeaveIn(30)
end
function PenglaiUI_HomeUI:OnBack(obj)
  if self.island then self.island:Destroy() end
  self.island = nil
  Database.game.fort = nil
  CityBackUI.OnBack(self, obj)
end
return PenglaiUI_HomeUI
