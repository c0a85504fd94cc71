-- The login backdrop; the login buttons come with it.
plus.class("LoginbgUI")
function LoginbgUI:OnOpen()
  self.version.label.text = "demo build"
  self.music:PlaySound()
  OpenWindow("LoginBtnUI")
end
return LoginbgUI
