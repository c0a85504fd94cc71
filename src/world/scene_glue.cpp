/*
 * Gives the scripts a set of scene actions as static methods of the Database class: the mice game,
 * the red packet effect, card moves, atlases, animations and tweens. InstallSceneGlue adds a
 * script extension, and RegisterGlue does the binding when that extension runs. Most bindings take
 * an object from the script, look up the component they need and do nothing if either is absent.
 * The mice game also keeps state between calls: StartMiceGame stores the board in the current
 * game, and the later hit and click calls find it there.
 */
#include "world/scene_glue.h"

#include <memory>

#include "config/csv_table.h"
#include "config/rows/hero_growth_tables.h"
#include "config/rows/manor_tables.h"
#include "data/chat_markup.h"
#include "data/window_port.h"
#include "core/current_game.h"
#include "core/game_manager.h"
#include "data/database.h"
#include "data/game_data.h"
#include "engine/animation.h"
#include "engine/camera.h"
#include "engine/log.h"
#include "engine/object_template.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/time.h"
#include "net/senders/message_send.h"
#include "resources/prefabs_factory.h"
#include "resources/texture_factory.h"
#include "script/class.h"
#include "script/error.h"
#include "toolkit/tween.h"
#include "toolkit/widgets.h"
#include "ui/lua/lua_plus_manager.h"
#include "world/card_draw.h"
#include "world/hit_mice.h"
#include "world/manor_scene.h"

