-- The main road's first steps from the main city: the home line-up and the red points the main
-- screen shows, the walk in the city to task point 1, and the sample dungeon fight started on
-- arrival (chapter 1, dungeon 12, the dungeon window's request), which ends back in the city.
require("road_replies")
local steps = {}

-- The main city's reply brings the line-up and most of what the red points are reckoned from.
local PBMainCityResponse = 200026
local cityReplies = 0
RoadReplies.On(PBMainCityResponse, "protobuf.PBMainCityResponse", function() cityReplies = cityReplies + 1 end)

steps[#steps + 1] = {
  name = "red points",
  start = function(step) step.waited = 0 end,
  -- Shown once the main city's reply is in (or after 150 frames without it).
  update = function(step, screen)
    step.waited = step.waited + 1
    if cityReplies == 0 and step.waited < 150 then return end
    Database.RefreshRedStateDic()
    screen:ShowRedPoint()
    local shown = {}
    for key, on in pairs(Database.game.RedStateDic) do
      if on then shown[#shown + 1] = key end
    end
    table.sort(shown)
    step:Done(#shown > 0 and ("keys " .. table.concat(shown, " ") .. " shown") or "none shown")
  end,
}

steps[#steps + 1] = {
  name = "city walk",
  start = function(step)
    step.waited = 0
  end,
  -- A city that does not show within 300 frames is not waited for.
  update = function(step)
    if step.walking then return end
    local city = GameManager.Instance.CityObj
    if city == nil then
      step.waited = step.waited + 1
      if step.waited >= 300 then step:Fail("no city shown") end
      return
    end
    step.walking = true
    local arrived = function() step:Done("arrived at task point 1") end
    -- Already there, or no walk started (no such point, or out of reach).
    if city:CheckTaskPos(1, arrived) then return end
    if not city.moveTarget then step:Fail("task point 1 out of reach") end
  end,
}

steps[#steps + 1] = {
  name = "dungeon fight",
  start = function(step)
    step:Leave()
    MessageSend.Instance:SendPBStartFightRequest(1, {1, 12})
  end,
  -- Over once the fight has been shown and its result window has led back to the city.
  update = function(step)
    if step:Back() then step:Done("fought, back in the city") end
  end,
}

return steps
