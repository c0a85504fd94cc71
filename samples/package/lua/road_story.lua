-- The story movie: story 2001 plays its short movie as a story of the game does, and the step is
-- over once the movie has reported its end and the main city is back.
local kStory = 2001
local kMovieLayer = 21
-- A movie that does not start and end within 600 frames is not waited for.
local kBound = 600
local steps = {}

steps[#steps + 1] = {
  name = "story movie",
  start = function(step)
    step.frames = 0
    CommonFunManager.Instance:OpenStory(kStory, 0, 0)
  end,
  update = function(step)
    step.frames = step.frames + 1
    if CommonFunManager.Instance:GetStorymodelLayer() == kMovieLayer then
      step.playing = true
    elseif step.playing and CommonFunManager.Instance:IsHomeState() then
      step:Done("played, back in HOME")
      return
    end
    if step.frames >= kBound then step:Fail(step.playing and "the movie never ended" or "the movie never played") end
  end,
}

return steps
