-- The card draw's home. Shown over the card-draw scene with the boxes, it glides the camera in
-- and draws once from the second box; the drawn hero is shown by "ShowBoxModelUI".
plus.class("GetCardUI")
RoadScenes = RoadScenes or {}
function GetCardUI:ShowGetCardHomeinfo(boxes)
  self.boxes = #boxes
  CommonFunManager.Instance:SetCameraPos(0)
  CommonFunManager.Instance:StartCameraMove()
  MessageSend.Instance:SendPBBoxOpenRequest(2, 1)
end
function GetCardUI:RefreshCoin() end
function GetCardUI:Showshowmodelinfo(type, box) self.drawn = box.allcount end
function GetCardUI:SethighGetCardinfo(box) end
return GetCardUI
