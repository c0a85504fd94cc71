-- The login buttons. Sign in the demo account of a development server (or the account the
-- client was started with, and the password its environment gives), registering it first when
-- the server does not know it yet; after the login server's answer, enter the last server.
plus.class("LoginBtnUI")
LoginBtnUI.account = LoginBtnUI.account or "demo"
LoginBtnUI.password = LoginBtnUI.password or "demo-pass-1"

local PBPreLoginResponse = 20002

-- Once per script state: an unknown account is registered instead of reported.
if not LoginBtnUI.watching then
  LoginBtnUI.watching = true
  RegistMessage(PBPreLoginResponse, "protobuf.PBPreLoginResponse", function(reply)
    if reply.result == "unknown account" then
      MessageSend.Instance:SendRegistRequest(LoginBtnUI.account, LoginBtnUI.password, 0)
      return false
    end
    return true
  end)
end

-- The last login is remembered: its name in the preferences, its password only in the
-- platform's protected store (none on a machine without one: the demo password then serves).
-- The client's own account and password, when it was started with them, come first.
function LoginBtnUI:OnOpen()
  local name, password = string.match(Database.GetLastLoginName() or "", "^(.-)@(.*)$")
  local given = RoadAccount and RoadAccount() or ""
  if given ~= "" and given ~= name then name, password = given, nil end
  if name and name ~= "" then LoginBtnUI.account = name end
  if password and password ~= "" then LoginBtnUI.password = password end
  local env = RoadPassword and RoadPassword() or ""
  if env ~= "" then LoginBtnUI.password = env end
  self.accountInput.input.value = LoginBtnUI.account
  self.passwordInput.input.value = LoginBtnUI.password
  self.status.label.text = "Signing in"
  self:OnLogin()
end
-- Signs in with what the account fields hold.
function LoginBtnUI:OnLogin(obj)
  LoginBtnUI.account = self.accountInput.input.value
  LoginBtnUI.password = self.passwordInput.input.value
  MessageSend.Instance:SendPreLoginRequest(LoginBtnUI.account, LoginBtnUI.password)
end
-- The answer arrives while the login server is still being left: enter on the next frame, as a
-- tap would.
function LoginBtnUI:ReceivePreRegistResponse(reply)
  Database.SaveLastLoginName(LoginBtnUI.account, LoginBtnUI.password)
  self.enterServer = true
end
function LoginBtnUI:update()
  if not self.enterServer then return end
  self.enterServer = false
  MessageSend.Instance:SendSessionRequest()
end
function LoginBtnUI:SaveVisitorInfo(reply) end
return LoginBtnUI
