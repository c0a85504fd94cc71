-- The army-group tower's gate, opened from the city: it asks for the tower's state and, while the
-- tower is closed, opens it; the open answer leads into the tower.
plus.class("ArmygroupTowerOpenUI")
function ArmygroupTowerOpenUI:OnOpen() MessageSend.Instance:SendPBGTowerHomeRequest() end
function ArmygroupTowerOpenUI:Receivehomeinfo(state)
  if state == 1 then MessageSend.Instance:SendPBGTowerOpenRequest(1, 0) end
end
function ArmygroupTowerOpenUI:OpenReceive() end
function ArmygroupTowerOpenUI:OnBack(obj) CloseWindow("ArmygroupTowerOpenUI") end
return ArmygroupTowerOpenUI
