-- A window whose back button leaves for the main city: every window closes and the city loads.
-- `LeaveIn(frames)` has the player tap it that many frames later (1: the next frame).
plus.class("CityBackUI")
function CityBackUI:LeaveIn(frames) self.leaveIn = frames end
function CityBackUI:update()
  if not self.leaveIn then return end
  self.leaveIn = self.leaveIn - 1
  if self.leaveIn > 0 then return end
  self.leaveIn = nil
  self:OnBack()
end
function CityBackUI:OnBack(obj)
  CloseAllUI()
  GameManager.Instance:SetChangeStateNext(GameStatus.HOME)
  GameManager.Instance:ChangeState(GameStatus.CHANGE)
end
return CityBackUI
