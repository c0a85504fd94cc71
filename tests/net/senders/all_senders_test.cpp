// Every sender of MessageSend, called from a real Lua state with sample arguments; the frame it
// sends is read back by the test peer, decoded with the protobuf library and compared field by
// field with the request its row asks for (id, every field set, defaults absent). The
// expectations are data, written from the sender tables: the session values come from
// FreshSession, the build values from the fixture's port and engine, the fight record from its
// one wave.
#include "sender_fixture.h"

#include <set>

#include "script/object.h"

namespace net::testing {
namespace {

// A row pairs a Lua call with the request it must put on the wire. The expectation is compared as
// text, which keeps more than two hundred rows readable and makes a surplus field fail as surely
// as a wrong or absent one. A new sender needs a row here, since both the sending loop and the
// binding check draw on this table.
struct Case {
  // Run as Lua source, and also cut at its first parenthesis by NameOf to get the sender's name,
  // so the text has to begin with the bare name and nothing in front of it.
  const char* call;
  // Command id of the received request. Two senders may share one: SendPBWBossCdTimeRequest and
  // SendPBRemoveCdTimeRequest both expect 107006 and differ in their fields.
  int32_t id;
  // Written as name=value, with strings in quotes, lists in square brackets and nested records in
  // braces. The order is that of the decoded message and not of the arguments:
  // SendPBHeroTeamingRequest(11, 12) expects index=12 hero=11. An empty text means that the
  // request carries nothing besides its id. That is so for SendPing(), and also for
  // SendPBDungeonsRequest(11, 12), whose arguments do not reach the wire.
  const char* fields;
  bool connects;  // a login-chain sender: it opens a new connection first
};

// Most sample arguments tell their position: 11 comes first, 12 second, "s3" third, and a list in
// second place holds 21 and 22, so a swapped argument shows in the text. SendPBItemUseRequest(11,
// 12, 13, 14, 15), for example, expects dest=15 right after type=11. Ids around 1099511627776,
// which is 2 to the 40th, would come back changed if cut to 32 bits. Values that are not in the
// call, such as area=5, come from the prepared session. The rows run in order, and one that does
// not connect uses the connection left open before it.
const Case kCases[] = {
    // ---- login chain and session requests ----
    {R"(SendVersionRequest(11))",                      10000,  R"(version=11 platform="CPF")", true},
    {R"(SendPreLoginRequest("s1", "s2"))",             10002,  R"(username="s1" password="s2")", true},
    {R"(SendRegistRequest("s1", "s2", 13))",           10009,  R"(type=13 account="s1" password="s2")", true},
    {R"(SendLoginRequest())",                          10001,  R"(version=7 platform="PF" account="acc" check="tok" other="OTHER" udid="UDID" device="Model" checkplatform="CPF")", true},
    {R"(SendAreaListRequest())",                       10003,  R"(token="tok" account="acc")", true},
    {R"(SendSessionRequest())",                        10004,  R"(area=5 account="acc" login=6 token="tok")", true},
    {R"(SendReloginRequest())",                        100007, R"(pid=88 game=10 token="tok")", true},
    {R"(SendCreateRequest("s1", 12))",                 100002, R"(name="s1" role=12 login=6 account="acc" area=5)", false},
    {R"(SendPlayerRequest())",                         100003, R"(pid=8 session=9 ssid=1099511627776 token="tok")", false},
    {R"(SendPing())",                                  100006, "", false},
    // ---- senders that decide something ----
    {R"(SendPlayerGuide(11))",                         100025, "guide_point=11", false},
    {R"(SendPBVIPHomeRequest(11))",                    116002, "platform=3", false},
    {R"(SendPBStartFightRequest(1, {21, 22}))",        100019, "type=1 param=[21,22]", false},
    {R"(SendPBEndFightRequest(11, {21, 22}))",         100020, "type=11 param=[21,22] data={turnList=[{rounds=[{attacks=[{position=1 type=2 defender=[3,4] delta=-40 last=60}]}]}]} skillInfo=[{skillid=5 turn=1 round=2 count=1}]", false},
    {R"(SendPBMineJumpFightRequest({11, 12}))",        106008, "param=[11,12]", false},
    {R"(SendPBSpellTeamChangeRequest())",              105006, "ids=[301,302]", false},
    {R"(SendPBSellRequest(11, {{10101, 5}, {10102, 2}}))", 102005, "type=11 items=[{key=10101 value=5},{key=10102 value=2}]", false},
    {R"(SendPBTaskSubmitRequest(11, 12))",             104008, "type=11 tid=12", false},
    {R"(SendPBPVPTeamSetRequest(11, 12, 13, {41, 42}, "s5"))", 108003, R"(type=11 teamType=12 param=13 pid=[41,42] password="s5")", false},
    {R"(SendPBRefreshDartRequest(11))",                108016, "type=11", false},
    {R"(SendPBGuildLogRequest())",                     111005, "", false},
    {R"(SendPBGuildSettingRequest(11, 12, "s3", 14, 15, "s6", 17))", 111006, R"(mode=11 level=12 info="s3" icon=14 frame=15 showinfo="s6" type=17)", false},
    {R"(SendPBMemberManageRequest(11, 12, 13))",       111007, "target=11 manage=12 office=13", false},
    {R"(SendPBAchieveActivityRequest(11, 12))",        113009, "aid=11 plan=12 ptid=3", false},
    // ---- uniform senders ----
    {R"(SendPBAddPointRequest(11, 12))",                                       100017, "type=11 addtype=12", false},
    {R"(SendPBProfilesRequest(11, "s2", 13))",                                 100024, "pid=11 name=\"s2\" type=13", false},
    {R"(SendPBEditIconRequest(11, 12, 13, 14, 15))",                           100012, "type=11 icon=12 frame=13 hid=14 bid=15", false},
    {R"(SendPBIconFrameRequest())",                                            100011, "", false},
    {R"(SendPBMainCityRequest(11))",                                           100026, "type=11", false},
    {R"(SendScriptRequest(11, "s2"))",                                         100018, "code=11 text=\"s2\"", false},
    {R"(SendCollectInfo(11, 12, "s3"))",                                       100027, "type=11 data=12 info=\"s3\"", false},
    {R"(SendPBEditNickNameRequest("s1"))",                                     100010, "nickname=\"s1\"", false},
    {R"(SendPBShopHomeRequest(11, 12))",                                       110001, "shop=11 type=12", false},
    {R"(SendPBBuyItemRequest(11, 12, 13, 14, 15, 16))",                        110002, "shop=11 index=12 ware=13 sid=14 num=15 buynum=16", false},
    {R"(SendPBOpenCellRequest(11, 12))",                                       110003, "shop=11 index=12", false},
    {R"(SendPBGiftCodeRequest(11, "s2"))",                                     110004, "type=11 code=\"s2\"", false},
    {R"(SendPBVIPPaymentRequest("s1", 12, 13, 14))",                           116001, "order=\"s1\" pid=12 sid=13 card=14", false},
    {R"(SendPBVIPOrderRequest(11, 12, 13, "s4"))",                             116003, "card=11 pid=12 sid=13 account=\"s4\"", false},
    {R"(SendPBVipGiftRequest(11))",                                            116004, "gift=11", false},
    {R"(SendPBVipTaskSubmitRequst(11))",                                       116005, "task=11", false},
    {R"(SendPBMoneyPotHomeRequest(11))",                                       116008, "operation=11", false},
    {R"(SendPBPlayerFashionRequest(11, 12))",                                  116007, "operation=11 fashion=12", false},
    {R"(SendPBExitFightRequest(11, {21, 22}))",                                100021, "type=11", false},
    {R"(SendPBPVPFightRequest(11, 12, {31, 32}))",                             100022, "type=11 target=12 param=[31,32]", false},
    {R"(SendPBFightRecordRequest(11, 12))",                                    100023, "type=11 record=12", false},
    {R"(SendPBDungeonsRequest(11, 12))",                                       106001, "", false},
    {R"(SendPBDungeonsRequest())",                                             106001, "", false},
    {R"(SendPBDungeonSweepRequest(11, 12, 13, 14))",                           106002, "type=11 chapter=12 fid=13 num=14", false},
    {R"(SendPBBuyNumberRequest(11, 12, 13))",                                  106003, "buytype=11 buyattr=12 buynum=13", false},
    {R"(SendPBStarRewardRequest(11, 12))",                                     106004, "chapter=11 rid=12", false},
    {R"(SendPBPlayHomeRequest())",                                             106005, "", false},
    {R"(SendPBCommonRankRequest(11, 12))",                                     106006, "type=11 yest=12", false},
    {R"(SendPBTowerSweepRequest(11))",                                         106007, "id=11", false},
    {R"(SendPBHeroListRequest())",                                             103001, "", false},
    {R"(SendPBHeroTeamingRequest(11, 12))",                                    103002, "index=12 hero=11", false},
    {R"(SendPBHeroCombineRequest(11))",                                        103003, "hid=11", false},
    {R"(SendPBHeroLevelUpRequest(11, 12))",                                    103005, "hid=11 levelNum=12", false},
    {R"(SendPBHeroStarUpRequest(11))",                                         103006, "hid=11", false},
    {R"(SendPBHeroAwakeRequest(11))",                                          103007, "hid=11", false},
    {R"(SendPBTeamListRequest(11))",                                           103008, "tid=11", false},
    {R"(SendPBChipsDecomposeRequest({11, 12}))",                               103010, "ids=[11,12]", false},
    {R"(SendPBHeroRebornRequest(11))",                                         103011, "hid=11", false},
    {R"(SendPBScoreAwardRequest(11))",                                         103014, "awardId=11", false},
    {R"(SendPBFormationRequest({11, 12}))",                                    103015, "formation=[11,12]", false},
    {R"(SendPBTeamIntensifyRequest(11, 12))",                                  103016, "index=11 mark=12", false},
    {R"(SendPBHeroFlyUpRequest(11, 12))",                                      103017, "hid=11 type=12", false},
    {R"(SendPBHeroFlyUpChangeRequest(11, 12))",                                103018, "hid=11 type=12", false},
    {R"(SendPBBoxHomeRequest(11))",                                            105001, "type=11", false},
    {R"(SendPBBoxOpenRequest(11, 12))",                                        105002, "type=11 num=12", false},
    {R"(SendPBSpellActivateRequest(11))",                                      105003, "id=11", false},
    {R"(SendPBSpellLevelUpRequest(11, 12))",                                   105004, "id=11 num=12", false},
    {R"(SendPBSpellResetRequest())",                                           105005, "", false},
    {R"(SendPBSpellHitPlayRequest())",                                         105008, "", false},
    {R"(SendPBSpellHitStartRequest())",                                        105009, "", false},
    {R"(SendPBSpellHitRequest())",                                             105010, "", false},
    {R"(SendPBSpellHitAwardRequest())",                                        105011, "", false},
    {R"(SendPBConstellationHomeRequest())",                                    105012, "", false},
    {R"(SendPBConstellationUpRequest())",                                      105013, "", false},
    {R"(SendPBBagRequest(11))",                                                102001, "type=11", false},
    {R"(SendPBDoEquipRequest(11, 12, 13, 14, 15))",                            102004, "type=11 tid=12 pos=13 index=14 eid=15", false},
    {R"(SendPBItemUseRequest(11, 12, 13, 14, 15))",                            102006, "type=11 dest=15 iid=12 num=13 sel=14", false},
    {R"(SendPBEquipLevelUpRequest(11, 12))",                                   102007, "eqid=11 type=12", false},
    {R"(SendPBEquipAwakeRequest(11))",                                         102008, "eqid=11", false},
    {R"(SendPBEquipRebornRequest(11))",                                        102010, "eqid=11", false},
    {R"(SendPBJewelStarUpRequest(11, 12, 13, {41, 42}))",                      102011, "id=11 type=12 ids=[41,42] goal=13", false},
    {R"(SendPBJewelLockRequest(11, 12))",                                      102012, "id=11 lock=12", false},
    {R"(SendPBJewelDecomposeRequest({11, 12}))",                               102013, "ids=[11,12]", false},
    {R"(SendPBEquipGemSetRequest(11, 12, 13))",                                102014, "iid=11 index=12 gem=13", false},
    {R"(SendPBGemCombineRequest({11, 12}, 12, 13, 14))",                       102015, "ids=[11,12] combineID=12 num=13 cost=14", false},
    {R"(SendPBEquipGemCombineRequest(11, 12, 13, 14, 15))",                    102016, "iid=11 index=12 combineID=13 num=14 cost=15", false},
    {R"(SendPBGemTransformRequest({11, 12}, 12, 13))",                         102017, "befores=[11,12] after=12 num=13", false},
    {R"(SendPBPackCapacityRequest(11))",                                       102018, "type=11", false},
    {R"(SendPBSendRoseRequest(11, 12, 13))",                                   102019, "iid=11 num=12 pid=13", false},
    {R"(SendPBEquipStarUpRequest(11))",                                        102020, "eqid=11", false},
    {R"(SendPBEquipStarMateHomeRequest())",                                    102021, "", false},
    {R"(SendPBEquipStarMateResponseResquest(11))",                             102022, "num=11", false},
    {R"(SendPBEquipStarMateBuyRequest(11))",                                   102023, "num=11", false},
    {R"(SendPBRedPackageRequest(11, "s2", "s3"))",                             102024, "type=11 packageID=\"s2\" saved=\"s3\"", false},
    {R"(SendPBJewelAwakeRequest(11, {21, 22}))",                               102025, "id=11 ids=[21,22]", false},
    {R"(SendPBJewelRebornRequest(11))",                                        102026, "jid=11", false},
    {R"(SendPBPetListRequest())",                                              117001, "", false},
    {R"(SendPBPetCombineRequest(11))",                                         117003, "id=11", false},
    {R"(SendPBPetLevelUpRequest(11, 12))",                                     117005, "id=11 num=12", false},
    {R"(SendPBPetStarUpRequest(11))",                                          117006, "id=11", false},
    {R"(SendPBPetAwakeRequest(11))",                                           117007, "id=11", false},
    {R"(SendPBPetChipsDecomposeRequest({11, 12}))",                            117008, "ids=[11,12]", false},
    {R"(SendPBPetRebornRequest(11))",                                          117009, "id=11", false},
    {R"(SendPBPetEquipRequest(11, 12, 13, 14))",                               117010, "tid=11 pos=12 index=13 eid=14", false},
    {R"(SendPBPetOutputHomeRequest())",                                        117011, "", false},
    {R"(SendPBPetOutputStartRequest(11, 12))",                                 117012, "floor=11 type=12", false},
    {R"(SendPBPetOutputEndRequest())",                                         117013, "", false},
    {R"(SendPBPetOutputSkillUpRequest())",                                     117014, "", false},
    {R"(SendPBRuneLevelUpRequest(11, 12))",                                    117102, "id=11 type=12", false},
    {R"(SendPBRuneStarUpRequest(11, {21, 22}))",                               117103, "id=11 ids=[21,22]", false},
    {R"(SendPBRuneAwakeRequest(11, {21, 22}))",                                117104, "id=11 ids=[21,22]", false},
    {R"(SendPBRuneRebornRequest(11))",                                         117105, "rid=11", false},
    {R"(SendPBRuneDecomposeRequest({11, 12}))",                                117106, "runes=[11,12]", false},
    {R"(SendPBMailListRequest())",                                             104001, "", false},
    {R"(SendPBMailOpenRequest(1099511627777, 12))",                            104002, "mid=[1099511627777] type=12", false},
    {R"(SendPBMailDelRequest({1099511627777, -1099511627778}, 12))",          104003, "mid=[1099511627777,-1099511627778] type=12", false},
    {R"(SendPBMailReceiveRequest({1099511627779}, 12))",                     104004, "mid=[1099511627779] type=12", false},
    {R"(SendPBTaskListRequest(11))",                                           104006, "type=11", false},
    {R"(SendPBTitleHomeRequest())",                                            104010, "", false},
    {R"(SendPBTitleEquipRequest(11))",                                         104011, "tid=11", false},
    {R"(SendPBAchieveHomeRequest())",                                          104013, "", false},
    {R"(SendPBAchieveRewardRequest(11, 12))",                                  104014, "type=11 rid=12", false},
    {R"(SendPBTaskMarkBoxRequest(11))",                                        104015, "index=11", false},
    {R"(SendChat(11, "s2", 13, "s4"))",                                        109001, "channel=11 target=13 message=\"s2\" sound=\"s4\"", false},
    {R"(SendPBFriendListRequest(11))",                                         109003, "type=11", false},
    {R"(SendPBBlackListRequest())",                                            109004, "", false},
    {R"(SendPBFriendAddRequest(11, 12, "s3"))",                                109005, "type=11 pid=12 name=\"s3\"", false},
    {R"(SendPBFriendPresentRequest({11, 12}))",                                109006, "pid=[11,12]", false},
    {R"(SendPBGetPresentVimRequest({11, 12}))",                                109007, "pid=[11,12]", false},
    {R"(SendPBGetPresentRewardRequest(11, 12))",                               109009, "fid=11 index=12", false},
    {R"(SendPBDunMoneyHomeRequset())",                                         107001, "", false},
    {R"(SendPBTowerHomeRequest())",                                            107002, "", false},
    {R"(SendPBArenaHomeRequest())",                                            107003, "", false},
    {R"(SendPBArenaPlayersRequest(11))",                                       107004, "state=11", false},
    {R"(SendPBWBossCdTimeRequest())",                                          107006, "", false},
    {R"(SendPBRemoveCdTimeRequest(11))",                                       107006, "play=11", false},
    {R"(SendPBWBossHomeRequest())",                                            107007, "", false},
    {R"(SendPBEncourageRequest(11, 12))",                                      107008, "cost=11 play=12", false},
    {R"(SendPBWBossReplaceRequest(11, 12, 13))",                               107009, "option=11 opcl=12 encourage=13", false},
    {R"(SendPBReplaceRequest(11, 12, 13, 14))",                                107009, "option=11 opcl=12 encourage=13 play=14", false},
    {R"(SendPBMineHomeRequest())",                                             107012, "", false},
    {R"(SendPBMineOpenBoxRequest(11, 12))",                                    107013, "x=11 y=12", false},
    {R"(SendPBMineNextTierRequest(11, 12))",                                   107014, "x=11 y=12", false},
    {R"(SendPBMineQuitRequest())",                                             107015, "", false},
    {R"(SendPBMineClickCellRequest(11, 12))",                                  107016, "x=11 y=12", false},
    {R"(SendPBMineIntoRequest(11))",                                           107017, "mid=11", false},
    {R"(SendPBVisionalHomeRequest(11))",                                       107018, "reset=11", false},
    {R"(SendPBVisionalRewardRequest(11, 12, 13))",                             107019, "type=11 index=12 oppo=13", false},
    {R"(SendPBMineSweepRequest(11))",                                          107020, "mid=11", false},
    {R"(SendPBTeamInviteRequest(11, 12, 13, "s4"))",                           108001, "pid=11 teamType=12 param=13 password=\"s4\"", false},
    {R"(SendPBPVPTeamRequest(11, 12))",                                        108002, "teamType=12 param=11", false},
    {R"(SendPBTeamStartFightRequest(11, 12, 13))",                             108004, "teamType=11 teamFight=12 param=13", false},
    {R"(SendPBFairHomeRequest(11, {21, 22}))",                                 108005, "type=11 select=[21,22]", false},
    {R"(SendPBFairIntoRequest(11))",                                           108006, "type=11", false},
    {R"(SendPBFairTeamRequest({11, 12}, {21, 22}))",                           108007, "heros=[11,12] spell=[21,22]", false},
    {R"(SendPBFairRewardRequest())",                                           108008, "", false},
    {R"(SendPBGroupMatchRequest(11, 12))",                                     108009, "type=11 group=12", false},
    {R"(SendPBOreHomeRequest())",                                              108010, "", false},
    {R"(SendPBCallHelperRequest())",                                           108011, "", false},
    {R"(SendPBFindOreRequest())",                                              108012, "", false},
    {R"(SendPBQuitOreRequest(11, 12))",                                        108013, "type=11 help=12", false},
    {R"(SendPBDartHomeRequest())",                                             108014, "", false},
    {R"(SendPBHelpRegistRequest("s1", 12))",                                   108015, "desc=\"s1\" limit=12", false},
    {R"(SendPBCanHelpListRequest())",                                          108017, "", false},
    {R"(SendPBMonstopRequest())",                                              108018, "", false},
    {R"(SendPBStartDartRequest(11))",                                          108019, "hid=11", false},
    {R"(SendPBDartBlessOpenRequest())",                                        108020, "", false},
    {R"(SendPBDartFightRequest(11))",                                          108021, "robid=11", false},
    {R"(SendPBSinglePkRequest())",                                             108023, "", false},
    {R"(SendPBSinglePkFightRequest(11))",                                      108024, "type=11", false},
    {R"(SendPBGodFightHomeRequest())",                                         108026, "", false},
    {R"(SendPBGodMatchFightRequest(11, 12, 13))",                              108027, "fightRank=11 opid=12 isRefresh=13", false},
    {R"(SendPBGodPressRequest(11, 12))",                                       108029, "opid=11 num=12", false},
    {R"(SendPBXLHomeRequest())",                                               108030, "", false},
    {R"(SendPBTeamTowerHomeRequest())",                                        108031, "", false},
    {R"(SendPBTeamTowerRewardRequest())",                                      108032, "", false},
    {R"(SendPBManorHomeRequest(11, 12))",                                      114001, "type=11 friend=12", false},
    {R"(SendPBManorOperationRequest(11, 12))",                                 114002, "type=11 value=12", false},
    {R"(SendPBManorWishRequest(11, 12))",                                      114003, "type=11 vid=12", false},
    {R"(SendPBManorFieldRequest(11, 12, 13))",                                 114004, "type=11 fid=12 crop=13", false},
    {R"(SendPBManorHarvestRequest(11))",                                       114005, "type=11", false},
    {R"(SendPBManorWishHarvestRequset(11))",                                   114006, "score=11", false},
    {R"(SendPBGuildInviteListRequest())",                                      105015, "", false},
    {R"(SendPBGuildInviteRequest(11))",                                        105016, "pid=11", false},
    {R"(SendPBApplyGuildInviteRequest(11))",                                   105017, "guild=11", false},
    {R"(SendPBGTowerHomeRequest())",                                           105018, "", false},
    {R"(SendPBGTowerOpenRequest(11, 12))",                                     105019, "option=11 param=12", false},
    {R"(SendPBGTowerFightRequest(11))",                                        105020, "fight=11", false},
    {R"(SendPBGuildJoinPkRequest())",                                          105021, "", false},
    {R"(SendPBGuildPkHomeRequest())",                                          105022, "", false},
    {R"(SendPBGuildPkPointRequest(11, 12, 13))",                               105023, "type=11 point=12 index=13", false},
    {R"(SendPBGBattleHomeRequest(11))",                                        105024, "apply=11", false},
    {R"(SendPBGBattleDefenceRequest(11, {21, 22}, 13))",                       105025, "operation=11 pids=[21,22] position=13", false},
    {R"(SendPBGBattleFightRequest(11))",                                       105026, "opid=11", false},
    {R"(SendPBGuildTaskHomeRequest(11))",                                      105027, "type=11", false},
    {R"(SendPBGuildTaskHandleRequest(11, 12, 13))",                            105028, "type=11 tid=12 submit=13", false},
    {R"(SendPBGuildBuildUpRequest(11, 12))",                                   105029, "type=11 upId=12", false},
    {R"(SendPBGuildDataGetRequest(11))",                                       105030, "type=11", false},
    {R"(SendPBGuildFoodRequest(11, "s2", 13))",                                105031, "operation=11 timestr=\"s2\" everyDay=13", false},
    {R"(SendPBGuildHomeRequest())",                                            111001, "", false},
    {R"(SendPBGuildListRequest(11, 12, "s3"))",                                111002, "gid=11 page=12 name=\"s3\"", false},
    {R"(SendPBGuildJoinRequest(11))",                                          111003, "guild=11", false},
    {R"(SendPBGuildCreateRequest("s1"))",                                      111004, "name=\"s1\"", false},
    {R"(SendPBGuildAppliesRequest())",                                         111008, "", false},
    {R"(SendPBGuildExitRequest())",                                            111009, "", false},
    {R"(SendPBGuildSignUpRequest(11))",                                        111011, "type=11", false},
    {R"(SendPBChangeNameRequest("s1"))",                                       111012, "name=\"s1\"", false},
    {R"(SendPBGuildCancleApplyRequest(11))",                                   111013, "guild=11", false},
    {R"(SendPBDailyHomeRequest())",                                            113001, "", false},
    {R"(SendPBActivityHomeRequest())",                                         113002, "", false},
    {R"(SendPBActDailyOperationRequest(11, {21, 22}))",                        113003, "aid=11 param=[21,22]", false},
    {R"(SendPBWorshipInfoRequest(11))",                                        113004, "type=11", false},
    {R"(SendPBOnlineGiftRequest(11))",                                         113005, "type=11", false},
    {R"(SendPBNextDayGiftRequest(11))",                                        113006, "type=11", false},
    {R"(SendPBBuyBackRequest(11, 12, 13))",                                    113007, "type=11 buyid=12 num=13", false},
    {R"(SendPBInviteFriendRequest(11, "s2", {31, 32}))",                       113008, "type=11 param=[31,32] fcode=\"s2\"", false},
    {R"(SendPBActivityBuyRequest(11, 12, 13, 14, 15, 16))",                    113010, "aid=11 plan=12 grid=13 num=14 type=15 select=16", false},
    {R"(SendPBServerStartRequest())",                                          113011, "", false},
    {R"(SendPBServerStartRewardRequest(11, 12, 13, 14))",                      113012, "type=11 id=12 num=13 sel=14", false},
    {R"(SendPBRareHeroHomeRequest(11, 12))",                                   113013, "aid=11 plan=12", false},
    {R"(SendPBHongJunBoxRequest(11, 12, 13, 14))",                             113014, "aid=11 plan=12 type=13 num=14", false},
    {R"(SendPBMagicBoxRequest(11, 12, 13, 14))",                               113015, "aid=11 plan=12 type=13 num=14", false},
    {R"(SendPBFirstPayRequest(11, 12, 13))",                                   113016, "type=11 aid=12 plan=13", false},
    {R"(SendPBFixedActivityRequest(11, 12))",                                  113017, "aid=11 plan=12", false},
    {R"(SendPBMoleActivityRequest(11, 12))",                                   113018, "aid=11 plan=12", false},
    {R"(SendPBMoleRankActivityRequest(11, 12))",                               113019, "aid=11 plan=12", false},
    {R"(SendPBMoleActivityOperationRequest(11, 12, 1099511627779, 14, 15))",   113020, "aid=11 plan=12 roundID=1099511627779 type=14 moleID=15", false},
    {R"(SendPBExchangeActivityRequest(11, 12))",                               113021, "aid=11 plan=12", false},
    {R"(SendPBServerStartRankHomeRequest())",                                  113024, "", false},
    {R"(SendPBServerStartRankPageRequest(11))",                                113025, "page=11", false},
    {R"(SendPBRotaryTableRequest(11, 12, 13, 14))",                            113026, "aid=11 plan=12 type=13 num=14", false},
};

// Takes the text before the first parenthesis, so SendPing() gives SendPing. A text without a
// parenthesis would come back whole, because find then returns npos and substr takes the rest.
std::string NameOf(const char* call) {
  const std::string s(call);
  return s.substr(0, s.find('('));
}

// Drives the table from end to end: the call goes through Lua and the bound sender over the
// connection to the peer, and Next returns the decoded frame. Rows share one Lua state and mostly
// one connection, so reading has to stay in step with sending, one request per row. Failures that
// break this step use ASSERT, which ends the test, while a wrong id or field uses EXPECT and lets
// the remaining rows run.
TEST_F(SendersTest, EverySenderSendsItsRequest) {
  Connect();
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.call);
    // The session is set anew for the row, so that whatever an earlier sender stored in it cannot
    // leak into these fields. Expectations with acc, tok or area=5 count on this.
    FreshSession();
    ASSERT_NO_THROW(Call(c.call));
    // Accepting follows the call because the call is what opens the connection. The peer has to
    // take up the new one before Next, or it would go on reading from the former. Later rows
    // without the flag then use this newest connection.
    if (c.connects) {
      ASSERT_TRUE(peer->Accept());
    }
    const auto request = Next();
    // Next gives an empty result when no request arrives, so it is tested before it is
    // dereferenced.
    ASSERT_TRUE(request);
    EXPECT_EQ(request->cmd, c.id);
    // The login request carries the engine's device id where the row says UDID.
    std::string fields = c.fields;
    // The device id can differ between machines and so cannot stand in a constant table. The
    // search includes the quotes, at + 1 steps over the opening one, and 4 is the length of UDID:
    // udid="UDID" becomes udid="abc" for a device id of abc. The replacement works on a copy of
    // the row's text, and rows without the mark pass through unchanged.
    if (const size_t at = fields.find("\"UDID\""); at != std::string::npos)
      fields.replace(at + 1, 4, engine_->application().deviceUniqueIdentifier());
    // Comparing the whole text also proves absence: a field sent with its default, or one the row
    // does not list, would make the two differ.
    EXPECT_EQ(request->fields, fields);
  }
  // On a connection that stays open, a sender with two frames would put the rows after it out of
  // step. After the last row nothing else would notice, so the peer is asked once more for a
  // leftover.
  EXPECT_FALSE(Next(100)) << "one frame per sender";
}

