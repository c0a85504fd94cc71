-- The second client's road: it signs in with its own account and waits in the main city.
local steps = {}
steps[#steps + 1] = {
  name = "in the city",
  start = function(step) step:Done("waiting") end,
}
return steps
