-- A story talk: it shows the story's words, and a second later the player taps on to close it;
-- a movie paused for the talk then goes on.
plus.class("TalkUI")
-- Frames the words stay up.
TalkUI.kShown = 30
function TalkUI:ShowTalkwords(storyid, openRecord)
  print("talk of story " .. storyid)
  self.left = TalkUI.kShown
end
function TalkUI:update()
  if not self.left then return end
  self.left = self.left - 1
  if self.left <= 0 then self:OnNext() end
end
function TalkUI:OnNext(obj)
  self.left = nil
  CloseWindow("TalkUI")
  CommonFunManager.Instance:TalkUICloseCheck()
end
return TalkUI
