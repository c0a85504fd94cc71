-- The mole game: the round starts with the server, the moles pop up, the player taps every hole
-- once; the first hit the server counts ends the round, and its reward closes the game.
plus.class("HitMiceEnterUI")
RoadScenes = RoadScenes or {}
function HitMiceEnterUI:OnOpen() MessageSend.Instance:SendPBMoleActivityOperationRequest(0, 0, 0, 1, 0) end
function HitMiceEnterUI:HomeResponse(roundID)
  self.round = roundID
  self.game = GameObject.Find("miceGame")
  Database.StartMiceGame(self.game, true)
  for pos = 0, 11 do Database.HitMice(pos, roundID) end
end
function HitMiceEnterUI:HitResponse(score)
  self.score = score
  if self.ended then return end
  self.ended = true
  Database.ResetOnClickEnable()
  Database.StartMiceGame(self.game, false)
  MessageSend.Instance:SendPBMoleActivityOperationRequest(0, 0, self.round, 3, 0)
end
function HitMiceEnterUI:GameOverResponse(rewards)
  RoadScenes.mole = "hit a mole, score " .. (self.score or 0) .. ", round over"
  CloseWindow("HitMiceEnterUI")
  CloseWindow("HitMiceUI")
end
function HitMiceEnterUI:OnBack(obj) end
return HitMiceEnterUI
