-- The manor's home window: the player taps the farm as it opens.
plus.class("Manor_HomeUI")
function Manor_HomeUI:OnOpen() self:OnFarm() end
function Manor_HomeUI:OnFarm(obj) OpenWindow("Manor_FarmUI") end
return Manor_HomeUI
