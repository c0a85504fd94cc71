-- The fight screen's controls. The demo player taps the double-speed button once the fight has
-- applied the stored speed, and the team skill button as soon as the fight takes it (the fight
-- answers with UseSkill).
plus.class("FightUI")
function FightUI:OnOpen()
  self.auto = false
  self.teamSkillUsed = false
end
-- The speed button steps 1, 1.5, 2, 1, ...: it is tapped until the stored speed becomes double.
function FightUI:InitShowInfo(state)
  local speed = CommonFunManager.Instance.gameSettingInfo.GameSpeed
  while speed < 2 do
    RoadPress("FightUI/buttons/SpeedBtn")
    speed = speed + 0.5
  end
end
function FightUI:OnAuto(obj) self.auto = not self.auto end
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
