-- The formation window. Over the formation scene the player swaps the first two places (they
-- glide into each other's spots), sends the new order and, once the server has taken it, taps
-- back to the city. The city reopens it after the formation scene; there it leaves for the main
-- screen at once.
require("citybackui")
plus.class("BuZhengUI", CityBackUI)
RoadScenes = RoadScenes or {}

-- The first team's line-up: the team's own position list (0-based).
local function Formation()
  local team = Database.game.teamListInfo[0]
  return team and team.formation
end

function BuZhengUI:OnOpen()
  self.inCity = GameManager.Instance.CurStateType == GameStatus.HOME
end
function BuZhengUI:SetShowInfo()
  local order = Formation()
  if not order or order.Count < 2 then
    RoadScenes.formation = "no team to arrange, back in the city"
    self:LeaveIn(1)
    return
  end
  self.sent = {order[1], order[0]}
  for i = 2, order.Count - 1 do self.sent[i + 1] = order[i] end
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
