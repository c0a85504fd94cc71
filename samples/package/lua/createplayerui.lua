-- Character creation: the tab strip picks the role, its model turns in the slot, the name input
-- holds the demo character's name (or the account's, capitalised, when the client was started
-- with an account); opening the window makes that character.
plus.class("CreatePlayerUI")
local account = RoadAccount and RoadAccount() or ""
CreatePlayerUI.name = CreatePlayerUI.name or (account ~= "" and account:sub(1, 1):upper() .. account:sub(2) or "Demo")
CreatePlayerUI.role = CreatePlayerUI.role or 1
-- The role of each tab and the sample role model shown for it.
local roles = {[0] = 1, [1] = 0}
local models = {[0] = "hero_01", [1] = "hero_01"}

function CreatePlayerUI:OnOpen()
  self.title.label.text = "Create your hero"
  self.hint.label.text = "Pick a role and a name"
  self.roleTabs:SetTabIndex(CreatePlayerUI.role == 1 and 0 or 1)
  self.nameInput.input.value = CreatePlayerUI.name
  self:OnEnter()
end
-- Asked before the tab changes: the role follows the tab and its model is shown.
function CreatePlayerUI:OnRoleTab(want, current)
  if roles[want] == nil then return current end
  self.role = roles[want]
  self.model:AddShowModelUserName(models[want], 8, nil)
  return want
end
function CreatePlayerUI:OnDice(obj) self.nameInput.input.value = CreatePlayerUI.name end
function CreatePlayerUI:OnEnter(obj)
  local name = self.nameInput.input.value
  if name == nil or name == "" then name = CreatePlayerUI.name end
  MessageSend.Instance:SendCreateRequest(name, self.role or CreatePlayerUI.role)
end
return CreatePlayerUI
