-- The main road's plays away from the main city, each ending back in it: a replay of the
-- arena's recorded fight (record 1, the video the arena's fight log lists), the fairyland
-- scene, and the manor, where the farm is harvested.
local steps = {}

-- A step that leaves the city with `go` and is over once the main screen has opened again.
local function Away(name, result, go)
  return {
    name = name,
    start = function(step)
      step:Leave()
      go()
    end,
    update = function(step)
      if step:Back() then step:Done(result) end
    end,
  }
end

steps[#steps + 1] = Away("arena replay", "replay watched, back in the city", function()
  MessageSend.Instance:SendPBFightRecordRequest(4, 1)
end)

steps[#steps + 1] = Away("fairyland", "fairyland shown, back in the city", function()
  OpenWindow("FairylandUI_HomeUI")
end)

steps[#steps + 1] = Away("manor harvest", "harvested, back in the city", function()
  MessageSend.Instance:SendPBManorHomeRequest(0, 0)
end)

return steps