// The scripts see exactly the senders of the table, under their own names; the native-only
// end-fight form is not among them.
TEST_F(SendersTest, ScriptsSeeEverySenderButTheNativeEndFight) {
  std::set<std::string> bound;
  for (const script::Member& m : script::InfoOf<MessageSend>().members) {
    // The binding of MessageSend may list members of other kinds; methods are the ones a script
    // can call as senders.
    if (m.kind == script::Member::Kind::Method) bound.insert(m.name);
  }
  std::set<std::string> listed;
  // SendPBDungeonsRequest has two rows, with and without arguments, and counts once in a set.
  for (const Case& c : kCases) listed.insert(NameOf(c.call));
  // Equality works both ways: a sender bound without a row fails here, which keeps the table
  // complete, and so does a row whose name is not bound. Names must match to the letter, so
  // spellings such as SendPBDunMoneyHomeRequset or SendPBVipTaskSubmitRequst are part of what
  // scripts call, and changing one in the binding alone breaks this test.
  EXPECT_EQ(bound, listed);
  // The comparison of the sets would not notice a sender removed from the binding and the table
  // together. The total does, and has to be changed along with them.
  EXPECT_EQ(listed.size(), 234u);
  // Already implied while the table has no row of that name. Stated on its own, it still fails if
  // the method is bound and given a row.
  EXPECT_EQ(bound.count("SendPBEndFightRequestUseList"), 0u);
}

