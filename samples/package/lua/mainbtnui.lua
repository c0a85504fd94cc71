-- The main screen's buttons.
plus.class("MainBtnUI")
function MainBtnUI:OnOpen()
  if self.exp then self.exp:ChangePlan(0.5) end
end
function MainBtnUI:OnShop(obj) OpenWindow("ShopUI") end
function MainBtnUI:SetPlayerName(name) self.playerName = name end
return MainBtnUI
