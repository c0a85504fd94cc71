-- The manor's home window: as it opens the camera flies in over the farm, and the fly-in's last
-- frame opens the farm window (the scene's animation event); the player's tap on the farm does
-- the same.
plus.class("Manor_HomeUI")
function Manor_HomeUI:OnOpen()
  local manor = ManorManager.Instance
  if not manor then
    self:OnFarm()
    return
  end
  local info = Database.GetManorInfo(0)
  manor:PlayCamAni("manorCam", info and info.theme or 1)
end
function Manor_HomeUI:OnFarm(obj) OpenWindow("Manor_FarmUI") end
return Manor_HomeUI
