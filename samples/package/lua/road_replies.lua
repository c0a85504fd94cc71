-- The replies the road's steps wait for: one takeover per message for the script state, handing
-- each reply to the listener the step under way has set, then on to the game's own handler.
RoadReplies = RoadReplies or {listeners = {}, taken = {}}

function RoadReplies.On(id, className, listener)
  RoadReplies.listeners[id] = listener
  if RoadReplies.taken[id] then return end
  RoadReplies.taken[id] = true
  RegistMessage(id, className, function(reply)
    local current = RoadReplies.listeners[id]
    if current then current(reply) end
    return true
  end)
end

function RoadReplies.Off(...)
  for _, id in ipairs({...}) do RoadReplies.listeners[id] = nil end
end

-- The entries of a reply's list field (0-based) in order.
function RoadReplies.Each(list)
  local i = -1
  return function()
    i = i + 1
    if list ~= nil and i < #list then return list[i] end
  end
end

-- The message ids the social steps wait for.
RoadReplies.MailList, RoadReplies.MailReceive = 204001, 204004
RoadReplies.Chat, RoadReplies.FriendList, RoadReplies.FriendAdd = 209001, 209003, 209005
RoadReplies.GuildHome, RoadReplies.GuildList, RoadReplies.GuildCreate = 211001, 211002, 211004
RoadReplies.GuildApplies, RoadReplies.GuildRefresh = 211008, 211010
-- Chat channels, and the peer client's character (the account "peer", capitalised).
RoadReplies.PrivateChannel = 2
RoadReplies.PeerName = "Peer"

return RoadReplies