// A request longer than a frame allows drops the connection and is not told as sent.
TEST_F(SendersTest, ARequestTooLongForAFrameIsNotSent) {
  Connect();
  // A recording port of its own starts with an empty sent list, so the counts below speak of this
  // test's two requests alone. The local variable hides the fixture's member of the same name for
  // the rest of the body.
  auto port = std::make_shared<RecordingSenderPort>();
  // The address has to be read while the fixture's port is still installed; after Install,
  // Instance answers with the new port and the old address can no longer be reached through it.
  port->loginUrl = SenderPort::Instance().LoginUrl();
  SenderPort::Install(port);
  // The short request goes first as a control: it shows that this port records what goes out,
  // without which an unchanged count after the long one would prove nothing.
  Call(R"(SendScriptRequest(1, "x"))");
  EXPECT_EQ(port->sent.size(), 1u);
  // string.rep builds the text inside Lua, so the call stays short while the request carries 50000
  // characters, more than a frame takes. The script gets no exception; the refusal shows in the
  // log, in the connection state and in the list of sent requests, which does not grow.
  Call("SendScriptRequest(1, string.rep(\"x\", 50000))");
  EXPECT_EQ(port->sent.size(), 1u);
  // The refusal costs the whole connection, not just the one request.
  EXPECT_EQ(TcpConnect::Instance().CurNetState(), NetState::DROPPED);
  EXPECT_TRUE(log.Contains("not sent"));
  // The short request had left before the drop and is still delivered. The second read must find
  // nothing, so the long request did not go out in some other form either, cut to fit for
  // instance.
  ASSERT_TRUE(Next());
  EXPECT_FALSE(Next(100));
}

