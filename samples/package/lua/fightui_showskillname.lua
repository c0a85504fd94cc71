-- The skill banner of a fight: the fight hands it the skill's name, side, icon and type; it
-- stays up for a second (30 frames) and closes itself.
plus.class("FightUI_ShowSkillName")
function FightUI_ShowSkillName:OnOpen() self.frames = 0 end
function FightUI_ShowSkillName:SetShowInfo(name, isMine, icon, type, str)
  self.skillName = name
  self.frames = 0
end
function FightUI_ShowSkillName:update()
  self.frames = (self.frames or 0) + 1
  if self.frames == 30 then CloseWindow("FightUI_ShowSkillName") end
end
return FightUI_ShowSkillName
