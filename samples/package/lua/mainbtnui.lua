-- The main screen's buttons.
plus.class("MainBtnUI")
function MainBtnUI:OnOpen() end
function MainBtnUI:OnShop(obj) OpenWindow("ShopUI") end
function MainBtnUI:SetPlayerName(name) self.playerName = name end
return MainBtnUI
