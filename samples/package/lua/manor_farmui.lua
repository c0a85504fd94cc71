-- The manor's fields: the player taps harvest as the window opens; once the harvest reply has
-- shown the fields again, the back button (tapped here on the next frame) leads to the city.
require("citybackui")
plus.class("Manor_FarmUI", CityBackUI)
-- The windmill turns faster while the fields are open.
function Manor_FarmUI:OnOpen()
  Database.SetWindCar(30)
  self:OnHarvest()
end
function Manor_FarmUI:OnHarvest(obj) MessageSend.Instance:SendPBManorHarvestRequest(0) end
function Manor_FarmUI:ShowInfo() self:LeaveIn(1) end
return Manor_FarmUI
