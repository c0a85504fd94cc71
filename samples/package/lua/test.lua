-- The default script class of a script component: it notes every call it receives in
-- `test.calls` so that a run can be checked afterwards.
plus.class("test")

test.calls = {}

local function note(text)
  test.calls[#test.calls + 1] = text
end

function test:ctor()
  test.last = self
end

function test.awake(...)
  -- Called with no arguments; the object is reachable as test.last.
  note("awake " .. select("#", ...) .. " " .. tostring(test.last and test.last.label))
end

function test:start()
  note("start")
end

function test:update(dt, unscaled)
  note(string.format("update %.2f %.2f", dt, unscaled))
end

function test:lateUpdate()
  note("lateUpdate")
end

function test:fixedUpdate()
  note("fixedUpdate")
end

function test:fail(text)
  error(text)
end

function test:add(a, b)
  return a + b
end

return test
