-- The fight screen's controls. The demo player taps the double-speed button as the fight opens.
plus.class("FightUI")
function FightUI:OnOpen()
  self.auto = false
  self:OnSpeed()
end
function FightUI:OnAuto(obj) self.auto = not self.auto end
function FightUI:OnSpeed(obj) GameManager.Instance:SetGameSpeed(2) end
return FightUI
