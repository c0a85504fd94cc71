// The game port's guild and manor answers: guilds created, listed, applied to and withdrawn
// from, homes with their members, applications admitted or refused by an officer (the admitted
// player told by the membership push), leaving and the guild log; the manor's home, fields and
// harvests on the server's clock. A request about a guild is answered only for its members.

#include <algorithm>

#include "answers.h"
#include "proto/Guild.pb.h"
#include "proto/Manor.pb.h"
#include "rules.h"
#include "validation.h"

namespace devserver {
namespace {

namespace pb = ::protobuf;

// Guilds in one page of the guild list; page 2 starts at offset 20.
constexpr int32_t kPageSize = 10;
// Milliseconds, added to the WallMs time of planting.
constexpr int64_t kGrowMs = 60000;
constexpr int32_t kCropYield = 10;
constexpr int32_t kManorTheme = 1;  // every manor shows the first theme
// Member management: admit an applicant, refuse one, refuse all, expel a member.
constexpr int32_t kAdmit = 3, kRefuseOne = 5, kRefuseAll = 6, kExpel = 1;

}  // namespace

// The two helpers below are copied into the handlers that use them. They hold only this, so the
// copies stay usable after this function has returned; capturing them by reference would leave the
// handlers with dangling references.
void DevServer::AddGuildAnswers() {
  // Shared by the guild list and the guild home, so both describe a guild alike. If the master's
  // character is not found, the master's name and level stay unset and the rest is still filled.
  const auto fillGuild = [this](const Guild& g, pb::PBGuildInfo& info) {
    info.set_id(g.id);
    info.set_name(g.name);
    info.set_info(g.notice);
    info.set_icon(g.icon);
    info.set_frame(g.frame);
    info.set_level(1);
    // Counted from the member list at each call, so a page of the guild list reads the members of
    // up to ten guilds.
    info.set_count(int32_t(social_.Members(g.id).size()));
    if (auto master = accounts_.CharacterById(g.master)) {
      info.set_mastername(master->name);
      info.set_masterlevel(master->level);
    }
    // Fixed values, the same for each guild and not read from the store: four builds at 1 and two
    // attrs at 0.
    for (int i = 0; i < 4; ++i) info.add_builds(1);
    for (int i = 0; i < 2; ++i) info.add_attrs(0);
  };
  // Stamps the entry with the server's clock, the same scale that the from field of a log request
  // is compared against.
  const auto logNow = [this](int32_t guild, const std::string& text) { social_.AddGuildLog(guild, WallMs(), text); };

  game_.On<pb::PBGuildCreateRequest>([this, logNow](Link& link, const pb::PBGuildCreateRequest& request) {
    const int32_t pid = Acting(link);
    if (!pid) return Refuse<pb::PBGuildCreateResponse>(link, kNotLoggedIn);
    if (social_.MemberOf(pid)) return Refuse<pb::PBGuildCreateResponse>(link, kInGuild);
    if (!ValidName(request.name(), kMaxGuildNameChars)) return Refuse<pb::PBGuildCreateResponse>(link, kBadName);
    // Membership and the form of the name are checked before this, so an empty result is reported
    // as the name being taken.
    auto guild = social_.CreateGuild(pid, request.name(), request.icon(), request.frame());
    if (!guild) return Refuse<pb::PBGuildCreateResponse>(link, kNameTaken);
    logNow(guild->id, "created");
    pb::PBGuildCreateResponse reply;
    reply.set_guild(guild->id);
    link.Send(reply);
  });
  game_.On<pb::PBGuildListRequest>([this, fillGuild](Link& link, const pb::PBGuildListRequest& request) {
    const int32_t pid = Acting(link);
    if (!pid) return Refuse<pb::PBGuildListResponse>(link, kNotLoggedIn);
    pb::PBGuildListResponse reply;
    // A negative page is read as page 0, and the reply carries the page really used.
    const int32_t page = std::max(request.page(), 0);
    reply.set_page(page);
    // Counts guilds, not pages.
    reply.set_total(social_.GuildCount());
    // Multiplied in 64 bits because the page comes from the client: page 214748365 gives
    // 2147483650, which no longer fits int32_t. Such a page skips the store and returns an empty
    // list, while 214748364 gives 2147483640 and is still looked up.
    const int64_t offset = int64_t{page} * kPageSize;
    if (offset <= INT32_MAX)
      for (const Guild& g : social_.Guilds(int32_t(offset), kPageSize)) fillGuild(g, *reply.add_list());
    // The player's own open applications go out with each page, whether or not those guilds are on
    // it.
    for (int32_t g : social_.GuildAppliesOf(pid)) reply.add_apply(g);
    link.Send(reply);
  });
  game_.On<pb::PBGuildJoinRequest>([this](Link& link, const pb::PBGuildJoinRequest& request) {
    const int32_t pid = Acting(link);
    if (!pid) return Refuse<pb::PBGuildJoinResponse>(link, kNotLoggedIn);
    if (social_.MemberOf(pid)) return Refuse<pb::PBGuildJoinResponse>(link, kInGuild);
    if (!social_.GuildById(request.guild())) return Refuse<pb::PBGuildJoinResponse>(link, kNoGuild);
    // Looked up first so that a repeated application gets its own refusal. A failure of ApplyGuild
    // after these checks is reported as a missing guild.
    const auto applied = social_.GuildAppliesOf(pid);
    if (std::find(applied.begin(), applied.end(), request.guild()) != applied.end())
      return Refuse<pb::PBGuildJoinResponse>(link, kAlreadyApplied);
    if (!social_.ApplyGuild(pid, request.guild())) return Refuse<pb::PBGuildJoinResponse>(link, kNoGuild);
    pb::PBGuildJoinResponse reply;
    reply.set_guild(request.guild());
    link.Send(reply);
  });
  game_.On<pb::PBGuildCancleApplyRequest>([this](Link& link, const pb::PBGuildCancleApplyRequest& request) {
    const int32_t pid = Acting(link);
    if (!pid) return Refuse<pb::PBGuildCancleApplyResponse>(link, kNotLoggedIn);
    if (!social_.CancelGuildApply(pid, request.guild()))
      return Refuse<pb::PBGuildCancleApplyResponse>(link, kNoApplication);
    pb::PBGuildCancleApplyResponse reply;
    reply.set_guild(request.guild());
    link.Send(reply);
  });
  game_.On<pb::PBGuildHomeRequest>([this, fillGuild](Link& link, const pb::PBGuildHomeRequest&) {
    const int32_t pid = Acting(link);
    if (!pid) return Refuse<pb::PBGuildHomeResponse>(link, kNotLoggedIn);
    const auto member = social_.MemberOf(pid);
    // No membership and a membership whose guild is not found end in the same refusal. The social
    // peer takes a refusal here as its cue to create a guild.
    const auto guild = member ? social_.GuildById(member->guild) : std::nullopt;
    if (!guild) return Refuse<pb::PBGuildHomeResponse>(link, kNotInGuild);
    pb::PBGuildHomeResponse reply;
    fillGuild(*guild, *reply.mutable_info());
    const auto online = OnlineLinks();
    // A member without a character is still listed with pid, job and online state; only the name
    // and level stay unset.
    for (const Member& m : social_.Members(guild->id)) {
      auto* out = reply.add_member();
      out->set_pid(m.pid);
      out->set_job(m.job);
      out->set_online(online.count(m.pid) ? 1 : 0);
      if (auto c = accounts_.CharacterById(m.pid)) {
        out->set_name(c->name);
        out->set_level(c->level);
      }
    }
    for (int i = 0; i < 3; ++i) reply.add_datas(0);
    link.Send(reply);
  });
  game_.On<pb::PBGuildAppliesRequest>([this](Link& link, const pb::PBGuildAppliesRequest&) {
    const int32_t pid = Acting(link);
    if (!pid) return Refuse<pb::PBGuildAppliesResponse>(link, kNotLoggedIn);
    // The guild comes from the caller's membership, never from the request, so no other guild's
    // applicants can be asked for. An ordinary member may read the list; acting on it takes the
    // master's job in the manage handler.
    const auto member = social_.MemberOf(pid);
    if (!member) return Refuse<pb::PBGuildAppliesResponse>(link, kNotInGuild);
    pb::PBGuildAppliesResponse reply;
    for (int32_t applicant : social_.GuildApplicants(member->guild)) {
      auto* a = reply.add_applies();
      a->set_pid(applicant);
      if (auto c = accounts_.CharacterById(applicant)) {
        a->set_name(c->name);
        a->set_level(c->level);
      }
    }
    link.Send(reply);
  });
  game_.On<pb::PBMemberManageRequest>([this, logNow](Link& link, const pb::PBMemberManageRequest& request) {
    const int32_t pid = Acting(link);
    if (!pid) return Refuse<pb::PBMemberManageResponse>(link, kNotLoggedIn);
    const auto member = social_.MemberOf(pid);
    if (!member) return Refuse<pb::PBMemberManageResponse>(link, kNotInGuild);
    if (member->job != kMasterJob) return Refuse<pb::PBMemberManageResponse>(link, kNotAllowed);
    // The guild is the master's own, so the request can choose a target but not the guild acted
    // on.
    const int32_t guild = member->guild, target = request.target();
    // Stays false unless a case succeeds; an unknown manage number also leaves it false and is
    // refused below.
    bool done = false;
    switch (request.manage()) {
      case kAdmit:
        done = social_.AdmitToGuild(guild, target);
        // The log entry and the push follow only a successful admission. The log falls back to the
        // pid as text when the character is not found, and a player who is offline gets no push.
        if (done) {
          const auto c = accounts_.CharacterById(target);
          logNow(guild, (c ? c->name : std::to_string(target)) + " joined");
          const auto online = OnlineLinks();
          if (auto it = online.find(target); it != online.end()) {
            pb::PBGuildRefresh admitted;
            // Type 1 tells the client it has joined the guild in gid; expulsion uses the same
            // message with type 2.
            admitted.set_type(1);
            admitted.set_gid(guild);
            if (auto g = social_.GuildById(guild)) admitted.set_param(g->name);
            it->second->Send(admitted);
          }
        }
        break;
      case kRefuseOne:
        done = social_.RefuseGuildApply(guild, target);
        break;
      case kRefuseAll:
        for (int32_t applicant : social_.GuildApplicants(guild)) social_.RefuseGuildApply(guild, applicant);
        // Counts as done even when there were no applicants.
        done = true;
        break;
      case kExpel: {
        const auto victim = social_.MemberOf(target);
        // LeaveGuild stands last because it changes the store, and && reaches it only if the
        // target belongs to this guild and is not the master. For a master of guild 4 and a target
        // in guild 5, the guild comparison stops it and nothing changes.
        done = victim && victim->guild == guild && target != pid && social_.LeaveGuild(target);
        const auto online = OnlineLinks();
        // An expelled player is told only if done is true; without that test a failed attempt
        // would also send the push.
        if (auto it = online.find(target); done && it != online.end()) {
          pb::PBGuildRefresh removed;
          removed.set_type(2);
          removed.set_gid(guild);
          it->second->Send(removed);
        }
        break;
      }
      default:
        break;
    }
    if (!done) return Refuse<pb::PBMemberManageResponse>(link, kNoApplication);
    pb::PBMemberManageResponse reply;
    reply.set_manage(request.manage());
    link.Send(reply);
  });
  game_.On<pb::PBGuildExitRequest>([this](Link& link, const pb::PBGuildExitRequest&) {
    const int32_t pid = Acting(link);
    if (!pid) return Refuse<pb::PBGuildExitResponse>(link, kNotLoggedIn);
    const auto member = social_.MemberOf(pid);
    // The membership is read before leaving, since the reply still has to name the guild after the
    // player is out of it.
    if (!member || !social_.LeaveGuild(pid)) return Refuse<pb::PBGuildExitResponse>(link, kNotInGuild);
    pb::PBGuildExitResponse reply;
    reply.set_guild(member->guild);
    link.Send(reply);
  });
  game_.On<pb::PBGuildLogRequest>([this](Link& link, const pb::PBGuildLogRequest& request) {
    const int32_t pid = Acting(link);
    if (!pid) return Refuse<pb::PBGuildLogResponse>(link, kNotLoggedIn);
    const auto member = social_.MemberOf(pid);
    if (!member) return Refuse<pb::PBGuildLogResponse>(link, kNotInGuild);
    pb::PBGuildLogResponse reply;
    // The newest entries only: a guild's log grows for good, a reply may not.
    const auto logs = social_.GuildLogs(member->guild);
    // The sizes are compared first because they are unsigned and a short log would wrap round on
    // subtraction. With a page of 50, a log of 120 entries would start at 70 and one of 30 at 0.
    // This relies on the store returning the oldest entry first.
    const size_t first = logs.size() > kGuildLogPage ? logs.size() - kGuildLogPage : 0;
    for (size_t i = first; i < logs.size(); ++i) {
      const auto& [stamp, info] = logs[i];
      // Strictly newer than from, so a client can pass the last stamp it has without getting that
      // entry again. The page is cut before this filter, so an old from does not bring back
      // entries beyond the page.
      if (stamp <= request.from()) continue;
      auto* log = reply.add_logs();
      log->set_stamp(stamp);
      log->set_info(info);
    }
    link.Send(reply);
  });

  // ---- manor ----
  game_.On<pb::PBManorHomeRequest>([this](Link& link, const pb::PBManorHomeRequest& request) {
    const int32_t pid = Acting(link);
    if (!pid) return Refuse<pb::PBManorHomeResponse>(link, kNotLoggedIn);
    // A friend's manor (type 1) only between friends.
    const bool visit = request.type() == 1;
    // The underscore is protobuf's, because friend is a C++ keyword. A type other than 1 means the
    // player's own manor, and the reply then says type 0.
    const int32_t owner = visit ? request.friend_() : pid;
    if (visit && !social_.AreFriends(pid, owner)) return Refuse<pb::PBManorHomeResponse>(link, kNotFriends);
    pb::PBManorHomeResponse reply;
    reply.set_type(visit ? 1 : 0);
    reply.set_friend_(owner);
    if (auto c = accounts_.CharacterById(owner)) reply.set_name(c->name);
    reply.set_theme(kManorTheme);
    reply.add_themes(kManorTheme);
    // Key is the level and value the crop, with 0 for an empty field. The field's index is not
    // sent, so the client can tell fields apart only by their order.
    for (const Field& f : social_.FieldsOf(owner)) {
      auto* e = reply.add_fields();
      e->set_key(f.level);
      e->set_value(f.crop);
    }
    reply.mutable_wish()->set_level(1);
    link.Send(reply);
  });
  // type 0 levels field `fid`, type 1 plants `crop` there, ripe a minute later.
  game_.On<pb::PBManorFieldRequest>([this](Link& link, const pb::PBManorFieldRequest& request) {
    const int32_t pid = Acting(link);
    if (!pid) return Refuse<pb::PBManorFieldResponse>(link, kNotLoggedIn);
    if (request.type() == 0) {
      // A level the table has, one above it to reach, and its price in gold.
      std::optional<Field> field;
      for (const Field& f : social_.FieldsOf(pid))
        if (f.index == request.fid()) field = f;
      if (!field) return Refuse<pb::PBManorFieldResponse>(link, kNotAllowed);
      // Priced by the level the store holds, not by anything the client sent. No price means there
      // is no higher level to buy.
      const auto cost = LevelUpCost(field->level);
      if (!cost) return Refuse<pb::PBManorFieldResponse>(link, kTopLevel);
      // The level the price belongs to is handed over together with the price. Only Done leaves
      // the switch and reaches the shared reply; the other results return a refusal.
      switch (social_.LevelField(pid, field->index, field->level, *cost)) {
        case SocialStore::LevelUp::Done: break;
        case SocialStore::LevelUp::NoGold: return Refuse<pb::PBManorFieldResponse>(link, kNoGold);
        case SocialStore::LevelUp::NoField: return Refuse<pb::PBManorFieldResponse>(link, kNotAllowed);
      }
    } else if (request.type() == 1) {
      if (!CropListed(request.crop())) return Refuse<pb::PBManorFieldResponse>(link, kUnknownCrop);
      // The ripe time is fixed at planting: planted at 1000000, the crop is ripe at 1060000.
      if (!social_.Plant(pid, request.fid(), request.crop(), WallMs() + kGrowMs))
        return Refuse<pb::PBManorFieldResponse>(link, kNotAllowed);
    } else {
      return Refuse<pb::PBManorFieldResponse>(link, kNotAllowed);
    }
    pb::PBManorFieldResponse reply;
    // Echoes the request for both types. A new field level is not in the reply and shows in the
    // manor home.
    reply.set_type(request.type());
    reply.set_fid(request.fid());
    reply.set_crop(request.crop());
    link.Send(reply);
  });
  game_.On<pb::PBManorHarvestRequest>([this](Link& link, const pb::PBManorHarvestRequest& request) {
    const int32_t pid = Acting(link);
    if (!pid) return Refuse<pb::PBManorHarvestResponse>(link, kNotLoggedIn);
    const int64_t now = WallMs();
    pb::PBManorHarvestResponse reply;
    reply.set_type(request.type());
    // The same yield constant goes to the store and into the reply; if they differed, the client
    // would show another amount than was harvested. Crops are not summed, so a crop returned twice
    // gives two entries of 10.
    for (int32_t crop : social_.Harvest(pid, now, kCropYield)) {
      // Adds one entry to each of the two lists and fills both alike.
      for (auto* e : {reply.add_reward(), reply.add_shows()}) {
        e->set_key(crop);
        e->set_value(kCropYield);
      }
    }
    // The earliest ripe time among fields still planted, read after the harvest so that it
    // reflects what the harvest left. 0 means both nothing found yet and nothing planted: times
    // 5000 and 3000 beside an empty field give 3000, and empty fields alone give 0.
    int64_t next = 0;
    for (const Field& f : social_.FieldsOf(pid))
      if (f.crop != 0 && (next == 0 || f.harvestAt < next)) next = f.harvestAt;
    reply.set_nexttime(next);
    link.Send(reply);
  });
}

}  // namespace devserver