// Calls the C++ method directly, since this form has no Lua binding. Type and param come from the
// caller. The fight data and the skill list are the same as in the table's SendPBEndFightRequest
// row, as both forms take them from the fight the fixture prepares, so a change to that fight has
// to be carried into both expectations.
TEST_F(SendersTest, NativeEndFightSendsTheListAndTheShownFight) {
  Connect();
  Sender().SendPBEndFightRequestUseList(4, {7, 8, 9});
  const auto request = Next();
  ASSERT_TRUE(request);
  EXPECT_EQ(request->cmd, 100020);
  // data nests turn, round and attack records, one of each here. The delta of -40 also takes a
  // negative value through encoding and back.
  EXPECT_EQ(request->fields,
            "type=4 param=[7,8,9] data={turnList=[{rounds=[{attacks=[{position=1 type=2 defender=[3,4] "
            "delta=-40 last=60}]}]}]} skillInfo=[{skillid=5 turn=1 round=2 count=1}]");
  EXPECT_TRUE(log.Contains("EndFight:8"));
}

// The port's trace sees every request: one without a connection as not sent, one on the
// connection as sent.
TEST_F(SendersTest, ThePortSeesEveryRequestAndWhetherItWentOut) {
  // Collects what the trace callback is given, in order. The port keeps sent itself, and the
  // difference between the two lists is what this test is about.
  std::vector<std::string> seen;
  // The callback turns the message into text at once instead of keeping a reference that need not
  // outlive the call. The text begins with the type name, unlike request->fields further down,
  // which holds the fields alone.
  port->onRequest = [&](const gp::Message& m) { seen.push_back(testing_text::MessageText(m)); };
  // No connection exists yet, but the request is still built and traced, and the call returns
  // normally.
  Sender().SendPBTeamListRequest(3);
  EXPECT_EQ(seen, std::vector<std::string>{"PBTeamListRequest tid=3"});
  // seen has grown and sent has not, which is how a port can tell a request that stayed behind
  // from one that went out.
  EXPECT_TRUE(port->sent.empty());
  Connect();
  Sender().SendPBTeamListRequest(4);
  EXPECT_EQ(seen.size(), 2u);
  // sent holds type names without fields, and one entry: the request made without a connection is
  // not added once there is one.
  EXPECT_EQ(port->sent, std::vector<std::string>{"PBTeamListRequest"});
  const auto request = Next();
  ASSERT_TRUE(request);
  // tid=4 arrives and not tid=3, so the earlier request was dropped and not queued for the next
  // connection.
  EXPECT_EQ(request->fields, "tid=4");
}

