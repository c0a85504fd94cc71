-- The main screen's buttons, as patch 2 ships them: the screen greets the player on opening.
plus.class("MainBtnUI")
function MainBtnUI:OnOpen()
  GUIManager.Instance:ShowNote("Welcome to the city (main screen of patch 2)")
end
function MainBtnUI:OnShop(obj) OpenWindow("ShopUI") end
function MainBtnUI:SetPlayerName(name) self.playerName = name end
return MainBtnUI
