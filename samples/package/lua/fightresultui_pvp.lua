-- The result window of a fight the server decided (an arena fight or its replay): it shows the
-- outcome, and its back button (tapped here on the next frame) leaves for the main city.
require("citybackui")
plus.class("FightResultUI_pvp", CityBackUI)
function FightResultUI_pvp:OnOpen() end
function FightResultUI_pvp:ReveivePvpEndFight(...) self:LeaveIn(1) end
return FightResultUI_pvp
