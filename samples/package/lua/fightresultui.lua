-- The fight's result window: it shows the outcome, and its close button (tapped here on the next
-- frame) leaves the fight for the main city.
plus.class("FightResultUI")
function FightResultUI:OnOpen() end
function FightResultUI:ReceivePBEndFightResponse(...) self.leave = true end
function FightResultUI:update()
  if not self.leave then return end
  self.leave = false
  self:OnClose()
end
function FightResultUI:OnClose(obj)
  CloseWindow("FightResultUI")
  GameManager.Instance:SetChangeStateNext(GameStatus.HOME)
  GameManager.Instance:ChangeState(GameStatus.CHANGE)
end
return FightResultUI