namespace world {
namespace {

using resources::PrefabsFactory;

// The game holds the board as a plain component, hence the cast; the result is null without a
// game, a stored board or a matching type.
HitMice* CurrentMice() {
  const auto game = core::CurrentGame();
  return game ? dynamic_cast<HitMice*>(game->hitMice.Get()) : nullptr;
}

void StartMiceGame(engine::GameObject* obj, bool flag) {
  const auto game = core::CurrentGame();
  HitMice* mice = obj ? obj->GetComponent<HitMice>() : nullptr;
  // Stored before the null test, so an object without a HitMice clears the slot, and later hits
  // are ignored rather than sent to the old board. Stopping a game leaves its board stored.
  if (game) game->hitMice = engine::Handle<engine::Component>(mice);
  if (mice == nullptr) return;
  if (flag) {
    mice->StartGame();
  } else {
    mice->StopGame();
  }
}

// Runs as a routine because the effect may have to be loaded first; the caller has to start it on
// some object.
engine::Routine SetRedPacket() {
  PrefabsFactory& pf = PrefabsFactory::Instance();
  if (!pf.CheckPrefab(PrefabsFactory::UIEFFECTPREFAB, "FX_RedPacket"))
    co_await pf.LoadPrefab(PrefabsFactory::UIEFFECTPREFAB, "FX_RedPacket");
  // Looked up again after the load, since loading may not have produced the effect.
  const engine::GameObject* fx = pf.GetUIEffectPrefab("FX_RedPacket");
  if (fx == nullptr) {
    engine::log::Warn("red packet: no effect FX_RedPacket");
    co_return;
  }
  // The copy removes itself after 3 seconds, so nobody has to keep track of it.
  engine::Destroy(engine::Instantiate(*fx), 3.0f);
}

void SetAtlas(toolkit::Sprite* sprite, const std::string& name) {
  // An empty name leaves the sprite with the atlas it has.
  if (sprite == nullptr || name.empty()) return;
  sprite->atlasName = name;
  sprite->SetAtlas(resources::TextureFactory::Instance().GetUIAtlas(name));
}

std::string SetPlayerNextSpellIcon(int32_t spellid) {
  // Compares the spellId of the rows instead of looking up the table's key, so the cost grows with
  // the table. The first match wins, and no match gives an empty string.
  for (const auto& row : config::CSVTable<int, DataTables::ConfigSpell>::Instance().Data())
    if (row.second && row.second->spellId == spellid) return std::string(row.second->icon.view());
  return {};
}

void SetSpeeds(engine::Animation& a, float speed) {
  // Touches all states of the animation, not just the one playing.
  for (const auto& state : a.states()) state->speed = speed;
}

// The clip names of the talk window's animation, by value.
const char* TalkHeroAni(int32_t type) { return type == 1 ? "talkherotexani" : nullptr; }

void PlayOrPauseTween(engine::GameObject* obj, bool flag) {
  if (obj == nullptr) return;
  toolkit::Tween* tween = nullptr;
  // The search includes inactive children, so the tween is found even while its part of the window
  // is hidden. The first Alpha tween is the one used.
  for (auto* t : obj->GetComponentsInChildren<toolkit::Tween>(true))
    if (t->kind == toolkit::Tween::Kind::Alpha) {
      tween = t;
      break;
    }
  engine::Transform& t = obj->transform();
  engine::GameObject* shown = t.childCount() > 1 ? &t.GetChild(1)->gameObject() : nullptr;
  // Without a tween nothing happens at all: the second child is neither shown nor hidden, and no
  // request is sent.
  if (tween == nullptr) return;
  if (flag) {
    if (shown) shown->SetActive(true);
    tween->ResetToBeginning();
    // Opening also asks the server for the ore data; closing sends nothing.
    net::MessageSend::Instance().SendPBFindOreRequest();
    tween->PlayForward();
    // Replaces the callback an earlier close may have left, which would otherwise hide the object
    // as soon as the opening ends.
    tween->onFinished = [] {};
  } else {
    tween->ResetToBeginning();
    tween->PlayReverse();
    // The callback runs later, when the object may already be destroyed, so it keeps a handle and
    // asks again instead of holding the pointer.
    engine::Handle<engine::GameObject> hide(shown);
    tween->onFinished = [hide] {
      if (engine::GameObject* g = hide.Get()) g->SetActive(false);
    };
  }
}

void SetTeamInfo(engine::GameObject* obj) {
  engine::Camera* own = obj ? obj->GetComponentInChildren<engine::Camera>(true) : nullptr;
  engine::Camera* gui = nullptr;
  // The interface camera is found by its object's name, so renaming that object would turn this
  // function into a no-op.
  for (engine::Camera* c : engine::Camera::allCameras())
    if (c->gameObject().name() == "GUICamera") {
      gui = c;
      break;
    }
  if (own == nullptr || gui == nullptr) return;
  // Fits the window's own perspective camera to the interface size: 360 gives a field of view of
  // 32, and 480 gives 120 / 12 + 32 = 42.
  own->fieldOfView = (gui->orthographicSize - 360) / 12 + 32;
}

void RegisterGlue() {
  script::Class<Database>("Database")
      .static_method("GetManorOffLineTip",
                     [](const std::vector<std::shared_ptr<const protobuf::IntIntEntry>>& sr) {
                       // The script passes protocol entries while Database takes plain pairs, so
                       // they are repacked here and null entries are dropped.
                       std::vector<std::pair<int32_t, int32_t>> pairs;
                       for (const auto& e : sr)
                         if (e) pairs.emplace_back(e->key(), e->value());
                       Database::GetManorOffLineTip(pairs);
                     })
      .static_method("GetMiceRank", &data::GetMiceRank)
      .static_method("HongBaoStr", [](const std::string& text) { return data::GetRedpacket(text); })
      .static_method("StartMiceGame", &StartMiceGame)
      .static_method("HitMice",
                     [](int32_t pos, int64_t roundID) {
                       // A hit that arrives while no board is stored is dropped.
                       if (HitMice* m = CurrentMice()) m->HaveHitMice(pos, roundID);
                     })
      .static_method("ResetOnClickEnable",
                     [] {
                       if (HitMice* m = CurrentMice()) m->CancelOnclickEnable();
                     })
      .static_method("SetWindCar",
                     [](int32_t num) {
                       if (ManorFindWindCar* car = ManorFindWindCar::Instance()) car->SetWindCar(num);
                     })
      .static_method("GetTexture",
                     [](engine::GameObject* obj) {
                       if (auto* card = obj ? obj->GetComponent<GetCardAniScripts>() : nullptr) card->CardChangeTexture();
                     })
      .static_method("GetCardMoves",
                     [](engine::GameObject* obj, glm::vec3 targetPos, glm::vec3 startPos, float speed, glm::vec3 pos) {
                       auto* move = obj ? obj->GetComponent<GetCardMove>() : nullptr;
                       if (move == nullptr) return;
                       move->targetPos = targetPos;
                       move->starPos = {startPos.x, pos.y, startPos.z};  // the height comes from `pos`
                       move->speed = speed;
                     })
      .static_method("CreatRedPacket", &CreatRedPacket)
      // A script cannot hold an unstarted routine: from a script the effect's routine starts on
      // the game manager, as CreatRedPacket starts it.
      .static_method("SetRedPacket",
                     [] {
                       core::GameManager* gm = core::GameManager::Instance();
                       // Raises a script error, whereas CreatRedPacket quietly does nothing in the
                       // same case.
                       if (gm == nullptr) throw script::ScriptError("SetRedPacket: no game manager to run on");
                       gm->StartCoroutine(SetRedPacket());
                     })
      .static_method("CheckRedPacket", &CheckRedPacket)
      .static_method("SetAtlas", &SetAtlas)
      .static_method("SetAtlas",
                     [](toolkit::Sprite* sp, const std::string& atlas, std::optional<std::string> sprName) {
                       if (sp == nullptr) return;
                       sp->atlasName = atlas;
                       sp->SetAtlas(resources::TextureFactory::Instance().GetUIAtlas(atlas));
                       // Set after the atlas, and only when the script gives a name that is not
                       // empty; otherwise the sprite keeps its current one.
                       if (sprName && !sprName->empty()) sp->SetSpriteName(*sprName);
                     })
      .static_method("SetPlayerNextSpellIcon",
                     [](int32_t spellid) -> std::optional<std::string> {
                       std::string icon = SetPlayerNextSpellIcon(spellid);
                       // The script gets nil rather than an empty string when no spell matches.
                       if (icon.empty()) return std::nullopt;
                       return icon;
                     })
      .static_method("SetTalkHeroTexAni",
                     [](engine::GameObject* obj, int32_t type) {
                       // Types other than 1 have no clip, so the call then does nothing.
                       const char* clip = TalkHeroAni(type);
                       auto* a = obj && clip ? obj->GetComponent<engine::Animation>() : nullptr;
                       if (a) a->PlayQueued(clip);
                     })
      .static_method("ModificationSpeed",
                     [](engine::GameObject* obj, float speed) {
                       if (auto* a = obj ? obj->GetComponent<engine::Animation>() : nullptr) SetSpeeds(*a, speed);
                     })
      .static_method("GetAnimation",
                     [](engine::GameObject* obj, engine::GameObject* obj1) {
                       for (engine::GameObject* g : {obj, obj1})
                         if (auto* a = g ? g->GetComponent<engine::Animation>() : nullptr) a->Play();
                     })
      .static_method("SetAnimation",
                     [](engine::GameObject* obj, const std::string& aniName1, const std::string& aniName2) {
                       auto* a = obj ? obj->GetComponent<engine::Animation>() : nullptr;
                       if (a == nullptr) return;
                       // The speed of the last state stands for the whole animation, and
                       // DOAnimCross then sets it on all states. With no states it is 0.
                       const float speed = a->states().empty() ? 0.0f : a->states().back()->speed;
                       // A clip that is already playing is left alone, so repeated calls do not
                       // restart it.
                       if (a->HasClip(aniName1) && !a->IsPlaying(aniName1)) DOAnimCross(a, aniName1, speed, aniName2, 1);
                     })
      .static_method("DOAnimCross", &DOAnimCross)
      .static_method("PlayOrPauseTween", &PlayOrPauseTween)
      .static_method("SetTeamInfo", &SetTeamInfo)
      .static_method("SetColor",
                     [](engine::GameObject* obj) {
                       // Fades by a fixed step per call, not by time: ten calls take the alpha
                       // from 1 to about 0.
                       if (auto* tex = obj ? obj->GetComponent<toolkit::Texture>() : nullptr) tex->color.a -= 0.1f;
                     })
      .static_method("SetPos", [](engine::GameObject* obj) {
        if (obj == nullptr) return;
        glm::vec3 p = obj->transform().localPosition();
        // Rises 20 units a second if called once a frame; a frame of 0.05 seconds moves it by 1.
        p.y += 20 * engine::Time::Current().deltaTime();
        obj->transform().SetLocalPosition(p);
      });
}

}  // namespace

void DOAnimCross(engine::Animation* ani, const std::string& ani1, float speed, const std::string& ani2, float anispeed) {
  // Without a first clip the second is not played either, and the current animation goes on.
  if (ani == nullptr || ani1.empty()) return;
  ani->Stop();
  ani->Play(ani1);
  if (!ani2.empty()) ani->CrossFadeQueued(ani2);
  // Comes last, after both clips are set going. The two factors multiply: speed 2 with anispeed
  // 0.5 gives 1.
  SetSpeeds(*ani, speed * anispeed);
}

// Tests for a prefix, so an empty str1 matches any text.
bool CheckRedPacket(const std::string& str, const std::string& str1) { return str.starts_with(str1); }

void CreatRedPacket() {
  if (core::GameManager* gm = core::GameManager::Instance()) gm->StartCoroutine(SetRedPacket());
}

void InstallSceneGlue() {
  // A static initialiser runs once, so calling InstallSceneGlue again does not add the extension
  // twice.
  static const bool added = [] {
    ui::LuaPlusManager::AddExtension([](ui::LuaPlusManager&) {
      // A guard of its own for the binding, so the methods are bound once even if the extension
      // runs for several managers.
      static const bool registered = (RegisterGlue(), true);
      (void)registered;
    });
    return true;
  }();
  (void)added;
  // Outside the guard, so this registration is repeated with each call.
  engine::ComponentTypes::Instance().Register<HitMice>();
}

}  // namespace world
