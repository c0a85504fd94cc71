-- The road a player walks from the main city: named steps played one after another, each
-- started from the main screen once the one before it is over, and each reported with its
-- result. A step is a table {name = ..., start = function(step) ... end}; its start begins what
-- a player's taps would, and the step ends by calling step:Done(result) or step:Fail(why),
-- possibly frames later and in another state. `update(step)`, when given, runs every frame the
-- main screen is up while the step is under way. The second client ("peer" road) plays its own
-- list.
Road = Road or {}
Road.Step = Road.Step or {}
Road.Step.__index = Road.Step

function Road.Step:Done(result)
  if self.over then return end
  self.over = true
  RoadStep(self.name, result or "done", true)
end
function Road.Step:Fail(why)
  if self.over then return end
  self.over = true
  RoadStep(self.name, why or "failed", false)
end

-- The steps of a road, in order: each module returns a list of steps.
Road.modules = Road.modules or {
  main = {"road_guide", "road_home", "road_social", "road_play", "road_scenes", "road_story", "road_windows"},
  peer = {"road_guide", "road_peer"},
}

function Road.Load()
  if Road.list then return end
  Road.list = {}
  Road.at = 0
  for _, module in ipairs(Road.modules[RoadName()] or {}) do
    for _, step in ipairs(require(module)) do
      Road.list[#Road.list + 1] = setmetatable(step, Road.Step)
    end
  end
end

-- Called by the main screen each time it opens: counts the entries into the main city, so that a
-- step that leaves it knows when it is back.
function Road.Opened()
  Road.homeEntries = (Road.homeEntries or 0) + 1
end
-- For a step that leaves the city: true once the main screen has opened again since `Leave`.
function Road.Step:Leave()
  self.leftAt = Road.homeEntries or 0
end
function Road.Step:Back()
  return self.leftAt ~= nil and (Road.homeEntries or 0) > self.leftAt
end

-- Called every frame by the main screen: runs the step under way, or starts the next one.
function Road.Update(screen)
  Road.Load()
  local step = Road.list[Road.at]
  if step and not step.over then
    if step.update then step:update(screen) end
    return
  end
  if Road.finished then return end
  Road.at = Road.at + 1
  step = Road.list[Road.at]
  if step == nil then
    Road.finished = true
    RoadFinished()
    return
  end
  RoadBegin(step.name)
  step.screen = screen
  step:start(screen)
end

return Road
