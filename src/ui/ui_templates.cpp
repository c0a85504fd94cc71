/*
 * Builds in code the object templates the window layer starts from and registers them under the
 * paths they are loaded by. RegisterUiTemplates makes each object, sets up its components and
 * moves it into the current built-in resources, giving up ownership. Until it has run, a lookup
 * such as the one GetFontColorManager does for "Font/FontColor" does not find these templates.
 * Helpers build the floating notes and the label styles.
 */
#include "engine/builtin_resources.h"
#include "engine/object_template.h"
#include "toolkit/widgets.h"
#include "ui/floating.h"
#include "ui/gui_control.h"
#include "ui/gui_form.h"
#include "ui/visual_scripts.h"

namespace ui {
namespace {

using Template = std::unique_ptr<engine::GameObject>;

Template Note(const char* name) {
  Template t = engine::GameObject::CreateTemplate(name);
  auto* info = t->AddComponent<FloatingInfo>();
  engine::GameObject* bg = t->CreateChild("bg");
  auto* sprite = bg->AddComponent<toolkit::Sprite>();
  sprite->width = 400, sprite->height = 40;
  engine::GameObject* text = t->CreateChild("label");
  auto* label = text->AddComponent<toolkit::Label>();
  label->overflow = toolkit::Label::Overflow::ResizeFreely;
  label->depth = 1;
  info->sprite = engine::Handle<toolkit::Sprite>(sprite);
  info->label = engine::Handle<toolkit::Label>(label);
  return t;
}

// Label styles by position: plain, then the item quality colours.
void AddStyles(engine::GameObject& root) {
  // The order is the address: FontColorManager::Style counts from 1, so 1 is white, 2 green and 6
  // red. Inserting a colour would shift the numbers of those after it.
  static const std::pair<const char*, toolkit::Color> kStyles[] = {
      {"white", {1, 1, 1, 1}},       {"green", {0.2f, 0.9f, 0.2f, 1}},
      {"blue", {0.2f, 0.6f, 1, 1}},  {"purple", {0.8f, 0.3f, 1, 1}},
      {"orange", {1, 0.6f, 0.1f, 1}}, {"red", {1, 0.2f, 0.2f, 1}},
  };
  auto* manager = root.AddComponent<FontColorManager>();
  for (const auto& [name, color] : kStyles) {
    auto* label = root.CreateChild(name)->AddComponent<toolkit::Label>();
    label->color = color;
    label->effectStyle = 1;
    // The path stays empty because the handle is known already, so Style has nothing to look up.
    manager->Labs.push_back({name, engine::Handle<toolkit::Label>(label), {}});
  }
}

}  // namespace

void RegisterUiTemplates() {
  // No template below carries this component, so its type is made known here by itself.
  engine::ComponentTypes::Instance().Register<WordsChangeBar>();
  engine::BuiltinResources& res = engine::BuiltinResources::Current();
  {
    Template t = engine::GameObject::CreateTemplate("GUIControl");
    t->AddComponent<GUIControl>();
    res.RegisterTemplate("GUIPrefab/GUIControl", std::move(t));
  }
  {
    Template t = engine::GameObject::CreateTemplate("GUIForm");
    t->AddComponent<GUIForm>()->type = GUIType::GUI_FORM;
    t->AddComponent<toolkit::Panel>();
    res.RegisterTemplate("GUIPrefab/GUIForm", std::move(t));
  }
  {
    Template t = engine::GameObject::CreateTemplate("GUIBG");
    t->AddComponent<GUIControl>()->type = GUIType::GUI_BG;
    t->AddComponent<toolkit::Panel>();
    auto* tex = t->AddComponent<toolkit::Texture>();
    tex->width = 1600, tex->height = 720;
    res.RegisterTemplate("GUIPrefab/GUIBG", std::move(t));
  }
  // Same build under two paths: the two notes differ in their object's name alone.
  res.RegisterTemplate("FixedPrefabs/FloatingInfo", Note("FloatingInfo"));
  res.RegisterTemplate("FixedPrefabs/FixFloatingInfo", Note("FixFloatingInfo"));
  {
    Template t = engine::GameObject::CreateTemplate("RollingInfo");
    auto* rolling = t->AddComponent<RollingInfo>();
    // A higher depth than the message box's panel, which takes 1000.
    t->AddComponent<toolkit::Panel>()->depth = 2000;
    auto* sprite = t->CreateChild("bg")->AddComponent<toolkit::Sprite>();
    sprite->width = 720, sprite->height = 36;
    auto* label = t->CreateChild("label")->AddComponent<toolkit::Label>();
    label->overflow = toolkit::Label::Overflow::ResizeFreely;
    // With the pivot at the left, text that grows freely extends to the right of its position.
    label->pivot = toolkit::Pivot::Left;
    rolling->sprite = engine::Handle<toolkit::Sprite>(sprite);
    rolling->label = engine::Handle<toolkit::Label>(label);
    res.RegisterTemplate("FixedPrefabs/RollingInfo", std::move(t));
  }
  {
    Template t = engine::GameObject::CreateTemplate("GUIAnchor");
    t->AddComponent<toolkit::Anchor>();
    res.RegisterTemplate("FixedPrefabs/GUIAnchor", std::move(t));
  }
  {
    Template t = engine::GameObject::CreateTemplate("FontColor");
    AddStyles(*t);
    res.RegisterTemplate("Font/FontColor", std::move(t));
  }
}

}  // namespace ui
