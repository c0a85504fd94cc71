-- The login window: its panel template comes with it.
plus.class("LoginUI")
function LoginUI:OnLoad() return {"loginui"} end
function LoginUI:OnOpen() end
function LoginUI:ReceiveLoginResponse(response) self.response = response end
return LoginUI
