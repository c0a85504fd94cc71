-- The main road's short visits to the feature scenes, each entered through its own request,
-- reply, state and window and left again: the formation, the card draw, the army-group tower,
-- Penglai and the escort (each in SPECIALUI, back in the city), then the mole game and the mini
-- chat strip over the main screen. The windows write what they did into `RoadScenes`.
RoadScenes = RoadScenes or {}
local steps = {}

local function Result(step, key, where)
  local said = RoadScenes[key]
  RoadScenes[key] = nil
  if said then step:Done(said) else step:Fail("no " .. key .. " shown " .. where) end
end

-- A visit that leaves the city with `go` and is over once the main screen has opened again.
local function Away(name, key, go)
  return {
    name = name,
    start = function(step)
      RoadScenes[key] = nil
      step:Leave()
      CloseWindow("MainBtnUI")
      go()
    end,
    update = function(step)
      if step:Back() then Result(step, key, "before the city came back") end
    end,
  }
end
-- A visit over the main screen: over once the window has said what it did.
local function Over(name, key, go, frames)
  return {
    name = name,
    start = function(step)
      RoadScenes[key] = nil
      step.left = frames
      go()
    end,
    update = function(step)
      step.left = step.left - 1
      if RoadScenes[key] or step.left <= 0 then Result(step, key, "in time") end
    end,
  }
end
local function Enter(scene)
  GameManager.Instance:SetChangeStateNextByIndex(GameStatus.SPECIALUI, scene)
  GameManager.Instance:ChangeState(GameStatus.CHANGE)
end

steps[#steps + 1] = Away("formation", "formation", function() Enter(SpecialUIs.BUZHENG) end)
steps[#steps + 1] = Away("card draw", "card", function()
  MessageSend.Instance:SendPBBoxHomeRequest(0)
  Enter(SpecialUIs.GETCARD)
end)
steps[#steps + 1] = Away("army-group tower", "tower", function() OpenWindow("ArmygroupTowerOpenUI") end)
steps[#steps + 1] = Away("Penglai", "penglai", function() Enter(SpecialUIs.PENGLAI) end)
steps[#steps + 1] = Away("escort", "escort", function() OpenWindow("DartUI") end)
steps[#steps + 1] = Over("mole game", "mole", function() OpenWindow("HitMiceUI") end, 300)
steps[#steps + 1] = Over("mini chat", "minichat", function() OpenWindow("MiniChatUI") end, 60)

return steps
