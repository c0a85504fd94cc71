-- The main screen's strip of the latest chat lines: drawn when shown.
plus.class("MiniChatUI")
RoadScenes = RoadScenes or {}
function MiniChatUI:OnOpen()
  local form = GameObject.Find("MiniChatUI")
  local strip = form and form:GetSceneComponent("MiniChatMgr")
  if strip then strip:OnEnabel() end
  RoadScenes.minichat = strip and "strip drawn" or "no strip"
end
function MiniChatUI:RefreshRedPackInfo() end
function MiniChatUI:OnBack(obj) end
return MiniChatUI
