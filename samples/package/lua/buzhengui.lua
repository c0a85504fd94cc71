-- The formation window. Over the formation scene the player swaps the first two places (they
-- glide into each other's spots), sends the new order and, once the server has taken it, taps
-- back to the city. The city reopens it after the formation scene; there it leaves for the main
-- screen at once.
require("citybackui")
plus.class("BuZhengUI", CityBackUI)
RoadScenes = RoadScenes or {}

local function Formation()
  local team = Database.game.teamListInfo[1]
  return team and team.formation or {}
end

function BuZhengUI:OnOpen()
  self.inCity = GameManager.Instance.CurStateType == GameStatus.HOME
end
function BuZhengUI:SetShowInfo()
  local order = Formation()
  if #order < 2 then
    RoadScenes.formation = "no team to arrange, back in the city"
    self:LeaveIn(1)
    return
  end
  self.sent = {order[2], order[1]}
  for i = 3, #order do self.sent[i] = order[i] end
  Database.game:ChangePos(1, 2)
  MessageSend.Instance:SendPBFormationRequest(self.sent)
end
function BuZhengUI:update()
  if self.inCity then
    self.inCity = nil
    CloseWindow("BuZhengUI")
    OpenWindow("MainBtnUI")
    return
  end
  if self.sent and Formation()[1] == self.sent[1] then
    self.sent = nil
    RoadScenes.formation = "places 1 and 2 swapped, back in the city"
    self:LeaveIn(20)
  end
  CityBackUI.update(self)
end
return BuZhengUI
