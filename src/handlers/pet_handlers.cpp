// Pets and runes: the pet list and its pushes, wearing a pet, and the pet and rune operations.
#include <string>

#include "data/game_data.h"
#include "handlers/handler_table.h"
#include "net/senders/message_send.h"
#include "proto/Pet.pb.h"

namespace handlers {
namespace {

namespace pb = ::protobuf;
using data::Share;

// Pets and chips named are added or replaced; the others stay.
template <class M>
void StorePetsAndChips(data::PetPackInfo& pack, const std::shared_ptr<M>& m) {
  // Each pet gets a new PetInfo built on its part of the reply, which replaces the entry under the
  // same id. Code that still holds the earlier PetInfo does not see the change, so look the pet up
  // in the pack again after a reply. If an id is repeated in one message, the last one stays.
  for (auto& pet : *m->mutable_pets()) pack.pets[pet.id()] = std::make_shared<data::PetInfo>(Share(m, &pet));
  // Chips are stored as the message part itself, without a wrapper, and are keyed by cid rather
  // than id.
  for (auto& chip : *m->mutable_chips()) pack.chips[chip.cid()] = Share(m, &chip);
}

void ReceivePBPetEquipResponse(const std::shared_ptr<pb::PBPetEquipResponse>& reply, data::GameData& game) {
  // `tid` is the index of the team record here, not a team id.
  auto team = game.Team(reply->tid());
  const int pos = reply->pos(), slot = reply->index();
  // The order of the tests matters: the team must exist before its list is read, and the position
  // must be valid before the pets at it are counted. With 5 positions of 3 pets each, pos runs
  // from 0 to 4 and slot from 0 to 2. set_pets overwrites an existing element and cannot add one,
  // so an index past the end must not reach it.
  if (team && pos >= 0 && pos < team->list->size() && slot >= 0 && slot < team->list->Get(pos).pets_size())
    team->list->Mutable(pos)->set_pets(slot, reply->eid());
  else
    engine::log::Warn("ReceivePBPetEquipResponse: no pet slot {} at position {} of team record {}", slot, pos,
                      reply->tid());
  // The windows are handled even when nothing was stored, so the picker is closed and the pet
  // window is told after a logged mismatch too.
  auto& windows = WindowCalls::Instance();
  if (windows.IsWindowOpen("SelectPetUI")) windows.ClosePickerOver("SelectPetUI", "PetinfoUI", true);
  CallOpen("PetinfoUI", "ReceiveDownpet");
}

// Serves as the onFailure step of the pet level, awake and star rows and of the rune awake row.
// The answer comes later as a list reply and is merged by StorePetsAndChips, so it refreshes the
// pets and chips it names and removes none.
void AskPetList() { net::MessageSend::Instance().SendPBPetListRequest(); }

using PetList = std::shared_ptr<pb::PBPetListResponse>;
using PetPush = std::shared_ptr<pb::PBRefreshPetList>;
using PetScore = std::shared_ptr<pb::PBRefreshPetScoreInfo>;

}  // namespace

// Within this table the pet pack is changed only by the list, refresh and score rows, and wearing
// a pet changes the team record. The other rows write no data themselves: they show awards, tell
// windows or ask for the list. Where there are awards, their step stands before the window call.
// AwardStep takes the accessor of the reply's reward list, which is curs for the rune
// decomposition and items for the others.
std::vector<HandlerEntry> PetHandlers() {
  using pb::PBPetChipsDecomposeResponse;
  using pb::PBPetRebornResponse;
  using pb::PBRuneDecomposeResponse;
  using pb::PBRuneRebornResponse;
  // clang-format off
  return {
      Row<pb::PBPetListResponse>      ("ReceivePBPetListResponse",           {
          .result = OnResult::Push,
          .write = [](data::GameData& g, const PetList& m) { StorePetsAndChips(*g.petPackInfo, m); }}),
      Row<pb::PBRefreshPetList>       ("ReceivePBRefreshPetList",            {
          .result = OnResult::Push,
          .write = [](data::GameData& g, const PetPush& m) {
            // Storing comes before erasing, so a chip that is both in the chip list and in chipids
            // ends up removed. If chip 4 is sent and also named in chipids, the pack no longer
            // holds it; in the reverse order it would stay.
            StorePetsAndChips(*g.petPackInfo, m);
            // This is the one place here where chips leave the pack. An id the pack does not hold
            // is ignored by erase.
            for (int32_t id : m->chipids()) g.petPackInfo->chips.erase(id);
          }}),
      Row<pb::PBRefreshPetScoreInfo>  ("ReceivePBRefreshPetScoreInfo",       {
          .result = OnResult::Push,
          .write = [](data::GameData& g, const PetScore& m) { g.petPackInfo->AllPetScore = m->score(); },
          .windows = {{Reach::Open, "PetGuajiUI", "UpdateAllPetScore"}}}),
      Row<pb::PBPetLevelUpResponse>   ("ReceivePBPetLevelUpResponse",        {
          .onFailure = AskPetList,
          .windows = {{Reach::Open, "PetinfoUI_LevelUpUI", "RefreshLevelInfo"},
                      {Reach::Open, "PetinfoUI", "RefreshLevelInfo"}}}),
      Row<pb::PBPetAwakeResponse>     ("ReceivePBPetAwakeResponse",          {
          .onFailure = AskPetList,
          .windows = {{Reach::Open, "PetinfoUI_AwakeUI", "ReceiveAwake"},
                      {Reach::Open, "PetinfoUI", "RefreshAwakeInfo"}}}),
      Row<pb::PBPetStarUpResponse>    ("ReceivePBPetStarUpResponse",         {
          .onFailure = AskPetList,
          .windows = {{Reach::Open, "PetinfoUI_UpStarUI", "ReceiveStarup"},
                      {Reach::Open, "PetinfoUI", "RefreshStarup"}}}),
      Row<PBPetRebornResponse>        ("ReceivePBPetRebornResponse",         {
          .windows = {AwardStep<PBPetRebornResponse>(&PBPetRebornResponse::items),
                      {Reach::Open, "PetRebornUI", "ReceiveRebron"}}}),
      Row<PBPetChipsDecomposeResponse>("ReceivePBPetChipsDecomposeResponse", {
          .windows = {AwardStep<PBPetChipsDecomposeResponse>(&PBPetChipsDecomposeResponse::items),
                      {Reach::Open, "PetChipDecomposeUI", "Recievedecompose"}}}),
      Row<pb::PBPetCombineResponse>   ("ReceivePBPetCombineResponse",        {
          .windows = {{Reach::Open, "PetPackUI", "Refreshcombine"}}}),
      Entry<pb::PBPetEquipResponse>   ("ReceivePBPetEquipResponse",          ReceivePBPetEquipResponse),
      Row<pb::PBRuneStarUpResponse>   ("ReceivePBRuneStarUpResponse",        {
          .windows = {{Reach::Open, "RuneinfoUI_UpStarUI", "ReceiveStarup"},
                      {Reach::Open, "RuneinfoUI", "RefreshStarup"}}}),
      Row<pb::PBRuneLevelUpResponse>  ("ReceivePBRuneLevelUpResponse",       {
          .windows = {{Reach::Open, "RuneinfoUI_LevelUpUI", "RefreshLevelInfo"},
                      {Reach::Open, "RuneinfoUI", "RefreshLevelInfo"},
                      {Reach::Open, "TeamInfoUI", "ReceivePBTeamIntensify"}}}),
      Row<pb::PBRuneAwakeResponse>    ("ReceivePBRuneAwakeResponse",         {
          .onFailure = AskPetList,
          .windows = {{Reach::Open, "RuneinfoUI_AwakeUI", "ReceiveAwake"},
                      {Reach::Open, "RuneinfoUI", "RefreshAwakeInfo"}}}),
      // A failed rebirth shows its text like every other reply, so the player learns why.
      Row<PBRuneRebornResponse>       ("ReceivePBRuneRebornResponse",        {
          .windows = {AwardStep<PBRuneRebornResponse>(&PBRuneRebornResponse::items),
                      {Reach::Open, "RuneRebornUI", "Refreshinfo",
                       {[](const std::shared_ptr<PBRuneRebornResponse>&) -> ScriptArg { return -1; }}}}}),
      Row<PBRuneDecomposeResponse>    ("ReceivePBRuneDecomposeResponse",     {
          .windows = {AwardStep<PBRuneDecomposeResponse>(&PBRuneDecomposeResponse::curs),
                      {Reach::Open, "RuneDecomposeUI", "Recievedecompose"}}}),
  };
  // clang-format on
}

}  // namespace handlers
