-- The screen over a playing movie: it moves to the movie's interface layer, and its skip button
-- ends the movie.
plus.class("CGOverUI")
function CGOverUI:SetLayer()
  print("movie screen on layer " .. CommonFunManager.Instance:GetStorymodelLayer())
end
function CGOverUI:OnSkip(obj) CommonFunManager.Instance:CloseCG() end
return CGOverUI
