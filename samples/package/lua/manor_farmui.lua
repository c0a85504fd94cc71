-- The manor's fields: the player taps harvest as the window opens; once the harvest reply has
-- shown the fields again, the back button (tapped here on the next frame) leads to the city.
plus.class("Manor_FarmUI")
function Manor_FarmUI:OnOpen() self:OnHarvest() end
function Manor_FarmUI:OnHarvest(obj) MessageSend.Instance:SendPBManorHarvestRequest(0) end
function Manor_FarmUI:ShowInfo() self.leave = true end
function Manor_FarmUI:update()
  if not self.leave then return end
  self.leave = false
  self:OnBack()
end
function Manor_FarmUI:OnBack(obj)
  CloseAllUI()
  GameManager.Instance:SetChangeStateNext(GameStatus.HOME)
  GameManager.Instance:ChangeState(GameStatus.CHANGE)
end
return Manor_FarmUI
