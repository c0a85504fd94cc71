-- The main road's first steps from the main city: the home line-up and the red points the main
-- screen shows, the walk in the city to task point 1, and the sample dungeon fight started on
-- arrival (chapter 1, dungeon 12, the dungeon window's request), which ends back in the city.
local steps = {}

steps[#steps + 1] = {
  name = "red points",
  start = function(step, screen)
    local shown = screen:ShowRedPoint()
    step:Done(#shown .. " shown")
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
