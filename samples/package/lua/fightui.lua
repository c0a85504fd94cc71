-- The fight screen's controls.
plus.class("FightUI")
function FightUI:OnOpen() self.auto = false end
function FightUI:OnAuto(obj) self.auto = not self.auto end
return FightUI
