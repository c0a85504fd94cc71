// The game port's answers for heroes, their equipment, jewels and gems, pets and runes, spells
// and the constellation: the development server keeps no growth of its own, so the lists answer
// empty and every upgrade is refused.
#include "answers.h"
#include "proto/Box.pb.h"
#include "proto/Hero.pb.h"
#include "proto/Item.pb.h"
#include "proto/Pet.pb.h"

namespace devserver {
namespace {

namespace pb = ::protobuf;

}  // namespace

// Declares what the game port does with these requests: two get a reply with nothing filled in,
// the rest a refusal. No line here has a handler of its own, and none reads the accounts.
void DevServer::AddHeroAnswers() {
  AnswerTable answers(game_);
  // These two ask for a view, not a change, so they get an empty reply; a refusal would put its
  // text into the reply's result field where that is a string.
  answers.Empty<pb::PBConstellationHomeRequest, pb::PBConstellationHomeResponse>();
  answers.Empty<pb::PBPetListRequest, pb::PBPetListResponse>();

  // ---- not offered by the development server: the default refusal ----
  answers.NotOffered<pb::PBConstellationUpRequest, pb::PBConstellationUpResponse>();
  // A refusal never displaces a real answer in Port::Declare, and a real answer replaces it. A
  // request listed here can therefore gain an answer in another function while its line stays,
  // whichever of the two runs first.
  answers.NotOffered<pb::PBSpellActivateRequest, pb::PBSpellActivateResponse>();
  answers.NotOffered<pb::PBSpellLevelUpRequest, pb::PBSpellLevelUpResponse>();
  answers.NotOffered<pb::PBSpellResetRequest, pb::PBSpellResetResponse>();
  answers.NotOffered<pb::PBSpellTeamChangeRequest, pb::PBSpellTeamChangeResponse>();
  answers.NotOffered<pb::PBChipsDecomposeRequest, pb::PBChipsDecomposeResponse>();
  // The second type of each pair decides the id the refusal is sent under. Port uses the declared
  // reply before it falls back on PairedReply, so a wrong pairing would send the client a reply to
  // some other request.
  answers.NotOffered<pb::PBFormationRequest, pb::PBFormationResponse>();
  answers.NotOffered<pb::PBHeroAwakeRequest, pb::PBHeroAwakeResponse>();
  answers.NotOffered<pb::PBHeroCombineRequest, pb::PBHeroCombineResponse>();
  answers.NotOffered<pb::PBHeroFlyUpChangeRequest, pb::PBHeroFlyUpChangeResponse>();
  answers.NotOffered<pb::PBHeroFlyUpRequest, pb::PBHeroFlyUpResponse>();
  answers.NotOffered<pb::PBHeroLevelUpRequest, pb::PBHeroLevelUpResponse>();
  answers.NotOffered<pb::PBHeroRebornRequest, pb::PBHeroRebornResponse>();
  answers.NotOffered<pb::PBHeroStarUpRequest, pb::PBHeroStarUpResponse>();
  answers.NotOffered<pb::PBHeroTeamingRequest, pb::PBHeroTeamingResponse>();
  answers.NotOffered<pb::PBScoreAwardRequest, pb::PBScoreAwardResponse>();
  answers.NotOffered<pb::PBTeamIntensifyRequest, pb::PBTeamIntensifyResponse>();
  // The request body is still decoded before the refusal: one that does not parse is answered with
  // kNotUnderstood, one that does with kNotOffered.
  answers.NotOffered<pb::PBDoEquipRequest, pb::PBDoEquipResponse>();
  answers.NotOffered<pb::PBEquipAwakeRequest, pb::PBEquipAwakeResponse>();
  answers.NotOffered<pb::PBEquipGemCombineRequest, pb::PBEquipGemCombineResponse>();
  answers.NotOffered<pb::PBEquipGemSetRequest, pb::PBEquipGemSetResponse>();
  answers.NotOffered<pb::PBEquipLevelUpRequest, pb::PBEquipLevelUpResponse>();
  answers.NotOffered<pb::PBEquipRebornRequest, pb::PBEquipRebornResponse>();
  answers.NotOffered<pb::PBEquipStarMateBuyRequest, pb::PBEquipStarMateBuyResponse>();
  // This home request is refused along with the changes around it, unlike the constellation's home
  // request, which is answered empty.
  answers.NotOffered<pb::PBEquipStarMateHomeRequest, pb::PBEquipStarMateHomeResponse>();
  answers.NotOffered<pb::PBEquipStarMateRequest, pb::PBEquipStarMateResponse>();
  answers.NotOffered<pb::PBEquipStarUpRequest, pb::PBEquipStarUpResponse>();
  answers.NotOffered<pb::PBGemCombineRequest, pb::PBGemCombineResponse>();
  answers.NotOffered<pb::PBGemTransformRequest, pb::PBGemTransformResponse>();
  answers.NotOffered<pb::PBJewelAwakeRequest, pb::PBJewelAwakeResponse>();
  answers.NotOffered<pb::PBJewelDecomposeRequest, pb::PBJewelDecomposeResponse>();
  answers.NotOffered<pb::PBJewelLockRequest, pb::PBJewelLockResponse>();
  answers.NotOffered<pb::PBJewelRebornRequest, pb::PBJewelRebornResponse>();
  answers.NotOffered<pb::PBJewelStarUpRequest, pb::PBJewelStarUpResponse>();
  // The pet list is answered empty above, so these requests have no pet from this server to work
  // on.
  answers.NotOffered<pb::PBPetAwakeRequest, pb::PBPetAwakeResponse>();
  answers.NotOffered<pb::PBPetChipsDecomposeRequest, pb::PBPetChipsDecomposeResponse>();
  answers.NotOffered<pb::PBPetCombineRequest, pb::PBPetCombineResponse>();
  answers.NotOffered<pb::PBPetEquipRequest, pb::PBPetEquipResponse>();
  answers.NotOffered<pb::PBPetLevelUpRequest, pb::PBPetLevelUpResponse>();
  answers.NotOffered<pb::PBPetOutputSkillUpRequest, pb::PBPetOutputSkillUpResponse>();
  answers.NotOffered<pb::PBPetOutputStartRequest, pb::PBPetOutputStartResponse>();
  answers.NotOffered<pb::PBPetRebornRequest, pb::PBPetRebornResponse>();
  answers.NotOffered<pb::PBPetStarUpRequest, pb::PBPetStarUpResponse>();
  // Port logs the first refusal of a request id and keeps quiet about later ones, so a client that
  // repeats a request does not fill the log.
  answers.NotOffered<pb::PBRuneAwakeRequest, pb::PBRuneAwakeResponse>();
  answers.NotOffered<pb::PBRuneDecomposeRequest, pb::PBRuneDecomposeResponse>();
  answers.NotOffered<pb::PBRuneLevelUpRequest, pb::PBRuneLevelUpResponse>();
  answers.NotOffered<pb::PBRuneRebornRequest, pb::PBRuneRebornResponse>();
  answers.NotOffered<pb::PBRuneStarUpRequest, pb::PBRuneStarUpResponse>();
}

}  // namespace devserver
