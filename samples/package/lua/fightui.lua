-- The fight screen's controls. The demo player taps the double-speed button once the fight has
-- applied the stored speed, and the team skill button as soon as the fight takes it (the fight
-- answers with UseSkill).
plus.class("FightUI")
function FightUI:OnOpen()
  self.auto = false
  self.teamSkillUsed = false
end
function FightUI:InitShowInfo(state) self:OnSpeed() end
function FightUI:OnAuto(obj) self.auto = not self.auto end
function FightUI:OnSpeed(obj) GameManager.Instance:SetGameSpeed(2) end
function FightUI:OnTeamSkill(obj)
  local fight = Database.game.fightInfo
  for _, id in ipairs(fight:GetAtkFormation()) do
    if id > 0 then fight:AddUseFormation(id) return end
  end
end
function FightUI:UseSkill(id) self.teamSkillUsed = true end
function FightUI:update()
  if not self.teamSkillUsed then self:OnTeamSkill() end
end
return FightUI
