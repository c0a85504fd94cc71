-- The login backdrop; the login buttons come with it.
plus.class("LoginbgUI")
function LoginbgUI:OnOpen()
  OpenWindow("LoginBtnUI")
end
return LoginbgUI
