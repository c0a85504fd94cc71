-- The fairyland's home window. Opened in the main city it covers the main screen and asks for the
-- fairyland, whose reply leads into its map; over the map it is shown the nodes, and the player
-- looks at them for a second before tapping the back button to the main city.
plus.class("FairylandUI_HomeUI")
function FairylandUI_HomeUI:OnOpen()
  if GameManager.Instance.CurStateType == GameStatus.HOME then
    CloseWindow("MainBtnUI")
    MessageSend.Instance:SendPBVisionalHomeRequest(0)
  end
end
function FairylandUI_HomeUI:ShowInfo() self.looking = 30 end
function FairylandUI_HomeUI:update()
  if not self.looking then return end
  self.looking = self.looking - 1
  if self.looking > 0 then return end
  self.looking = nil
  self:OnBack()
end
function FairylandUI_HomeUI:OnBack(obj)
  CloseAllUI()
  GameManager.Instance:SetChangeStateNext(GameStatus.HOME)
  GameManager.Instance:ChangeState(GameStatus.CHANGE)
end
return FairylandUI_HomeUI
