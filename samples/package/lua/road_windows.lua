-- The main road's visit to the bag (PackUI): its list is filled and scrolled, the quantity spin
-- turned, the second tab picked, the hero's model shown and turned, the touch button pressed and
-- an item dropped, as a player's fingers would; then the bag is closed again.
local steps = {}
-- A bag that does not fill within 300 frames is not waited for.
local kBound = 300
-- Frames the bag stays up once used, so that its small scripts run a while.
local kLinger = 30

local function Used(seen)
  local done = {}
  local function note(ok, what) if ok then done[#done + 1] = what end end
  note(seen.items > 0, seen.items .. " items listed")
  note(seen.rows > 0, seen.rows .. " rows")
  note(seen.scrolled, "list scrolled")
  note(seen.count ~= nil, "spin at " .. tostring(seen.count))
  note(seen.tab ~= nil, "tab " .. tostring(seen.tab))
  note(seen.model, "model shown")
  note(seen.sorted, "touch button pressed")
  note(seen.dropped, "item dropped")
  return done
end

steps[#steps + 1] = {
  name = "bag window",
  start = function(step)
    step.frames = 0
    OpenWindow("PackUI")
  end,
  update = function(step)
    step.frames = step.frames + 1
    local bag = PackUI and PackUI.current
    local seen = PackUI and PackUI.seen
    if not step.usedAt then
      if step.frames >= kBound then step:Fail("the bag never filled") return end
      if not bag or seen.items < seen.listed or seen.rows < seen.pages or not bag.hero.ani then return end
      seen.model = true
      seen.scrolled = RoadDrag("PackUI/Drag", 0, 40)
      RoadPress("PackUI/Count/addOne")
      RoadPress("PackUI/Tabs/GUITab_1")
      RoadDrag("PackUI/Hero", 40, 0)
      RoadPress("PackUI/Touch")
      -- The drop slot drawn onto the hero's model, which is no drop slot: the slot takes its own drop.
      RoadDrag("PackUI/Drop", 0, 200)
      step.usedAt = step.frames
      return
    end
    if step.frames < step.usedAt + kLinger then return end
    local done = Used(seen)
    RoadPress("PackUI/backBtn")
    if #done < 8 then step:Fail(table.concat(done, ", ")) return end
    step:Done(table.concat(done, ", ") .. ", closed")
  end,
}

return steps