// Uses TEST and not TEST_F, because the fixture brings a port of its own and here there must be
// none. What remains is the fallback that Instance returns when nothing is installed. The five
// calls made on it must work and give neutral answers, so that code which sends can ask for the
// port without first checking for one.
TEST(SenderPortTest, WithoutAPortTheSendersGetTheBuildDefaultsAndOneLogLine) {
  // Clears a port that an earlier test in the same process may have installed; without this the
  // answers below would depend on the order of the tests.
  engine::ResetAllInstancesForTests();
  // The capture begins before the first use of the port, so that the single report falls inside
  // it.
  engine::log::Capture log;
  SenderPort& port = SenderPort::Instance();
  EXPECT_EQ(port.CheckPlatFromName(), "TestPF");
  EXPECT_EQ(port.PlatFromName(), "TestPF");
  EXPECT_EQ(port.LoginUrl(), "");
  protobuf::PBRecordInfo record;
  // The record goes in with one turn, so that an empty one afterwards means something. With no
  // port there is no fight to deliver, and what the caller had put in must not pass for one.
  record.add_turnlist();
  port.SendRecord(record);
  EXPECT_EQ(record.turnlist_size(), 0);
  port.UseVitItem();
  // Five port calls were made, yet the log has one such entry: the lack of a port is reported once
  // and not again with each call.
  EXPECT_EQ(log.Count("no sender port installed"), 1u);
  // Keeps the state of this test from reaching those that follow in the same process.
  engine::ResetAllInstancesForTests();
}

