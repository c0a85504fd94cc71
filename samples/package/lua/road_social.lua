-- The main road's social steps, with the peer client (road_peer.lua) beside it: the reward of a
-- mail taken, the peer added as a friend, a private chat line answered by the peer, the peer's
-- guild joined, and a last line that tells the peer the road is done. Each is done on a second
-- run as well: a reward taken before, a friendship or a membership that is there already.
local R = require("road_replies")
local steps = {}

-- Every `every` frames of a step, `send` (when given) again; past `bound` frames the step fails
-- with `why`.
local function Poll(step, every, bound, why, send)
  step.frames = (step.frames or 0) + 1
  if step.frames >= bound then
    step:Fail(why)
  elseif send and step.frames % every == 0 then
    send()
  end
end

local function Mine()
  return Database.game.player.pid
end

steps[#steps + 1] = {
  name = "mail reward",
  start = function(step)
    R.On(R.MailList, "protobuf.PBMailListResponse", function(reply)
      if step.over or step.taking then return end
      local taken = false
      for mail in R.Each(reply.mails) do
        if #mail.rewards > 0 and mail.stat == 0 then
          step.taking = mail.id
          step.reward = mail.rewards[0].key .. " x" .. mail.rewards[0].value
          MessageSend.Instance:SendPBMailOpenRequest(mail.id, 0)
          MessageSend.Instance:SendPBMailReceiveRequest({mail.id}, 0)
          return
        end
        taken = taken or #mail.rewards > 0
      end
      R.Off(R.MailList, R.MailReceive)
      if taken then step:Done("no reward left") else step:Fail("no mail with a reward") end
    end)
    R.On(R.MailReceive, "protobuf.PBMailReceiveResponse", function(reply)
      if step.over or not step.taking then return end
      R.Off(R.MailList, R.MailReceive)
      if reply.result == "" then
        step:Done("reward taken: " .. step.reward)
      elseif reply.result == "reward already taken" then
        step:Done("no reward left")
      else
        step:Fail(reply.result)
      end
    end)
    MessageSend.Instance:SendPBMailListRequest()
  end,
  update = function(step)
    Poll(step, 0, 300, "no mail reply")
  end,
}

steps[#steps + 1] = {
  name = "friend added",
  start = function(step)
    R.On(R.FriendAdd, "protobuf.PBFriendAddResponse", function(reply)
      if step.over or step.asked then return end
      if reply.result == "" then
        step.asked = "friends with "
      elseif reply.result == "already friends or applied" then
        step.asked = "already friends with "
      end
      -- Not there yet ("no such player"): asked again by the update.
    end)
    R.On(R.FriendList, "protobuf.PBFriendListResponse", function(reply)
      if step.over or reply.type ~= 0 or not step.asked then return end
      for friend in R.Each(reply.list) do
        if friend.name == R.PeerName then
          R.Off(R.FriendAdd, R.FriendList)
          Road.peerPid = friend.pid
          step:Done(step.asked .. friend.name)
          return
        end
      end
    end)
    MessageSend.Instance:SendPBFriendAddRequest(0, 0, R.PeerName)
  end,
  -- Asked again until the server knows the peer, then the list looked at until the peer accepted.
  update = function(step)
    Poll(step, 30, 1800, R.PeerName .. " did not become a friend", function()
      if step.asked then
        MessageSend.Instance:SendPBFriendListRequest(0)
      else
        MessageSend.Instance:SendPBFriendAddRequest(0, 0, R.PeerName)
      end
    end)
  end,
}

steps[#steps + 1] = {
  name = "chat line",
  start = function(step)
    if not Road.peerPid then return step:Fail("no friend to talk to") end
    R.On(R.Chat, "protobuf.PBSendChatResponse", function(reply)
      if step.over or reply.channel ~= R.PrivateChannel then return end
      for line in R.Each(reply.chats) do
        if line.pid == Road.peerPid then
          R.Off(R.Chat)
          step:Done(line.name .. " answered \"" .. line.message .. "\"")
          return
        end
      end
    end)
    MessageSend.Instance:SendChat(R.PrivateChannel, "hello " .. R.PeerName, Road.peerPid, nil)
  end,
  -- A line the peer missed (not signed in yet) is said again.
  update = function(step)
    Poll(step, 150, 900, R.PeerName .. " did not answer", function()
      MessageSend.Instance:SendChat(R.PrivateChannel, "hello " .. R.PeerName, Road.peerPid, nil)
    end)
  end,
}

steps[#steps + 1] = {
  name = "guild joined",
  start = function(step)
    R.On(R.GuildHome, "protobuf.PBGuildHomeResponse", function(reply)
      if step.over then return end
      if reply.result == "" then
        for member in R.Each(reply.member) do
          if member.pid == Mine() then
            R.Off(R.GuildHome, R.GuildList, R.GuildRefresh)
            step:Done((step.applied and "member of " or "already a member of ") .. reply.info.name)
            return
          end
        end
      elseif not step.applied then
        MessageSend.Instance:SendPBGuildListRequest(0, 0, nil)
      end
    end)
    R.On(R.GuildList, "protobuf.PBGuildListResponse", function(reply)
      if step.over or step.applied then return end
      for guild in R.Each(reply.list) do
        if guild.masterName == R.PeerName then
          step.applied = guild.id
          for applied in R.Each(reply.apply) do
            if applied == guild.id then return end
          end
          MessageSend.Instance:SendPBGuildJoinRequest(guild.id)
          return
        end
      end
    end)
    -- The admission push: the home shows the membership.
    R.On(R.GuildRefresh, "protobuf.PBGuildRefresh", function(reply)
      if not step.over and reply.type == 1 then MessageSend.Instance:SendPBGuildHomeRequest() end
    end)
    MessageSend.Instance:SendPBGuildHomeRequest()
  end,
  update = function(step)
    Poll(step, 60, 1800, "not admitted to " .. R.PeerName .. "'s guild", function()
      MessageSend.Instance:SendPBGuildHomeRequest()
    end)
  end,
}

-- The peer's road ends with this line.
steps[#steps + 1] = {
  name = "goodbye",
  start = function(step)
    if not Road.peerPid then return step:Fail("no friend to tell") end
    MessageSend.Instance:SendChat(R.PrivateChannel, "goodbye", Road.peerPid, nil)
    step:Done("told " .. R.PeerName .. " goodbye")
  end,
}

return steps
