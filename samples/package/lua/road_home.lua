-- The main road's first steps from the main city: the home line-up and the red points the main
-- screen shows, the walk in the city to task point 1, the sample dungeon fight started on
-- arrival (chapter 1, dungeon 12, the dungeon window's request), which ends back in the city,
-- and the city's controls used there.
require("road_replies")
local steps = {}

-- The main city's reply brings the line-up and most of what the red points are reckoned from.
local PBMainCityResponse = 200026
local cityReplies = 0
RoadReplies.On(PBMainCityResponse, "protobuf.PBMainCityResponse", function() cityReplies = cityReplies + 1 end)

steps[#steps + 1] = {
  name = "red points",
  start = function(step) step.waited = 0 end,
  -- Shown once the main city's reply is in (or after 150 frames without it).
  update = function(step, screen)
    step.waited = step.waited + 1
    if cityReplies == 0 and step.waited < 150 then return end
    Database.RefreshRedStateDic()
    screen:ShowRedPoint()
    local shown = {}
    for key, on in pairs(Database.game.RedStateDic) do
      if on then shown[#shown + 1] = key end
    end
    table.sort(shown)
    step:Done(#shown > 0 and ("keys " .. table.concat(shown, " ") .. " shown") or "none shown")
  end,
}

steps[#steps + 1] = {
  name = "city walk",
  start = function(step)
    step.waited = 0
  end,
  -- A city that does not show within 300 frames is not waited for.
  update = function(step)
    if step.walking then return end
    local city = GameManager.Instance.CityObj
    if city == nil then
      step.waited = step.waited + 1
      if step.waited >= 300 then step:Fail("no city shown") end
      return
    end
    step.walking = true
    local arrived = function() step:Done("arrived at task point 1") end
    -- Already there, or no walk started (no such point, or out of reach).
    if city:CheckTaskPos(1, arrived) then return end
    if not city.moveTarget then step:Fail("task point 1 out of reach") end
  end,
}

steps[#steps + 1] = {
  name = "dungeon fight",
  start = function(step)
    step:Leave()
    MessageSend.Instance:SendPBStartFightRequest(1, {1, 12})
  end,
  -- Over once the fight has been shown and its result window has led back to the city; the fight
  -- window's speed button, tapped to double speed, has stored that speed.
  update = function(step)
    if not step:Back() then return end
    local speed = CommonFunManager.Instance.gameSettingInfo.GameSpeed
    if speed ~= 2 then step:Fail("fought, but the stored speed is " .. speed) return end
    step:Done("fought, back in the city")
  end,
}

-- Back in the city, the player's fingers on its controls while the other players still stand
-- where they came in: a tap on one of them (his profile is asked for), a drag that turns the
-- camera round the player, the joystick held forward a moment and let go (the follower, put at
-- the player's side first, runs after him), and the line-up switched to its back row. Then the
-- player mounts the sample ride, as when the server's record gives him one: its model loads,
-- stands under him and plays its stand clip while he plays the ride's riding stand.
local kJoystickFrames = 20
local kRide = 60001
local kRideFrames = 300
steps[#steps + 1] = {
  name = "city controls",
  start = function(step)
    step.frames = 0
    step.done = {}
  end,
  update = function(step)
    step.frames = step.frames + 1
    local city = GameManager.Instance.CityObj
    local others = city and city.ScenePlayer
    if not step.tapped then
      -- A city that does not show its other players within 300 frames is not waited for.
      if step.frames >= 300 then step:Fail("no other player to tap") return end
      if not others then return end
      local game = Database.game
      if step.tapping then
        -- The tap landed on him once it asked for his profile (the reply notes whose it was).
        if game.ShowPlayerDetailsFlag or game.showteaminfoPlayerid ~= 0 then
          step.tapped = "tapped player " .. step.tapping
        elseif RoadFingerIdle() then
          step.tapping = nil
        end
        return
      end
      if not step.tapped then
        -- A finger on the first other player the city camera shows.
        for i = 0, 2 do
          local agent = others:FindChild("playerRole" .. i .. "/PlayerAgent")
          local at = agent and RoadScreenPoint(city.bindCamera, agent)
          if at then
            game.showteaminfoPlayerid = 0
            RoadTapScreen(at.x, at.y)
            step.tapping = i
            step.at = at
            return
          end
        end
        return
      end
    end
    if not step.dragged then
      -- A finger drawn sideways over the city's touch area, from where it tapped, turns the camera.
      if not step.yaw then
        step.yaw = city.Rota.y
        RoadDragScreen(step.at.x, step.at.y, 60, 0, 2)
      end
      if not RoadFingerIdle() then return end
      step.turned = city.Rota.y ~= step.yaw
      step.dragged = true
      city:AddFollow(20002)
      city.joystick:TouchDown(Vector2(200, 200))
      city.joystick:TouchMove(Vector2(200, 300))
      step.held = 0
      return
    end
    if not step.riding then
      step.held = step.held + 1
      if step.held == 1 then step.moving = city.isStartMove end
      if step.held == 2 then step.running = city.isRun end
      if step.held < kJoystickFrames then return end
      step.running = step.running or city.isRun
      city.joystick:TouchUp()
      step.letGo = not city.isStartMove
      CommonFunManager.Instance:ChangeCityRole()
      Database.game.player.ride = kRide
      city:CrateRide(kRide)
      step.riding = 0
      return
    end
    -- The ride's model may still be loading.
    step.riding = step.riding + 1
    local player, ride = city.Player, city.Ride
    local mounted = player and player.CurrSate == PlayerState.ridestand and city.playerObj:FindChild("Pet_01")
      and ride and ride.roleAni and ride.roleAni:IsPlaying("stand01")
      and player.roleAni and player.roleAni:IsPlaying("ride_stand")
    if not mounted and step.riding < kRideFrames then return end
    local done = {step.tapped}
    if step.turned then done[#done + 1] = "camera turned" end
    if step.moving and step.letGo then done[#done + 1] = "joystick moved and let go" end
    if step.running then done[#done + 1] = "follower ran" end
    done[#done + 1] = "line-up switched"
    if mounted then done[#done + 1] = "ride mounted" end
    local said = table.concat(done, ", ")
    if #done < 6 then step:Fail(said) else step:Done(said) end
  end,
}

return steps
