-- The fairyland's home window. Opened in the main city it covers the main screen and asks for the
-- fairyland, whose reply leads into its map; over the map it is shown the nodes, and the player
-- looks at them for a second before tapping the back button to the main city.
require("citybackui")
plus.class("FairylandUI_HomeUI", CityBackUI)
function FairylandUI_HomeUI:OnOpen()
  if GameManager.Instance.CurStateType == GameStatus.HOME then
    CloseWindow("MainBtnUI")
    MessageSend.Instance:SendPBVisionalHomeRequest(0)
  end
end
function FairylandUI_HomeUI:ShowInfo() self:LeaveIn(30) end
return FairylandUI_HomeUI
