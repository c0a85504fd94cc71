-- The loading screen: the CHANGE state reports its progress here.
plus.class("LoadingUI")
function LoadingUI:OnOpen() self.progress = 0 end
function LoadingUI:SetProgress(value) self.progress = value end
return LoadingUI
