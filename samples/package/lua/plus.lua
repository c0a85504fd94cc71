-- plus: the class helpers that every script object is made with.
--   plus.class(name [, super]) declares a class as the global table `name`;
--   plusNew(cls) makes an instance: fields are the instance's own, methods come from the class
--   (and its super classes), and `ctor`, when the class has one, runs on the new instance.
plus = plus or {}

local metas = setmetatable({}, { __mode = "k" })

local function metaOf(cls)
  local m = metas[cls]
  if not m then
    m = { __index = cls }
    metas[cls] = m
  end
  return m
end

function plus.class(name, super)
  local cls = _G[name] or {}
  if super then setmetatable(cls, { __index = super }) end
  cls.__className = name
  _G[name] = cls
  return cls
end

function plusNew(cls)
  if type(cls) ~= "table" then
    error("plusNew: no class table (got " .. type(cls) .. ")", 2)
  end
  local obj = setmetatable({}, metaOf(cls))
  if obj.ctor then obj:ctor() end
  return obj
end

return plus
