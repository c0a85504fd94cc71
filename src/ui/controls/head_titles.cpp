/*
 * Runs two scripts that sit over a character. HeadTitle turns a title id into widgets: loadTitle
 * reads the config row, hides or shows the text and badge, styles the text, then starts addAtlas,
 * which waits for the badge's atlas before setting its picture. namefollow finds its tag and two
 * cameras once in Start and moves the tag in each LateUpdate. Widgets and cameras are held through
 * handles and read again at each use, so one that has gone is skipped.
 */
#include "ui/controls/head_titles.h"

#include "config/csv_table.h"
#include "config/rows/social_tables.h"
#include "engine/builtin_resources.h"
#include "engine/log.h"
#include "resources/texture_factory.h"
#include "ui/controls/control_keys.h"

namespace ui {

HeadTitle::HeadTitle() { RegisterMessage("loadTitle", &HeadTitle::LoadTitleMessage); }

void HeadTitle::Awake() {
  engine::GameObject& o = gameObject();
  if (!name) name = controls::BelowNamed<toolkit::Label>(o, "name", true);
  if (!titleName) titleName = controls::BelowNamed<toolkit::Label>(o, "titleName", true);
  if (!titleSpr) titleSpr = controls::BelowNamed<toolkit::Sprite>(o, "titleSpr", true);
}

void HeadTitle::LoadTitleMessage(const engine::MessageArg& arg) {
  // The pointer form of any_cast gives null on another type instead of throwing. The match is
  // exact, so a long or a string ends in the warning.
  if (const int* id = std::any_cast<int>(&arg))
    loadTitle(*id);
  else
    engine::log::Warn("HeadTitle: loadTitle without a title id");
}

// Text and font are not among the copied fields, so a title keeps the font that loadTitle chose.
void HeadTitle::SetLab(toolkit::Label& lab, const toolkit::Label& baseLab) {
  lab.modifier = baseLab.modifier;
  lab.overflow = baseLab.overflow;
  lab.alignment = baseLab.alignment;
  lab.keepAspectRatio = baseLab.keepAspectRatio;
  lab.effectStyle = baseLab.effectStyle;
  lab.effectColor = baseLab.effectColor;
  lab.useFloatSpacing = baseLab.useFloatSpacing;
  lab.floatSpacingX = baseLab.floatSpacingX;
  lab.floatSpacingY = baseLab.floatSpacingY;
  lab.spacingX = baseLab.spacingX;
  lab.spacingY = baseLab.spacingY;
  lab.supportEncoding = baseLab.supportEncoding;
  lab.effectDistance = baseLab.effectDistance;
  lab.fontStyle = baseLab.fontStyle;
  lab.fontSize = baseLab.fontSize;
  lab.color = baseLab.color;
  lab.gradient = baseLab.gradient;
  lab.gradientBottom = baseLab.gradientBottom;
  lab.gradientTop = baseLab.gradientTop;
  glm::ivec2 size = lab.printedSize();
  lab.width = size.x;
  lab.height = size.y;
}

void HeadTitle::loadTitle(int titleid) {
  toolkit::Label* text = titleName.Get();
  toolkit::Sprite* badge = titleSpr.Get();
  if (text && text->font.empty()) {
    static constexpr const char* kFont = "Font/TitleFont";
    if (engine::BuiltinResources::Current().Contains(kFont))
      text->font = kFont;
    else
      engine::log::Debug("HeadTitle: no built-in {}", kFont);
  }
  auto row = config::CSVTable<int, DataTables::ConfigTitle>::Instance().getDataById(titleid);
  auto show = [&](bool on) {
    if (text) text->gameObject().SetActive(on);
    if (badge) badge->gameObject().SetActive(on);
  };
  // An id of 0 or below, or one without a row, hides both widgets and starts no atlas load.
  if (titleid <= 0 || !row) {
    show(false);
    return;
  }
  if (text) text->text.clear();
  show(true);
  // With bgIcon "b7", restype 1 gives atlas "title" and sprite "b7", a static badge. Other types
  // give atlas "b7" and no sprite name, which addAtlas takes as an animated badge.
  std::string atlas = row->bgIcon;
  std::string sprite;
  if (row->restype < 3) {
    if (text) {
      FontColorManager* styles = TitleColor.Get();
      if (const toolkit::Label* model = styles ? styles->Style(row->labtype + 1) : nullptr) SetLab(*text, *model);
      text->text = row->name;
    }
    if (row->restype == 1) {
      atlas = "title";
      sprite = row->bgIcon;
    }
  }
  StartCoroutine(addAtlas(std::move(atlas), std::move(sprite)));
}

engine::Routine HeadTitle::addAtlas(std::string atlas, std::string sprName) {
  resources::TextureFactory& tex = resources::TextureFactory::Instance();
  if (!tex.CheckAtlas(atlas)) co_await tex.LoadAtlas(atlas);
  // Read after the wait, because the sprite may have gone while the atlas loaded.
  toolkit::Sprite* badge = titleSpr.Get();
  if (!badge) co_return;
  badge->SetAtlas(tex.GetUIAtlas(atlas));
  auto* frames = badge->GetComponent<toolkit::SpriteAnimation>();
  // A running animation would replace the static sprite, so it is switched off. An animated badge
  // rebuilds its frame list because the atlas has just changed.
  if (!sprName.empty()) {
    badge->spriteName = sprName;
    if (frames) frames->SetEnabled(false);
  } else if (frames) {
    frames->SetEnabled(true);
    frames->RebuildSpriteList();
  }
  badge->MakePixelPerfect();
}

void namefollow::Start() {
  MainCam = engine::Camera::main();
  engine::GameObject* gui = engine::GameObject::FindWithTag("GuiCamera");
  GUICam = gui ? gui->GetComponent<engine::Camera>() : nullptr;
  engine::Transform* first = transform().GetChild(0);
  posTransform = first ? &first->gameObject() : nullptr;
  if (!posTransform || !MainCam || !GUICam)
    engine::log::Warn("namefollow {}: no tag, main camera or UI camera; the tag stays where it is",
                      gameObject().name());
}

void namefollow::LateUpdate() {
  engine::GameObject* tag = posTransform.Get();
  engine::Camera* main = MainCam.Get();
  engine::Camera* gui = GUICam.Get();
  if (!tag || !main || !gui) return;
  posTransVec = transform().position() + glm::vec3(0, 1, 0);
  posTransVec2 = main->WorldToViewportPoint(posTransVec);
  // The viewport point links the two cameras: what the main camera sees at its centre lands at the
  // UI camera's centre.
  tag->transform().SetPosition(gui->ViewportToWorldPoint(posTransVec2));
  // glm::quat takes w first, so this is the identity. Setting it every frame cancels the turn
  // inherited from the parent.
  tag->transform().SetRotation(glm::quat(1, 0, 0, 0));
}

}  // namespace ui
