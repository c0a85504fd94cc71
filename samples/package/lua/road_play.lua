-- The main road's plays away from the main city, each ending back in it: a replay of the
-- arena's recorded fight (record 1, the video the arena's fight log lists), the fairyland
-- scene, and the manor, where the farm is harvested.
local steps = {}

-- A step that leaves the city with `go` and is over once the main screen has opened again,
-- with the result `result()` tells then.
local function Away(name, result, go)
  return {
    name = name,
    start = function(step)
      step:Leave()
      go()
    end,
    update = function(step)
      if step:Back() then step:Done(result()) end
    end,
  }
end
local function Says(text) return function() return text end end

-- What the last harvest showed: each crop with its yield, or that nothing was ripe.
local function Harvested()
  local shown = {}
  local shows = Database.GetManorInfo(0).shows
  for i = 0, shows.Count - 1 do
    shown[#shown + 1] = shows[i].value .. " of crop " .. shows[i].key
  end
  if #shown == 0 then return "nothing ripe, back in the city" end
  return "harvested " .. table.concat(shown, ", ") .. ", back in the city"
end

steps[#steps + 1] = Away("arena replay", Says("replay watched, back in the city"), function()
  MessageSend.Instance:SendPBFightRecordRequest(4, 1)
end)

steps[#steps + 1] = Away("fairyland", Says("fairyland shown, back in the city"), function()
  OpenWindow("FairylandUI_HomeUI")
end)

steps[#steps + 1] = Away("manor harvest", Harvested, function()
  MessageSend.Instance:SendPBManorHomeRequest(0, 0)
end)

return steps
