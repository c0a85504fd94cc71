// Floating numbers and buff names over the combatants, and the buff effects of one combatant.
// Each floating text is a new object from its template, placed once over the combatant's screen
// position and destroyed 3 s later; there is no pool.
#include "fight/view/damage_fonts.h"

#include <algorithm>
#include <cstring>

#include "config/rows/skill_tables.h"
#include "config/rows/text_tables.h"
#include "engine/animation.h"
#include "engine/log.h"
#include "fight/fight_tables.h"
#include "fight/view/fight_renderer.h"
#include "fight/view/show_clips.h"
#include "resources/prefabs_factory.h"
#include "toolkit/widgets.h"
#include "ui/visual_scripts.h"

namespace fightview {

namespace {

// A missing row gives an empty text, which AddDamFont's label helper ignores, so the template's
// own text stays.
std::string Text(int id) {
  auto row = fight::tables::Row<DataTables::ConfigText>(id);
  return row ? row->text : std::string();
}

void Style(toolkit::Label& label, int style) {
  ui::ApplyLabelStyle(label, style);
  label.styleIndex = style;
}

void ShowObj(engine::Component* c, bool on) {
  if (c != nullptr) c->gameObject().SetActive(on);
}

// Places a floating text for the combatant at `target`: over its screen point on the window
// camera, or at the far clip distance of the main camera when the point is behind it.
void PlaceNumber(engine::GameObject& obj, const engine::Transform& target, engine::Camera* main, engine::Camera* gui) {
  // Without both cameras the text stays where it was created.
  if (main == nullptr || gui == nullptr) return;
  const glm::vec3 v = main->WorldToViewportPoint(target.position());
  glm::vec3 p;
  // The depth before the main camera becomes a small z on the window camera, so nearer combatants'
  // texts stay in front: depth 50 gives 0.5, and anything below 1 gives 0.01.
  if (v.z >= 0) {
    p = gui->ViewportToWorldPoint(v);
    p.z = v.z < 1 ? 0.01f : 0.01f * v.z;
  } else {
    p = main->ViewportToWorldPoint(v);
    p.z = main->farClipPlane;
  }
  obj.transform().SetPosition(p);
}

// The template's own clip moves the text; a template without it just stands.
void PlayClip(engine::GameObject& obj, const char* clip) {
  engine::Animation* anim = obj.GetComponentInChildren<engine::Animation>(true);
  // A missing clip is only logged; the text is still shown and removed on time.
  if (anim == nullptr || !anim->Play(clip)) FightLog(std::string("Fight show: floating text without its clip ") + clip);
}

}  // namespace

// Created on first use, and again once the handle has become empty.
engine::GameObject* FightRenderer::FontManager() {
  // A root of its own: texts are placed in world space, and the bar root's offset and scale
  // would cost them precision. Its panel draws them over the fight's other UI. The fight's
  // clean-up destroys it.
  if (!fontManager_) {
    engine::GameObject* root = engine::GameObject::Create("FontManager");
    root->SetLayer(engine::Layer::GUI);
    auto* panel = root->AddComponent<toolkit::Panel>();
    panel->depth = 5;
    panel->sortingOrder = 10;
    fontManager_ = engine::Handle<engine::GameObject>(root);
  }
  return fontManager_.Get();
}

// Shows one number, picture or word for a hit, heal or status. Values from 1 up count as gains;
// zero and below use the damage look. The template may lack a sprite or a label, and the helpers
// below then do nothing.
void FightRenderer::AddDamFont(int64_t deltaValue, bool isMine, engine::Transform* target, AtkShowType ast) {
  resources::PrefabsFactory& cache = resources::PrefabsFactory::Instance();
  const engine::GameObject* tpl = cache.GetNormalPrefab("NorFont");
  if (tpl == nullptr) {
    Log("Fight show: no floating number template NorFont");
    return;
  }
  engine::GameObject* obj = engine::Instantiate(*tpl);
  if (obj == nullptr) return;
  cache.InitGUIPrefab(obj, nullptr);
  PlayClip(*obj, isMine ? "nor_L" : "nor_R");
  toolkit::Sprite* pic = obj->GetComponentInChildren<toolkit::Sprite>(true);
  toolkit::Label* lab = obj->GetComponentInChildren<toolkit::Label>(true);
  const std::string value = std::to_string(deltaValue);
  // Switching the picture off leaves its sprite name alone.
  auto picture = [&](bool on, const char* name) {
    if (pic == nullptr) return;
    ShowObj(pic, on);
    if (on && name != nullptr) pic->spriteName = name;
  };
  // show can only switch the label on; false leaves it as the template has it. An empty text does
  // not overwrite the template's.
  auto label = [&](int style, const std::string* text, bool show) {
    if (lab == nullptr) return;
    if (show) ShowObj(lab, true);
    Style(*lab, style);
    if (text != nullptr && !text->empty()) lab->text = *text;
  };
  switch (ast) {
    case AtkShowType::baseAtk:
      picture(false, nullptr);
      // A heal of 250 shows "250" in style 35, a hit of -250 shows "-250" in style 33; the minus
      // comes from the number itself and no plus is added.
      label(deltaValue >= 1 ? 35 : 33, &value, false);
      break;
    case AtkShowType::baojiAtk:
      picture(true, deltaValue >= 1 ? "critGreen" : "critGold");
      label(deltaValue >= 1 ? 35 : 36, &value, false);
      break;
    case AtkShowType::gedang:
    case AtkShowType::shanbi:
      picture(true, ast == AtkShowType::gedang ? "block" : "miss");
      // A blocked or dodged hit shows the picture alone.
      ShowObj(lab, false);
      break;
    case AtkShowType::nodam:
    case AtkShowType::nocontrol:
    case AtkShowType::shield: {
      picture(false, nullptr);
      const std::string t = Text(ast == AtkShowType::nodam ? 313 : ast == AtkShowType::nocontrol ? 311 : 312);
      label(86, &t, true);
      break;
    }
    case AtkShowType::power: {
      picture(false, nullptr);
      // A gain of 20 gives the word from the text table followed by "+20"; a loss of 20 is just
      // "-20".
      const std::string t = deltaValue >= 1 ? Text(314) + "+" + value : value;
      label(87, &t, true);
      break;
    }
    default:
      break;
  }
  obj->transform().SetParent(&FontManager()->transform(), true);
  // The removal is delayed, so the object can still be used by the lines that follow.
  engine::Destroy(obj, kFloatingTextLife);
  changeLayerIncludeChildren(obj, static_cast<int>(engine::Layer::GUI));
  // Placed after it has its parent, so the world position set here is the final one.
  if (target != nullptr) PlaceNumber(*obj, *target, MainCamera(), GUICamera());
}

// Only a gained buff shows its name; a removed one returns at once. An unknown buff gives an empty
// label.
void FightRenderer::AddSubBuff(engine::Transform* target, int buffID, bool addbuf) {
  if (!addbuf) return;
  resources::PrefabsFactory& cache = resources::PrefabsFactory::Instance();
  const engine::GameObject* tpl = cache.GetNormalPrefab("buffTips");
  if (tpl == nullptr) {
    Log("Fight show: no buff name template buffTips");
    return;
  }
  engine::GameObject* obj = engine::Instantiate(*tpl);
  if (obj == nullptr) return;
  cache.InitGUIPrefab(obj, nullptr);
  if (toolkit::Label* lab = obj->GetComponentInChildren<toolkit::Label>(true)) {
    auto row = fight::tables::Buff(buffID);
    lab->text = row ? row->name : std::string();
  }
  engine::Camera* main = MainCamera();
  engine::Camera* gui = GUICamera();
  if (target != nullptr && main != nullptr && gui != nullptr)
    obj->transform().SetPosition(gui->ViewportToWorldPoint(main->WorldToViewportPoint(target->position())));
  changeLayerIncludeChildren(obj, static_cast<int>(engine::Layer::GUI));
  obj->transform().SetParent(&FontManager()->transform(), true);
  engine::Destroy(obj, kFloatingTextLife);
}

BuffManager::BuffManager(ShowActor* sa) : showActor(sa) {}

// buffIDList has one entry per application, objDicList one set of effects per id. A buff applied
// twice is therefore listed twice but shown once, and its effect has to last until both entries
// are gone.
void BuffManager::addBuff(int buffid, ShowActor* sa, bool isblack) {
  buffIDList.push_back(buffid);
  if (objDicList.contains(buffid)) return;
  FightRenderer::EffectList made = FightRenderer::Instance().CreateEffect(buffid, sa, sa, isblack, nullptr);
  // A missing template stores nothing: the next application tries again.
  if (!made) return;
  std::vector<engine::Handle<engine::GameObject>>& objs = objDicList[buffid];
  for (engine::GameObject* g : *made) objs.emplace_back(g);
}

// Takes back one application. With buff 7 listed twice, the first call only shortens the list; the
// second finds no 7 left, resets the animation if needed and destroys the effects.
void BuffManager::subBuff(int buffid) {
  auto it = std::find(buffIDList.begin(), buffIDList.end(), buffid);
  if (it != buffIDList.end()) buffIDList.erase(it);
  if (std::find(buffIDList.begin(), buffIDList.end(), buffid) != buffIDList.end()) return;
  CheckMeshAnim(buffid);
  if (auto o = objDicList.find(buffid); o != objDicList.end()) {
    for (auto& h : o->second)
      if (h) engine::Destroy(h.Get());
    objDicList.erase(o);
  }
}

// The id is looked up in the effect table, and only rows with hasAnim 1 reset the actor's
// animation. When the actor is gone this returns early, and the callers still remove their
// effects.
void BuffManager::CheckMeshAnim(int effectid) {
  if (!showActor) {
    engine::log::Error("show actor 为空！");
    return;
  }
  auto row = fight::tables::Row<DataTables::ConfigEffectTable>(effectid);
  if (row && row->hasAnim == 1) FightRenderer::Instance().ResetRoleMetaAnimOnly(showActor.Get());
}

// Removes everything regardless of how often each buff was applied. The map is emptied after the
// loop, since erasing inside it would break the iteration.
void BuffManager::ClearBuff() {
  buffIDList.clear();
  for (auto& [id, objs] : objDicList) {
    CheckMeshAnim(id);
    for (auto& h : objs)
      if (h) engine::Destroy(h.Get());
  }
  objDicList.clear();
}

// Takes the complete messages from the front of the buffer and returns how many there were. Each
// is a four-byte length, lowest byte first, followed by that many bytes; startindex counts the
// bytes filled so far.
int ShowBuffManager::ReadMessage() {
  int taken = 0;
  // Exactly four bytes are not enough to go on, so even an empty message waits until something
  // follows it.
  while (startindex > 4) {
    uint32_t len = 0;
    // Read from the highest byte down: 5, 0, 0, 0 in the buffer gives 5.
    for (int i = 3; i >= 0; --i) len = (len << 8) | data[static_cast<size_t>(i)];
    // A length beyond what the buffer can ever hold would wait forever: drop the buffer.
    if (len > data.size() - 4) {
      engine::log::Error("ShowBuffManager: message of {} bytes cannot fit; buffer dropped", len);
      startindex = 0;
      break;
    }
    // The message is incomplete, so it stays in the buffer: a length of 5 needs 9 bytes.
    if (static_cast<uint32_t>(startindex) < len + 4) break;
    const std::string text(reinterpret_cast<const char*>(data.data() + 4), len);  // decoded, not used
    (void)text;
    // The ranges can overlap, which memcpy would not allow. With 12 bytes filled and a length of
    // 5, the last 3 move to the front and startindex becomes 3.
    std::memmove(data.data(), data.data() + len + 4, static_cast<size_t>(startindex) - len - 4);
    startindex -= static_cast<int>(len) + 4;
    ++taken;
  }
  return taken;
}

void ShowBuffManager::SetBuff(const glm::vec3& pos, float time) {
  transform().SetLocalPosition(pos);
  engine::Destroy(&gameObject(), time);
}

void ShowBuffManager::SetLastBuff(const glm::vec3& pos) { transform().SetLocalPosition(pos); }

// The object stays for one more second before it goes.
void ShowBuffManager::DeleteLastBuff() { engine::Destroy(&gameObject(), 1.0f); }

}  // namespace fightview
