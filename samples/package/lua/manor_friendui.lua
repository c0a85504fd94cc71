-- The manor's friend list: it shows the friends the list reply brought.
plus.class("Manor_FriendUI")
function Manor_FriendUI:OnOpen() end
function Manor_FriendUI:ShowInfo() end
return Manor_FriendUI
