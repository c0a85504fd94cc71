-- The result window of a fight the server decided (an arena fight or its replay): it shows the
-- outcome, and its close button (tapped here on the next frame) leaves for the main city.
plus.class("FightResultUI_pvp")
function FightResultUI_pvp:OnOpen() end
function FightResultUI_pvp:ReveivePvpEndFight(...) self.leave = true end
function FightResultUI_pvp:update()
  if not self.leave then return end
  self.leave = false
  self:OnClose()
end
function FightResultUI_pvp:OnClose(obj)
  CloseWindow("FightResultUI_pvp")
  GameManager.Instance:SetChangeStateNext(GameStatus.HOME)
  GameManager.Instance:ChangeState(GameStatus.CHANGE)
end
return FightResultUI_pvp
