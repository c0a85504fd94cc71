-- The shop's stand-in: it has no goods; it stays up for a second (30 frames) and closes itself.
plus.class("ShopUI")
function ShopUI:OnOpen() self.frames = 0 end
function ShopUI:update()
  self.frames = (self.frames or 0) + 1
  if self.frames == 30 then CloseWindow("ShopUI") end
end
return ShopUI
