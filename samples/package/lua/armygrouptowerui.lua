-- The army-group tower's floor over its map: the monsters get their HP bars, which follow them
-- on screen; the player drags over the floor, beats the third slot's monster, looks a second and
-- taps back to the city.
require("citybackui")
plus.class("ArmygroupTowerUI", CityBackUI)
RoadScenes = RoadScenes or {}
function ArmygroupTowerUI:OnOpen()
  local tower = ArmyGroupTowerMag.Instance
  tower:ShowMonsterAtts()
  local bars = {}
  for index = 0, 5 do
    local bar = GameObject.Find("Monsterhps/monsterhp_" .. index)
    if bar then bars[#bars + 1] = bar end
  end
  tower:Clearallhps()
  for _, bar in ipairs(bars) do tower:Addhpobj(bar) end
  tower.hpobjs = bars
  local monsters = tower.allmonsters
  local shown = 0
  for _ in pairs(monsters) do shown = shown + 1 end
  -- Over the floor away from the monsters, whose HP bars take a finger of their own.
  RoadDragScreen(100, 600, 10, 0, 2)
  tower:Removeenemy(3)
  monsters[3] = nil
  tower.allmonsters = monsters
  RoadScenes.tower = shown .. " monsters and " .. #bars .. " HP bars shown, slot 3 beaten, back in the city"
  self:LeaveIn(30)
end
function ArmygroupTowerUI:Receivetowerinfo() end
function ArmygroupTowerUI:OnBack(obj)
  local tower = ArmyGroupTowerMag.Instance
  tower:Clearallhps()
  tower:OnExit()
  local bars = GameObject.Find("Monsterhps")
  if bars then bars:Destroy() end
  CityBackUI.OnBack(self, obj)
end
return ArmygroupTowerUI
