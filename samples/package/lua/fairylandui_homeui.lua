-- The fairyland's home window. Opened in the main city it asks for the fairyland, whose reply
-- leads into its map; over the map it is shown the nodes, and its back button (tapped here on the
-- next frame) leads back to the main city.
plus.class("FairylandUI_HomeUI")
function FairylandUI_HomeUI:OnOpen()
  if GameManager.Instance.CurStateType == GameStatus.HOME then
    MessageSend.Instance:SendPBVisionalHomeRequest(0)
  end
end
function FairylandUI_HomeUI:ShowInfo() self.leave = true end
function FairylandUI_HomeUI:update()
  if not self.leave then return end
  self.leave = false
  self:OnBack()
end
function FairylandUI_HomeUI:OnBack(obj)
  CloseWindow("FairylandUI_HomeUI")
  GameManager.Instance:SetChangeStateNext(GameStatus.HOME)
  GameManager.Instance:ChangeState(GameStatus.CHANGE)
end
return FairylandUI_HomeUI
