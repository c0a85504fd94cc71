-- The second client's road: signed in with its own account, it makes sure it leads a guild
-- (created on its first run), then hosts the main client: it accepts the friend and guild
-- applications it gets, answers each private line, and ends when the main client says goodbye.
local R = require("road_replies")
local steps = {}
local kGuildName = "Peer Hall"
local kEvery = 30  -- frames between looks at the applications

steps[#steps + 1] = {
  name = "guild led",
  start = function(step)
    R.On(R.GuildHome, "protobuf.PBGuildHomeResponse", function(reply)
      if step.over then return end
      if reply.result == "" then
        R.Off(R.GuildHome, R.GuildCreate)
        step:Done((step.created and "created " or "leads ") .. reply.info.name)
      elseif not step.created then
        step.created = true
        MessageSend.Instance:SendPBGuildCreateRequest(kGuildName)
      end
    end)
    R.On(R.GuildCreate, "protobuf.PBGuildCreateResponse", function(reply)
      if step.over then return end
      if reply.result ~= "" then
        R.Off(R.GuildHome, R.GuildCreate)
        return step:Fail(reply.result)
      end
      MessageSend.Instance:SendPBGuildHomeRequest()
    end)
    MessageSend.Instance:SendPBGuildHomeRequest()
  end,
}

steps[#steps + 1] = {
  name = "host",
  start = function(step)
    step.frames = 0
    step.members, step.answered = 0, 0
    R.On(R.FriendAdd, "protobuf.PBFriendAddResponse", function(reply)
      if step.over or reply.result ~= "" then return end
      -- An application to this player names the applicant.
      if reply.type == 0 then MessageSend.Instance:SendPBFriendAddRequest(1, reply.pid, "") end
    end)
    R.On(R.FriendList, "protobuf.PBFriendListResponse", function(reply)
      if step.over or reply.type ~= 3 then return end
      for applicant in R.Each(reply.list) do MessageSend.Instance:SendPBFriendAddRequest(1, applicant.pid, "") end
    end)
    R.On(R.GuildApplies, "protobuf.PBGuildAppliesResponse", function(reply)
      if step.over then return end
      for applicant in R.Each(reply.applies) do
        MessageSend.Instance:SendPBMemberManageRequest(applicant.pid, 3, -1)
        step.members = step.members + 1
      end
    end)
    R.On(R.Chat, "protobuf.PBSendChatResponse", function(reply)
      if step.over or reply.channel ~= R.PrivateChannel then return end
      for line in R.Each(reply.chats) do
        if line.message == "goodbye" then
          R.Off(R.FriendAdd, R.FriendList, R.GuildApplies, R.Chat)
          return step:Done(string.format("hosted %s: %d lines answered, %d admitted", line.name, step.answered,
            step.members))
        end
        step.answered = step.answered + 1
        MessageSend.Instance:SendChat(R.PrivateChannel, "hello back, " .. line.name, line.pid, nil)
      end
    end)
  end,
  -- Applications that came while this client was away are looked at too.
  update = function(step)
    step.frames = step.frames + 1
    if step.frames % kEvery ~= 0 then return end
    MessageSend.Instance:SendPBFriendListRequest(3)
    MessageSend.Instance:SendPBGuildAppliesRequest()
  end,
}

return steps
