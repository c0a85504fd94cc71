-- The mole game's home, opened in the city: it asks for the rounds left and, with one left,
-- opens the game.
plus.class("HitMiceUI")
RoadScenes = RoadScenes or {}
function HitMiceUI:OnOpen() MessageSend.Instance:SendPBMoleActivityRequest(0, 0) end
function HitMiceUI:HomeResponse(score, times)
  if times > 0 then
    OpenWindow("HitMiceEnterUI")
  else
    RoadScenes.mole = "no round left (score " .. score .. ")"
    CloseWindow("HitMiceUI")
  end
end
function HitMiceUI:OnBack(obj) CloseWindow("HitMiceUI") end
return HitMiceUI
