-- The escort window. Opened in the city it asks for the escort, whose answer leads to the escort
-- map; there it lays out the route, pans the camera along it with a finger and lets the first cart arrive (the
-- cart is removed two seconds later and the window told), then taps back to the city.
require("citybackui")
plus.class("DartUI", CityBackUI)
RoadScenes = RoadScenes or {}
function DartUI:OnOpen() MessageSend.Instance:SendPBDartHomeRequest() end
function DartUI:ReceivePBDartHomeResponse()
  if GameManager.Instance.CurStateType ~= GameStatus.HOME then return end
  self.runs = Database.game.dartHomeInfo.last
  GameManager.Instance:SetChangeStateNextByIndex(GameStatus.SPECIALUI, SpecialUIs.DART)
  GameManager.Instance:ChangeState(GameStatus.CHANGE)
end
function DartUI:LoadPlayerDart() end
function DartUI:update()
  if not self.map and GameManager.Instance.CurStateType == GameStatus.SPECIALUI then
    self.map = PrefabsFactory.PlaceMap("map_Dart")
    -- A finger drawn down the screen over the map's drag surface pans the camera along the route,
    -- and a tap beside the carts picks none.
    RoadDragScreen(640, 200, 0, 120, 4)
    RoadTapScreen(100, 600)
    CommonFunManager.Instance:DestroyNowDart(self.map:FindChild("route/vehicle_2"), self.map:FindChild("route/vehicle_1"), true)
  end
  CityBackUI.update(self)
end
function DartUI:DartArriveAimToDestroy(flag)
  RoadScenes.escort = (self.runs or 0) .. " runs left, a cart arrived, back in the city"
  self:LeaveIn(1)
end
function DartUI:OnBack(obj)
  if self.map then self.map:Destroy() end
  self.map = nil
  CityBackUI.OnBack(self, obj)
end
return DartUI
