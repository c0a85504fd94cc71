-- The guild's home: opened on the guild's creation or admission, it asks for the home, shows
-- the guild's name and member count when the home arrives, and its back button (tapped here on
-- the next frame) leads to the main screen.
plus.class("GuildUI")
function GuildUI:OnOpen()
  MessageSend.Instance:SendPBGuildHomeRequest()
end
function GuildUI:ShowInfo()
  local mine = Database.game.myguildInfo
  self.guildName.label.text = mine.info.name
  self.back = true
end
function GuildUI:Showpeoplecount()
  self.count.label.text = tostring(Database.game.myguildInfo.info.count)
end
function GuildUI:update()
  if not self.back then return end
  self.back = false
  self:OnBack()
end
function GuildUI:OnBack(obj)
  CloseWindow("GuildUI")
  OpenWindow("MainBtnUI")
end
return GuildUI
