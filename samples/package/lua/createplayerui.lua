-- Character creation: makes the demo character.
plus.class("CreatePlayerUI")
CreatePlayerUI.name = CreatePlayerUI.name or "Demo"
CreatePlayerUI.role = CreatePlayerUI.role or 1
function CreatePlayerUI:OnOpen()
  MessageSend.Instance:SendCreateRequest(CreatePlayerUI.name, CreatePlayerUI.role)
end
return CreatePlayerUI
