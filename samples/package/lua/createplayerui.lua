-- Character creation: the window's native control shows the role chosen with its two pairs of
-- buttons and sends the create request from its enter button. The script writes the name of the
-- demo character (or the account's, capitalised, when the client was started with an account)
-- into the name input, and on the road a finger presses enter.
plus.class("CreatePlayerUI")
local account = RoadAccount and RoadAccount() or ""
CreatePlayerUI.name = CreatePlayerUI.name or (account ~= "" and account:sub(1, 1):upper() .. account:sub(2) or "Demo")

function CreatePlayerUI:OnOpen()
  self.title.label.text = "Create your hero"
  self.hint.label.text = "Pick a role and a name"
  self.nameInput.input.value = CreatePlayerUI.name
  if RoadPress then RoadPress("CreatePlayerUI/enterGameButton") end
end
return CreatePlayerUI
