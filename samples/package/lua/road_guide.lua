-- The first guide of a new character, which the game starts on the first entry into the city:
-- each step is followed by a tap where its hand points (a step without a hand waits for its own
-- trigger), until the guide is over and saved as done. A character that took it before is not
-- guided again.
local kFirstGuide = 1
local kOverlay = "GuidRoot"
local kHand = "GuidRoot/GuidePre/hand"
-- A guide that does not move on within 600 frames is not waited for.
local kBound = 600
local steps = {}

steps[#steps + 1] = {
  name = "guide",
  start = function(step)
    step.frames = 0
    step.seen = {}
    step.count = 0
    step.taps = 0
    local game = Database.game
    if game:checkGuidIsRun(kFirstGuide) then return end
    if game.player.guide > kFirstGuide then
      step:Done("done before")
    else
      step:Fail("guide " .. game.player.guide .. " not started")
    end
  end,
  update = function(step)
    local game = Database.game
    step.frames = step.frames + 1
    if game:checkGuidIsRun(kFirstGuide) then
      local id = game:GetCurrenGuideInfoID()
      if not step.seen[id] then
        step.seen[id] = true
        step.count = step.count + 1
      end
      -- One tap per step, once the one before has played; a tap that lands on nothing is tried
      -- again the next frame.
      if step.tapped ~= id and RoadShown(kHand) and RoadFingerIdle() and RoadTap(kHand) ~= "" then
        step.tapped = id
        step.taps = step.taps + 1
      end
      if step.frames >= kBound then step:Fail("stuck at guide step " .. id) end
      return
    end
    -- The last tap's click may be this frame's: the mask goes with it.
    if not RoadFingerIdle() then return end
    if RoadShown(kOverlay) then
      step:Fail("the guide's mask stayed over the screen")
    elseif game.player.guide > kFirstGuide then
      step:Done("followed " .. step.count .. " steps with " .. step.taps .. " taps, saved")
    else
      step:Fail("guide over but not saved")
    end
  end,
}

return steps
