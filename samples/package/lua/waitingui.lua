-- The wait indicator shown while a request is out.
plus.class("WaitingUI")
function WaitingUI:OnOpen() end
return WaitingUI
