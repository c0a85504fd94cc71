-- The login backdrop.
plus.class("LoginbgUI")
function LoginbgUI:OnOpen() end
return LoginbgUI
