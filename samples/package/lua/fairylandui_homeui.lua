-- The fairyland's home window. Opened in the main city it covers the main screen and asks for the
-- fairyland, whose reply leads into its map; over the map it is shown the nodes, the player draws
-- a finger over its drag surface (which hands the drag on to the map, whose camera rig moves and
-- tells this window), and looks at them for a second before tapping the back button to the main city.
require("citybackui")
plus.class("FairylandUI_HomeUI", CityBackUI)
function FairylandUI_HomeUI:OnOpen()
  if GameManager.Instance.CurStateType == GameStatus.HOME then
    CloseWindow("MainBtnUI")
    MessageSend.Instance:SendPBVisionalHomeRequest(0)
  end
end
function FairylandUI_HomeUI:ShowInfo()
  local surface = self.drag and self.drag:GetSceneComponent("DragScreen")
  if surface then surface.mOnDragObj = GameObject.Find("map_Fairyland") end
  RoadDrag("FairylandUI_HomeUI/DragScreen", 40, 0)
  self:LeaveIn(30)
end
function FairylandUI_HomeUI:SetPos() self.moved = true end
return FairylandUI_HomeUI