// A list object (a record's list, a query's result) is passed on to a sender as it is, in both
// readings of a table argument.
TEST_F(SendersTest, ListObjectsServeWhereATableIsTaken) {
  Connect();
  // A protobuf list such as a record holds, in a shared_ptr so that ownership can be shared with
  // the Lua state. To Lua it is an object and not a table, so a sender that insisted on a real
  // table would refuse it.
  auto ids = std::make_shared<google::protobuf::RepeatedField<int32_t>>();
  ids->Add(11);
  ids->Add(12);
  lua.SetGlobal("ids", ids);
  // A second container type, and an empty one: a repeated field without elements has no bytes on
  // the wire, so the request arrives with no fields at all.
  lua.SetGlobal("none", std::make_shared<std::vector<int32_t>>());
  // The call texts refer to the globals set above. The first two expectations equal those of the
  // table rows that pass {11, 12}, so the receiver cannot tell a list object from a Lua table.
  const struct {
    const char* call;
    const char* fields;
  } cases[] = {
      {"SendPBFormationRequest(ids)", "formation=[11,12]"},
      {"SendPBJewelDecomposeRequest(ids)", "ids=[11,12]"},
      {"SendPBChipsDecomposeRequest(none)", ""},
  };
  // The session is not renewed between these calls, since the requests take their fields from the
  // argument alone.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.call);
    ASSERT_NO_THROW(Call(c.call));
    const auto request = Next();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->fields, c.fields);
  }
}

}  // namespace
}  // namespace net::testing
