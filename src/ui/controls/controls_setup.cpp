/*
 * Builds the template objects for the UI controls and describes the control classes to the script
 * layer. A family such as buttons, lists or tabs has one function that assembles its objects and
 * hands them to the built-in resources, and another that binds members to script names and ties
 * control types to Lua value kinds. InstallControls joins the two halves, templates first.
 * Templates go into whichever resource set is current and are registered again on each call, while
 * the script bindings are process-wide and run once. Handles inside a template are filled in
 * before it is registered, because registering gives up ownership.
 */
#include "ui/controls/controls_setup.h"

#include "core/common_fun_manager.h"
#include "core/game_manager.h"
#include "core/subsystem_ports.h"
#include "engine/builtin_resources.h"
#include "engine/object_template.h"
#include "engine/single_instance.h"
#include "resources/change_texture.h"
#include "script/class.h"
#include "script/values.h"
#include "ui/controls/buttons.h"
#include "ui/controls/control_keys.h"
#include "ui/controls/head_titles.h"
#include "ui/controls/images.h"
#include "ui/controls/lists.h"
#include "ui/controls/models.h"
#include "ui/controls/scrolls.h"
#include "ui/controls/spin.h"
#include "ui/controls/tabs.h"
#include "ui/controls/texts.h"
#include "ui/controls/touch_buttons.h"
#include "ui/gui_form.h"
#include "ui/gui_manager.h"
#include "ui/lua/lua_serial.h"
#include "ui/visual_scripts.h"

namespace ui::controls {
namespace {

using Template = std::unique_ptr<engine::GameObject>;

// Creates a template object and puts the control component C on it before the caller adds anything
// else. The caller owns the result through the unique_ptr until it goes to Register; a template
// dropped before that is destroyed. The name passed here is the object's own name, and the
// resource path is formed separately in Register.
template <class C>
Template Make(const char* name) {
  Template t = engine::GameObject::CreateTemplate(name);
  t->AddComponent<C>();
  return t;
}

// Adds a named child with one W on it and returns that component, so the caller can set its depth
// in the same statement or keep the pointer for wiring a handle. The pointer is borrowed and must
// not be deleted by the caller.
template <class W>
W* Child(engine::GameObject& parent, const char* name) {
  return parent.CreateChild(name)->AddComponent<W>();
}

// Takes over the template and files it under a path made from a fixed prefix and the name, so
// "GUIButton" is stored as "GUIPrefab/GUIButton". The caller's unique_ptr is empty afterwards,
// which is why all wiring through t comes before this call. Code that loads a control needs the
// full path, so changing a name here changes where the control is found.
void Register(const char* name, Template t) {
  engine::BuiltinResources::Current().RegisterTemplate(std::string("GUIPrefab/") + name, std::move(t));
}

// Assembles the clickable controls. The control component, collider and sound sit on the root,
// while the visible parts are children found by name. Those child names are part of the template's
// layout, so renaming one affects any lookup by name.
void ButtonTemplates() {
  {
    Template t = Make<GUIButton>("GUIButton");
    t->AddComponent<toolkit::BoxCollider>();
    t->AddComponent<toolkit::PlaySound>();
    Child<toolkit::Sprite>(*t, "sprite");
    // The label is given depth 1 while the sprite keeps its default depth. The other templates
    // layer their children the same way, counting upwards from the part at the back.
    Child<toolkit::Label>(*t, "label")->depth = 1;
    Register("GUIButton", std::move(t));
  }
  // One body builds two templates, as they differ just in the control type and the name: false
  // gives GUI_IconBtn and true gives GUIPress. A component added here therefore lands on both, and
  // the choice at the Register call must match the one made at Make.
  for (bool press : {false, true}) {
    Template t = press ? Make<GUIPress>("GUIPress") : Make<GUI_IconBtn>("GUI_IconBtn");
    // The pointer is kept because the handle is set further down, after more components have been
    // added. That relies on a component staying at the same address while its object gains others.
    auto* box = t->AddComponent<toolkit::BoxCollider>();
    t->AddComponent<toolkit::PlaySound>();
    t->AddComponent<toolkit::ButtonScale>();
    t->AddComponent<toolkit::DragScrollView>();
    Child<toolkit::Sprite>(*t, "icon");
    // Asks for the shared base type, so the same line finds the control whether this pass made a
    // GUIPress or a GUI_IconBtn. The result is used without a null test, so both types must keep
    // deriving from IconButtonBase.
    auto* c = t->GetComponent<IconButtonBase>();
    c->boxCollider = H<toolkit::BoxCollider>(box);
    Register(press ? "GUIPress" : "GUI_IconBtn", std::move(t));
  }
  // Same pattern as the icon buttons: false builds GUICheckBox and true builds GUIRadio, with
  // identical children. Depths run from the default for "bg" through 1 for "check" to 2 for
  // "label", so the mark and the text have fixed places above the background.
  for (bool radio : {false, true}) {
    Template t = radio ? Make<GUIRadio>("GUIRadio") : Make<GUICheckBox>("GUICheckBox");
    t->AddComponent<toolkit::BoxCollider>();
    Child<toolkit::Sprite>(*t, "bg");
    Child<toolkit::Sprite>(*t, "check")->depth = 1;
    Child<toolkit::Label>(*t, "label")->depth = 2;
    Register(radio ? "GUIRadio" : "GUICheckBox", std::move(t));
  }
  {
    // The group template has a grid but no radio children; the entries have to be added to an
    // instance later.
    Template t = Make<GUIRadioGroup>("GUIRadioGroup");
    t->AddComponent<toolkit::Grid>();
    Register("GUIRadioGroup", std::move(t));
  }
}

// Copies the four channels in the order r, g, b, a with no scaling or clamping. SC goes from the
// toolkit to scripts and TC goes back, and the colour properties below use them in pairs so that a
// value read by a script can be written back in the same form.
script::Color SC(const toolkit::Color& c) { return {c.r, c.g, c.b, c.a}; }
toolkit::Color TC(const script::Color& c) { return {c.r, c.g, c.b, c.a}; }

// Binds the button family. The strings are the names scripts use, so an odd spelling such as
// "buttnScale" has to stay as it is unless the scripts change with it. Base classes bound here are
// registered ahead of the classes that name them, and the types given false as second argument are
// those that other classes here derive from.
void ButtonClasses() {
  // Two names that differ just in case reach the same state by different routes. "ClickEnabled"
  // goes through SetClickEnabled, while "clickEnabled" writes the member directly and skips
  // whatever the setter does. The colours are properties because their toolkit type has to be
  // converted in both directions.
  script::Class<ClickableControl>("ClickableControl", false)
      .base<GUIControl>()
      .property("unEnableColor", [](const ClickableControl& c) { return SC(c.unEnableColor); },
                [](ClickableControl& c, script::Color v) { c.unEnableColor = TC(v); })
      .property("unEnableLabColor", [](const ClickableControl& c) { return SC(c.unEnableLabColor); },
                [](ClickableControl& c, script::Color v) { c.unEnableLabColor = TC(v); })
      .property("ClickEnabled", &ClickableControl::ClickEnabled, &ClickableControl::SetClickEnabled)
      .field("clickEnabled", &ClickableControl::clickEnabled)
      .field("sprite", &ClickableControl::sprite)
      .field("boxCollider", &ClickableControl::boxCollider)
      .field("playsound", &ClickableControl::playsound);
  script::Class<GUIButton>("GUIButton")
      .base<ClickableControl>()
      .field("label", &GUIButton::label)
      .field("labBContent", &GUIButton::labBContent)
      .property("labColor", [](const GUIButton& c) { return SC(c.labColor); },
                [](GUIButton& c, script::Color v) { c.labColor = TC(v); })
      .method("OnAwake", [](GUIButton& c) { c.OnAwake(); })
      .method("AutoAdjust", &GUIButton::AutoAdjust)
      .method("OnClear", [](GUIButton& c) { c.OnClear(); });
  // "BoxCollider" and the inherited "boxCollider" are separate script names: the first goes
  // through BoxColliderOn and SetBoxCollider, and the second is the collider handle from
  // ClickableControl.
  script::Class<IconButtonBase>("IconButtonBase", false)
      .base<ClickableControl>()
      .field("buttnScale", &IconButtonBase::buttnScale)
      .field("dragscrollview", &IconButtonBase::dragscrollview)
      .field("dragEnabled", &IconButtonBase::dragEnabled)
      .property("BoxCollider", &IconButtonBase::BoxColliderOn, &IconButtonBase::SetBoxCollider);
  script::Class<GUI_IconBtn>("GUI_IconBtn").base<IconButtonBase>().method("OnClear", [](GUI_IconBtn& c) {
    c.OnClear();
  });
  script::Class<GUIPress>("GUIPress").base<IconButtonBase>().field("message", &GUIPress::message);
  // Holds what the check box and the radio button share, so a field bound here appears on both.
  // Scripts change the state through SetCurrState, since the property has no direct field beside
  // it in this binding.
  script::Class<StateControl>("StateControl", false)
      .base<GUIControl>()
      .field("bgSprite", &StateControl::bgSprite)
      .field("checkSprite", &StateControl::checkSprite)
      .field("label", &StateControl::label)
      .field("boxCollider", &StateControl::boxCollider)
      .field("labBContent", &StateControl::labBContent)
      .property("CurrState", &StateControl::CurrState, &StateControl::SetCurrState);
  // "ClickEnabled" has a getter and no setter here, so for a check box it is a value to read. This
  // differs from ClickableControl, where the property of the same name can be assigned.
  script::Class<GUICheckBox>("GUICheckBox")
      .base<StateControl>()
      .method("SetState", &GUICheckBox::SetState)
      .method("Clear", &GUICheckBox::Clear)
      .method("OnClear", [](GUICheckBox& c) { c.OnClear(); })
      .property("ClickEnabled", [](const GUICheckBox& c) { return c.clickEnabled; });
  // Adds no members of its own; what scripts see on a radio button comes from StateControl and its
  // base.
  script::Class<GUIRadio>("GUIRadio").base<StateControl>();
  // The index can be set in three ways: by assigning RadioIndex, which calls SetRadioIndexValue,
  // or by calling SetIndex or SetRadioIndex. They are bound to three different functions, so they
  // should not be treated as aliases of one another.
  script::Class<GUIRadioGroup>("GUIRadioGroup")
      .base<GUIControl>()
      .field("grid", &GUIRadioGroup::grid)
      .field("radioGroup", &GUIRadioGroup::radioGroup)
      .property("RadioIndex", &GUIRadioGroup::RadioIndex, &GUIRadioGroup::SetRadioIndexValue)
      .method("SetIndex", &GUIRadioGroup::SetIndex)
      .method("SetRadioIndex", &GUIRadioGroup::SetRadioIndex);
  script::Class<RadioButton>("RadioButton").base<engine::Component>().field("index", &RadioButton::index);
  // These two are plain components rather than GUIControl types, and they have no template in
  // ButtonTemplates; they become available to package templates through the type list in
  // RegisterControlTemplates. The lambdas convert between script handles and the raw pointers the
  // group works with. GetRadioButtonByIndex, for example, wraps its result in a handle before a
  // script receives it.
  script::Class<RadioButtonGroup>("RadioButtonGroup")
      .base<engine::Component>()
      .field("selectIndex", &RadioButtonGroup::selectIndex)
      .field("isAuto", &RadioButtonGroup::isAuto)
      .field("radioButtonGroup", &RadioButtonGroup::radioButtonGroup)
      .field("radioButtonList", &RadioButtonGroup::radioButtonList)
      .method("GetRadioButtonByIndex",
              [](RadioButtonGroup& g, int i) { return H<RadioButton>(g.GetRadioButtonByIndex(i)); })
      .method("ClearRadioButtonList", &RadioButtonGroup::ClearRadioButtonList)
      .method("Add", [](RadioButtonGroup& g, H<RadioButton> r) { g.Add(r.Get()); })
      .method("AddUseObj", [](RadioButtonGroup& g, H<engine::GameObject> o, int i) { g.AddUseObj(o.Get(), i); })
      .method("SelectRadioByList", &RadioButtonGroup::SelectRadioByList)
      .method("SelectIndex", &RadioButtonGroup::SelectIndex)
      .method("ClearSelect", &RadioButtonGroup::ClearSelect);
  // Ties a C++ component type to the numeric value of its LuaValType entry. The pairing is written
  // by hand, so the type and the enumerator on a line have to be kept in step. The shared bases
  // get no kind of their own; a value is registered under its concrete type.
  LuaSerial::RegisterComponentKind<GUIButton>(static_cast<int32_t>(LuaValType::GUIBUTTON));
  LuaSerial::RegisterComponentKind<GUIRadio>(static_cast<int32_t>(LuaValType::GUIRADIO));
  LuaSerial::RegisterComponentKind<GUIRadioGroup>(static_cast<int32_t>(LuaValType::GUIRADIOGROUP));
  LuaSerial::RegisterComponentKind<GUI_IconBtn>(static_cast<int32_t>(LuaValType::GUIICONBTN));
  LuaSerial::RegisterComponentKind<GUICheckBox>(static_cast<int32_t>(LuaValType::GUICHECKBOX));
  LuaSerial::RegisterComponentKind<RadioButtonGroup>(static_cast<int32_t>(LuaValType::RADIOBUTTONGROUP));
  LuaSerial::RegisterComponentKind<GUIPress>(static_cast<int32_t>(LuaValType::GUIPRESS));
}

// Assembles the text controls. A plain label keeps its toolkit label on the root, whereas the
// input and the title put theirs on a child so that a background sprite can have a lower depth.
void TextTemplates() {
  {
    Template t = Make<GUILabel>("GUILabel");
    t->AddComponent<toolkit::Label>();
    Register("GUILabel", std::move(t));
  }
  {
    Template t = Make<GUIUrlLabel>("GUIUrlLabel");
    // With ResizeFreely the label takes its size from its text instead of a fixed box. The size is
    // therefore unknown while the template is built, and the collider added next gets none here;
    // ChangeColliderSize is bound in TextClasses for use on an instance.
    t->AddComponent<toolkit::Label>()->overflow = toolkit::Label::Overflow::ResizeFreely;
    t->AddComponent<toolkit::BoxCollider>();
    Register("GUIUrlLabel", std::move(t));
  }
  {
    Template t = Make<GUIInput>("GUIInput");
    t->AddComponent<toolkit::BoxCollider>();
    t->AddComponent<toolkit::Input>();
    Child<toolkit::Sprite>(*t, "bg");
    Child<toolkit::Label>(*t, "label")->depth = 1;
    Register("GUIInput", std::move(t));
  }
  {
    Template t = Make<GUITittle>("GUITittle");
    Child<toolkit::Sprite>(*t, "bg");
    Child<toolkit::Label>(*t, "label")->depth = 1;
    Register("GUITittle", std::move(t));
  }
}

// Binds the text family. LabelControl supplies label and labBContent to GUILabel and GUIUrlLabel,
// while GUITittle derives straight from GUIControl and so binds fields of the same names again. A
// change to the shared pair has to be made in both places.
void TextClasses() {
  script::Class<LabelControl>("LabelControl", false)
      .base<GUIControl>()
      .field("label", &LabelControl::label)
      .field("labBContent", &LabelControl::labBContent);
  script::Class<GUILabel>("GUILabel")
      .base<LabelControl>()
      .method("Lookup", [](GUILabel& c) { c.Lookup(); });
  script::Class<GUIUrlLabel>("GUIUrlLabel")
      .base<LabelControl>()
      .field("collider", &GUIUrlLabel::collider)
      .method("setText", &GUIUrlLabel::setText)
      .method("ChangeColliderSize", &GUIUrlLabel::ChangeColliderSize)
      .method("OnClick", [](GUIUrlLabel& c) { c.OnClick(); });
  script::Class<GUIInput>("GUIInput")
      .base<GUIControl>()
      .field("sprite", &GUIInput::sprite)
      .field("label", &GUIInput::label)
      .field("input", &GUIInput::input)
      .field("boxCollider", &GUIInput::boxCollider)
      .method("OnClear", [](GUIInput& c) { c.OnClear(); });
  script::Class<GUITittle>("GUITittle")
      .base<GUIControl>()
      .field("label", &GUITittle::label)
      .field("labBContent", &GUITittle::labBContent)
      .field("sprite", &GUITittle::sprite)
      .method("OnClear", [](GUITittle& c) { c.OnClear(); });
  // The script name differs from the C++ one: toolkit::Input appears as "UIInput". It is bound so
  // that a script that reads GUIInput's input field can work with the text, the default text and
  // the character limit.
  script::Class<toolkit::Input>("UIInput")
      .base<engine::Component>()
      .field("value", &toolkit::Input::value)
      .field("defaultText", &toolkit::Input::defaultText)
      .field("characterLimit", &toolkit::Input::characterLimit);
  LuaSerial::RegisterComponentKind<GUILabel>(static_cast<int32_t>(LuaValType::GUILABEL));
  LuaSerial::RegisterComponentKind<GUITittle>(static_cast<int32_t>(LuaValType::GUITITTLE));
  LuaSerial::RegisterComponentKind<GUIInput>(static_cast<int32_t>(LuaValType::GUIINPUT));
  LuaSerial::RegisterComponentKind<GUIUrlLabel>(static_cast<int32_t>(LuaValType::GUIURLLABEL));
}

// Assembles the image, layout and sound controls. Where a control wraps a single toolkit
// component, that component sits on the root beside it; GUIPlan is the one here built from layered
// children.
void ImageTemplates() {
  {
    Template t = Make<GUIImage>("GUIImage");
    t->AddComponent<toolkit::Texture>();
    Register("GUIImage", std::move(t));
  }
  {
    Template t = Make<GUISprite>("GUISprite");
    t->AddComponent<toolkit::Sprite>();
    Register("GUISprite", std::move(t));
  }
  {
    Template t = Make<GUIPanel>("GUIPanel");
    t->AddComponent<toolkit::Panel>();
    Register("GUIPanel", std::move(t));
  }
  {
    // The three layers take the default depth, 1 and 2, which gives the moving part a place above
    // the background and the label a place above both.
    Template t = Make<GUIPlan>("GUIPlan");
    Child<toolkit::Sprite>(*t, "bg");
    Child<toolkit::Sprite>(*t, "plan")->depth = 1;
    Child<toolkit::Label>(*t, "label")->depth = 2;
    Register("GUIPlan", std::move(t));
  }
  {
    Template t = Make<GUIAnchor>("GUIAnchor");
    t->AddComponent<toolkit::Anchor>();
    Register("GUIAnchor", std::move(t));
  }
  // Needs no toolkit component or child, so it is made and registered in one expression, with no
  // local variable left holding it.
  Register("GUIClearChild", Make<GUIClearChild>("GUIClearChild"));
  {
    Template t = Make<GUISound>("GUISound");
    auto* source = t->AddComponent<toolkit::AudioSource>();
    // Stores the handle to the new source in the control while t still owns the object. Moving t
    // into Register passes on the pointer and leaves the object where it is, so the handle's
    // target is unchanged.
    t->GetComponent<GUISound>()->audio = H<toolkit::AudioSource>(source);
    Register("GUISound", std::move(t));
  }
}

// Binds the image family and the resource component behind it. "ChangeTextureValue" is bound twice
// on GUIImage and twice on ChangeTexture, so the argument a script passes decides which form runs;
// on ChangeTexture one form takes an int32_t id and the other a string name. The coroutine forms
// return nothing to the script, so the return value cannot be used to wait for them.
void ImageClasses() {
  script::Class<GUIImage>("GUIImage")
      .base<GUIControl>()
      .field("texture", &GUIImage::texture)
      .field("imageFile", &GUIImage::imageFile)
      .field("packed", &GUIImage::packed)
      .field("changeImageName", &GUIImage::changeImageName)
      .method("ChangeTextureValue", &GUIImage::ChangeTextureValue)
      .method("ChangeTextureValue", &GUIImage::ChangeTextureValueById)
      .method("ChangeMatValue", &GUIImage::ChangeMatValue)
      // The routine forms run on the control itself (the value forms on the game manager).
      .method("ChangeTextures", [](GUIImage& c, std::string n) { c.StartCoroutine(c.ChangeTextures(std::move(n))); })
      .method("ChangeMat", [](GUIImage& c, std::string n) { c.StartCoroutine(c.ChangeMat(std::move(n))); })
      .method("ReChange", &GUIImage::ReChange)
      .method("OnClear", [](GUIImage& c) { c.OnClear(); });
  script::Class<GUISprite>("GUISprite").base<GUIControl>().field("sprite", &GUISprite::sprite);
  script::Class<GUIPanel>("GUIPanel").base<GUIControl>().field("panel", &GUIPanel::panel);
  script::Class<GUIPlan>("GUIPlan")
      .base<GUIControl>()
      .field("bgSprite", &GUIPlan::bgSprite)
      .field("filledSprite", &GUIPlan::filledSprite)
      .field("planLabel", &GUIPlan::planLabel)
      .method("ChangePlan", &GUIPlan::ChangePlan);
  script::Class<GUIAnchor>("GUIAnchor").base<GUIControl>().field("anchor", &GUIAnchor::anchor);
  script::Class<GUIClearChild>("GUIClearChild").base<GUIControl>();
  script::Class<GUISound>("GUISound")
      .base<GUIControl>()
      .field("audio", &GUISound::audio)
      .method("PlaySound", &GUISound::PlaySound)
      .method("PlayMusicClip", &GUISound::PlayMusicClip);
  script::Class<toolkit::Panel>("UIPanel").base<engine::Component>().field("depth", &toolkit::Panel::depth);
  script::Class<toolkit::Anchor>("UIAnchor").base<engine::Component>();
  script::Class<toolkit::AudioSource>("AudioSource")
      .base<engine::Component>()
      .field("clip", &toolkit::AudioSource::clip)
      .method("Play", &toolkit::AudioSource::Play)
      .method("Stop", &toolkit::AudioSource::Stop);
  using resources::ChangeTexture;
  // The routine forms run on the component itself (the value forms on the game manager).
  script::Class<ChangeTexture>("ChangeTexture")
      .base<engine::Component>()
      .field("texture", &ChangeTexture::texture)
      .field("changeImageName", &ChangeTexture::changeImageName)
      .property("IsSetGray", [](const ChangeTexture& c) { return c.texcolor; }, &ChangeTexture::SetIsSetGray)
      .method("CheckLoadTex", &ChangeTexture::CheckLoadTex)
      .method("ReChange", &ChangeTexture::ReChange)
      .method("ChangeTextureValue", [](ChangeTexture& c, int32_t id) { c.ChangeTextureValue(id); })
      .method("ChangeTextureValue", [](ChangeTexture& c, std::string name) { c.ChangeTextureValue(name); })
      .method("ChangeTextures", [](ChangeTexture& c, std::string name) {
        // The name arrives by value and is moved on into the coroutine call, because the lambda's
        // own parameter is gone once the lambda returns, while the routine may still be running.
        c.StartCoroutine(c.ChangeTextures(std::move(name)));
      })
      .method("ChangeMatValue", &ChangeTexture::ChangeMatValue)
      .method("ChangeMat", [](ChangeTexture& c, std::string name) {
        // ChangeMat is a static function that receives its component as a handle, unlike
        // ChangeTextures, which is called on the object. The handle is built from the address of c
        // before the routine starts.
        c.StartCoroutine(ChangeTexture::ChangeMat(H<ChangeTexture>(&c), std::move(name)));
      })
      .method("SetMatNil", &ChangeTexture::SetMatNil);
  LuaSerial::RegisterComponentKind<ChangeTexture>(static_cast<int32_t>(LuaValType::CHANGETEXTURE));
  LuaSerial::RegisterComponentKind<GUIImage>(static_cast<int32_t>(LuaValType::GUIIMAGE));
  LuaSerial::RegisterComponentKind<GUISprite>(static_cast<int32_t>(LuaValType::GUISPRITE));
  LuaSerial::RegisterComponentKind<GUIPlan>(static_cast<int32_t>(LuaValType::GUIPLAN));
  LuaSerial::RegisterComponentKind<GUIAnchor>(static_cast<int32_t>(LuaValType::GUIANCHOR));
  LuaSerial::RegisterComponentKind<GUISound>(static_cast<int32_t>(LuaValType::GUISOUND));
  LuaSerial::RegisterComponentKind<GUIClearChild>(static_cast<int32_t>(LuaValType::GUICLEARCHILD));
}

void ListTemplates() {
  {
    Template t = Make<GUIGrid>("GUIGrid");
    t->AddComponent<toolkit::Grid>();
    Register("GUIGrid", std::move(t));
  }
  {
    Template t = Make<GUITable>("GUITable");
    t->AddComponent<toolkit::Table>();
    Register("GUITable", std::move(t));
  }
}

using Obj = H<engine::GameObject>;

// Turns a script handle into a reference for the fill methods. An empty handle raises a script
// error before anything is dereferenced, so the script gets a message rather than a null access.
// The reference is borrowed and is good just as long as the object lives. Both GUIAddChild and
// GUIAddChildEx go through it, on grids and tables alike.
const engine::GameObject& Need(const Obj& o) {
  if (!o) throw script::ScriptError("a list fill needs an item template");
  return *o.Get();
}

// Binds the two list controls with nearly parallel methods, so a change to one usually has to be
// compared with the other. On a grid, "AsyncInitPrefab" has two forms told apart by their
// arguments: items, a function and an id start AsyncInitPrefab, while one object and an id start
// AsyncInitPrefabOne. On a table the same name takes just the items. The fill methods return their
// result to the script, but the async ones return nothing.
void ListClasses() {
  script::Class<GUIGrid>("GUIGrid")
      .base<GUIControl>()
      .field("uiGrid", &GUIGrid::uiGrid)
      .field("onLoadPrefab", &GUIGrid::onLoadPrefab)
      .method("GUIAddChild", [](GUIGrid& g, Obj o, std::vector<std::string> n, script::Function f) {
        return g.GUIAddChild(Need(o), n, std::move(f));
      })
      .method("GUIAddChildEx", [](GUIGrid& g, Obj o, std::vector<std::string> n, script::Function f) {
        return g.GUIAddChildEx(Need(o), n, std::move(f));
      })
      .method("AsyncInitPrefab", [](GUIGrid& g, Items gos, script::Function f, int id) {
        g.StartCoroutine(g.AsyncInitPrefab(std::move(gos), std::move(f), id));
      })
      .method("AsyncInitPrefab", [](GUIGrid& g, Obj go, int id) {
        g.StartCoroutine(g.AsyncInitPrefabOne(go, id));
      })
      .method("AsyncInitPrefabEx", [](GUIGrid& g, Items gos, script::Function f, int id) {
        g.StartCoroutine(g.AsyncInitPrefabEx(std::move(gos), std::move(f), id));
      })
      .method("ClearActivedChild", &GUIGrid::ClearActivedChild)
      .method("RemoveChild", &GUIGrid::RemoveChild)
      .method("OnClear", [](GUIGrid& g) { g.OnClear(); });
  script::Class<GUITable>("GUITable")
      .base<GUIControl>()
      .field("uiTable", &GUITable::uiTable)
      .field("onLoadPrefab", &GUITable::onLoadPrefab)
      .method("GUIAddChild", [](GUITable& t, Obj o, std::vector<std::string> n, script::Function f) {
        return t.GUIAddChild(Need(o), n, std::move(f));
      })
      .method("GUIAddChildEx", [](GUITable& t, Obj o, std::vector<std::string> n, script::Function f) {
        return t.GUIAddChildEx(Need(o), n, std::move(f));
      })
      .method("AsyncInitPrefab", [](GUITable& t, Items gos) { t.StartCoroutine(t.AsyncInitPrefab(std::move(gos))); })
      .method("AsyncInitPrefabEx", [](GUITable& t, Items gos, script::Function f, int id) {
        t.StartCoroutine(t.AsyncInitPrefabEx(std::move(gos), std::move(f), id));
      })
      .method("ClearActivedChild", &GUITable::ClearActivedChild)
      .method("TabelRemoveChild", [](GUITable& t, int index) {
        // Converts a false result into a script error that names the index, so removing a missing
        // item 7 reports "TabelRemoveChild: no item 7". The grid's RemoveChild is bound directly
        // and has no such conversion. The spelling is the name scripts call.
        if (!t.TabelRemoveChild(index)) throw script::ScriptError("TabelRemoveChild: no item " + std::to_string(index));
      })
      .method("OnClear", [](GUITable& t) { t.OnClear(); });
  LuaSerial::RegisterComponentKind<GUIGrid>(static_cast<int32_t>(LuaValType::GUIGRID));
  LuaSerial::RegisterComponentKind<GUITable>(static_cast<int32_t>(LuaValType::GUITABLE));
}

// Assembles the scrolling and dragging controls. The collider, widget and drag components share
// the root object with the control instead of sitting on children.
void ScrollTemplates() {
  {
    Template t = Make<GUIScrollView>("GUIScrollView");
    // The panel is added before the scroll view, so it is already on the object when that
    // component arrives. Soft clipping is chosen here in the template; its region is not set at
    // this point.
    t->AddComponent<toolkit::Panel>()->clipping = toolkit::Panel::Clipping::SoftClip;
    t->AddComponent<toolkit::ScrollView>();
    Register("GUIScrollView", std::move(t));
  }
  {
    Template t = Make<GUIDragScrollView>("GUIDragScrollView");
    t->AddComponent<toolkit::BoxCollider>();
    t->AddComponent<toolkit::Widget>();
    t->AddComponent<toolkit::DragScrollView>();
    Register("GUIDragScrollView", std::move(t));
  }
  {
    Template t = Make<GUIDragDropItem>("GUIDragDropItem");
    t->AddComponent<toolkit::BoxCollider>();
    auto* info = t->AddComponent<UIDragDropInfo>();
    // The child is a Sprite, but the control's field holds a Widget handle. The pointer converts
    // because Sprite derives from Widget, so another kind of widget could take its place without
    // changing the field.
    auto* w = Child<toolkit::Sprite>(*t, "icon");
    auto* item = t->GetComponent<GUIDragDropItem>();
    item->uiDragDropInfo = H<UIDragDropInfo>(info);
    item->uiwidget = H<toolkit::Widget>(w);
    Register("GUIDragDropItem", std::move(t));
  }
}

// Binds the scroll view itself as well as the controls around it. "isStopMove" writes the member
// directly, while "IsStopMove" goes through SetIsStopMove, so a script that needs the setter's
// effects has to use the capitalised name.
void ScrollClasses() {
  script::Class<toolkit::ScrollView>("UIScrollView")
      .base<engine::Component>()
      .field("onDragBottom", &toolkit::ScrollView::onDragBottom)
      .field("isStopMove", &toolkit::ScrollView::isStopMove)
      .property("IsStopMove", &toolkit::ScrollView::IsStopMove, &toolkit::ScrollView::SetIsStopMove)
      .method("MoveToPosition", &toolkit::ScrollView::MoveToPosition)
      .method("MoveRelativeLerp", &toolkit::ScrollView::MoveRelativeLerp)
      .method("MoveRelativeLerp_MoveTarget", &toolkit::ScrollView::MoveRelativeLerp_MoveTarget)
      .method("getpos", &toolkit::ScrollView::getpos);
  script::Class<GUIScrollView>("GUIScrollView")
      .base<GUIControl>()
      .field("scrollView", &GUIScrollView::scrollView)
      .field("uiPanel", &GUIScrollView::uiPanel)
      .method("SetScrollViewPivot", &GUIScrollView::SetScrollViewPivot)
      .method("SetScrollViewSize", &GUIScrollView::SetScrollViewSize)
      .method("OnClear", [](GUIScrollView& c) { c.OnClear(); });
  script::Class<UIDragDropInfo>("UIDragDropInfo").base<engine::Component>().field("messageHandler", &UIDragDropInfo::messageHandler);
  script::Class<GUIDragDropItem>("GUIDragDropItem")
      .base<GUIControl>()
      .field("uiDragDropInfo", &GUIDragDropItem::uiDragDropInfo)
      .field("boxCollider", &GUIDragDropItem::boxCollider)
      .field("uiwidget", &GUIDragDropItem::uiwidget)
      .field("dropHandler", &GUIDragDropItem::dropHandler)
      .method("OnDragDropReleaseToLua", [](GUIDragDropItem& c, H<engine::GameObject> o) { c.OnDragDropReleaseToLua(o.Get()); })
      .method("StartDrag", &GUIDragDropItem::StartDrag)
      .method("DragDropEnd", &GUIDragDropItem::DragDropEnd)
      .method("OnClear", [](GUIDragDropItem& c) { c.OnClear(); });
  LuaSerial::RegisterComponentKind<GUIScrollView>(static_cast<int32_t>(LuaValType::GUISCROLLVIEW));
  LuaSerial::RegisterComponentKind<GUIDragDropItem>(static_cast<int32_t>(LuaValType::GUIDRAGDROPITEM));
}

// Binds the touch buttons, which have no template function here; RegisterControlTemplates lists
// their types so that package templates can carry them. Three members come in two forms:
// clickEnabled and sendMessageObj as raw fields beside capitalised properties that call setters,
// and the collider as a handle beside "BoxColloderenabled", which goes through its own getter and
// setter.
void TouchClasses() {
  script::Class<ClickButtonBase>("ClickButtonBase", false)
      .base<engine::Component>()
      // The tinted sprites and restored labels cross as arrays: a script replaces them whole.
      .field("sprites", &ClickButtonBase::sprites)
      .field("labels", &ClickButtonBase::labels)
      .property("unEnableColor", [](const ClickButtonBase& b) { return SC(b.unEnableColor); },
                [](ClickButtonBase& b, script::Color v) { b.unEnableColor = TC(v); })
      .field("sendMessageObj", &ClickButtonBase::sendMessageObj)
      .field("messageHandler", &ClickButtonBase::messageHandler)
      .field("clickEnabled", &ClickButtonBase::clickEnabled)
      .field("boxCollider", &ClickButtonBase::boxCollider)
      .property("ClickEnabled", &ClickButtonBase::ClickEnabled, &ClickButtonBase::SetClickEnabled)
      .property("BoxColloderenabled", &ClickButtonBase::BoxColloderenabled, &ClickButtonBase::SetBoxColloderenabled)
      .property("SendMessageObj", [](const ClickButtonBase& b) { return b.sendMessageObj; },
                [](ClickButtonBase& b, H<engine::GameObject> o) { b.SetSendMessageObj(o.Get()); })
      .method("SetBttonColor", [](ClickButtonBase& b, bool v) { b.SetBttonColor(v); });
  script::Class<MobUIClickButton>("MobUIClickButton")
      .base<ClickButtonBase>()
      .field("maxtime", &MobUIClickButton::maxtime)
      .method("ReloadClick", &MobUIClickButton::ReloadClick)
      .method("SetBoxSize", &MobUIClickButton::SetBoxSize);
  LuaSerial::RegisterComponentKind<MobUIClickButton>(static_cast<int32_t>(LuaValType::MOBUICLICKBUTTON));
}

// Builds a number spinner from a background, four buttons and a number label, then connects them
// in a second pass. Both passes and the path lookups depend on the same four button names, and the
// lookups are used without a null test, so a name has to be changed in all these places together.
void SpinTemplate() {
  Template t = Make<GUISpin>("GUISpin");
  Child<toolkit::Sprite>(*t, "bg");
  for (const char* b : {"addOne", "addTen", "subOne", "subTen"}) {
    engine::GameObject* button = t->CreateChild(b);
    button->AddComponent<toolkit::Sprite>()->depth = 1;
    button->AddComponent<toolkit::BoxCollider>();
    button->AddComponent<MobUIPress>();
    // The label's name is the button's name plus "label", so "addTen" holds a child called
    // "addTenlabel". The temporary string behind c_str() lives until the end of this statement,
    // which covers the call that reads it.
    Child<toolkit::Label>(*button, (std::string(b) + "label").c_str())->depth = 2;
  }
  auto* num = Child<toolkit::Label>(*t, "num");
  auto* spin = t->GetComponent<GUISpin>();
  spin->numLabel = H<toolkit::Label>(num);
  // Points the message target of each button at the spinner's root, where GUISpin sits. The handle
  // refers to the object and not to t, so it still names the same root after t has been moved into
  // Register.
  for (const char* b : {"addOne", "addTen", "subOne", "subTen"})
    t->transform().FindChild(b)->gameObject().GetComponent<MobUIPress>()->sendMessageObj = H<engine::GameObject>(t.get());
  // The path repeats the names made in the loop above: first the button "addTen", then its child
  // "addTenlabel". The handle is stored first because the next statement sets the text through it.
  spin->addTenLb = H<toolkit::Label>(t->transform().Find("addTen/addTenlabel")->gameObject().GetComponent<toolkit::Label>());
  spin->addTenLb->text = "+10";
  spin->subTenLb = H<toolkit::Label>(t->transform().Find("subTen/subTenlabel")->gameObject().GetComponent<toolkit::Label>());
  spin->subTenLb->text = "-10";
  Register("GUISpin", std::move(t));
}

// Binds the spinner's parts and its count. OnPress and OnPressOver take an object handle from the
// script and pass the raw pointer on, which lets the spinner tell which of its buttons is meant.
void SpinClasses() {
  script::Class<GUISpin>("GUISpin")
      .base<GUIControl>()
      .field("bgSprite", &GUISpin::bgSprite)
      .field("addOneSp", &GUISpin::addOneSp)
      .field("addTenSp", &GUISpin::addTenSp)
      .field("subOneSp", &GUISpin::subOneSp)
      .field("subTenSp", &GUISpin::subTenSp)
      .field("numLabel", &GUISpin::numLabel)
      .field("addOneLb", &GUISpin::addOneLb)
      .field("addTenLb", &GUISpin::addTenLb)
      .field("subOneLb", &GUISpin::subOneLb)
      .field("subTenLb", &GUISpin::subTenLb)
      .field("count", &GUISpin::count)
      .method("OnPress", [](GUISpin& s, H<engine::GameObject> o) { s.OnPress(o.Get()); })
      .method("OnPressOver", [](GUISpin& s, H<engine::GameObject> o) { s.OnPressOver(o.Get()); });
  LuaSerial::RegisterComponentKind<GUISpin>(static_cast<int32_t>(LuaValType::GUISPIN));
}

// Assembles a tab and its group. A tab carries the parts for both states at once, the "default"
// and "select" sprites and a label for each.
void TabTemplates() {
  {
    Template t = Make<GUITab>("GUITab");
    t->AddComponent<toolkit::BoxCollider>();
    t->AddComponent<toolkit::PlaySound>();
    Child<toolkit::Sprite>(*t, "default");
    Child<toolkit::Sprite>(*t, "select");
    Child<toolkit::Sprite>(*t, "iconBg")->depth = 1;
    Child<toolkit::Sprite>(*t, "icon")->depth = 2;
    // Both labels have depth 3, as do the two state sprites with their shared default, so depth
    // does not order one state above the other. Which of them shows has to be settled by turning
    // parts on and off.
    Child<toolkit::Label>(*t, "selectLabel")->depth = 3;
    Child<toolkit::Label>(*t, "defaultLabel")->depth = 3;
    // The badge takes the highest depth in the tab, 4, and starts inactive, so a new tab shows no
    // badge until its object is activated. Its handle is stored in the control here, so finding it
    // later does not depend on a search through inactive children.
    auto* badge = Child<toolkit::Sprite>(*t, "redpoint");
    badge->depth = 4;
    badge->atlasName = "CommonAtlas";
    badge->spriteName = "redpoint";
    badge->gameObject().SetActive(false);
    t->GetComponent<GUITab>()->redpoint = H<toolkit::Sprite>(badge);
    Register("GUITab", std::move(t));
  }
  {
    Template t = Make<GUITabGroup>("GUITabGroup");
    t->AddComponent<toolkit::Grid>();
    Register("GUITabGroup", std::move(t));
  }
}

// Binds the tab family. "SetTabIndex" accepts either an index or a tab's object, chosen by the
// argument's type, while assigning TabIndex calls the separate SetTabIndexValue.
void TabClasses() {
  script::Class<GUITab>("GUITab")
      .base<GUIControl>()
      .field("selectSp", &GUITab::selectSp)
      .field("defaultSp", &GUITab::defaultSp)
      .field("iconSp", &GUITab::iconSp)
      .field("iconBgSp", &GUITab::iconBgSp)
      .field("redpoint", &GUITab::redpoint)
      .field("desLabel", &GUITab::desLabel)
      .field("defaultLabel", &GUITab::defaultLabel)
      .field("boxCollider", &GUITab::boxCollider)
      .field("pointAtlasName", &GUITab::pointAtlasName)
      .field("spriteName", &GUITab::spriteName)
      .field("labBContent", &GUITab::labBContent)
      .field("playsound", &GUITab::playsound)
      .property("CurrState", &GUITab::CurrState, &GUITab::SetCurrState);
  script::Class<GUITabGroup>("GUITabGroup")
      .base<GUIControl>()
      .field("grid", &GUITabGroup::grid)
      .field("tabGroup", &GUITabGroup::tabGroup)
      .property("TabIndex", &GUITabGroup::TabIndex, &GUITabGroup::SetTabIndexValue)
      .method("SetTabIndex", [](GUITabGroup& g, int index) { g.SetTabIndex(index); })
      .method("SetTabIndex", [](GUITabGroup& g, H<engine::GameObject> o) { g.SetTabIndex(o.Get()); });
  LuaSerial::RegisterComponentKind<GUITab>(static_cast<int32_t>(LuaValType::GUITAB));
  LuaSerial::RegisterComponentKind<GUITabGroup>(static_cast<int32_t>(LuaValType::GUITABGROUP));
}

// Registers the model control, then the role models. The collider and the widget are both on the
// root, and their handles are set before the template is handed over.
void ModelTemplate() {
  Template t = Make<GUIModel>("GUIModel");
  auto* box = t->AddComponent<toolkit::BoxCollider>();
  auto* w = t->AddComponent<toolkit::Widget>();
  auto* m = t->GetComponent<GUIModel>();
  m->boxCollider = H<toolkit::BoxCollider>(box);
  m->widget = H<toolkit::Widget>(w);
  Register("GUIModel", std::move(t));
  // The four role models of character creation ship with the client, as bare animated models.
  for (const char* role : {"playerM", "playerF", "gunman", "athena"}) {
    // The path has its own "Role/" prefix, so "gunman" is stored as "Role/gunman" and Register,
    // which would add "GUIPrefab/", is bypassed. The object itself is named by the role alone.
    const std::string path = std::string("Role/") + role;
    // An entry already present under the path is kept, so a model registered earlier wins over the
    // bare one made here. The same test makes a second run leave these four paths as they are.
    if (!engine::BuiltinResources::Current().Contains(path))
      engine::BuiltinResources::Current().RegisterTemplate(path, Make<engine::Animation>(role));
  }
}

// Binds animation, the model control, the guild display and the head titles. Some script names
// differ from their targets: "OnClick" on a model calls OnModelClick. GetGetCardFXPos ignores the
// model it is called on and returns the card camera's effect anchor, so two models give the same
// answer at a given moment.
void ModelClasses() {
  script::Class<engine::Animation>("Animation")
      .base<engine::Component>()
      .field("clip", &engine::Animation::clip)
      .method("Play", [](engine::Animation& a, std::string n) { return a.Play(n); })
      .method("Stop", [](engine::Animation& a) { a.Stop(); })
      .method("IsPlaying", [](const engine::Animation& a, std::string n) { return a.IsPlaying(n); });
  script::Class<GUIModel>("GUIModel")
      .base<GUIControl>()
      .field("playerId", &GUIModel::playerId)
      .field("heroid", &GUIModel::heroid)
      .field("modelScale", &GUIModel::modelScale)
      .field("boxCollider", &GUIModel::boxCollider)
      .property("LightType", [](const GUIModel& m) { return static_cast<int>(m.LightType); },
                [](GUIModel& m, int v) {
                  // Scripts see the light type as a plain integer, and the cast to the enum is
                  // made just for 0 to 3. Another number is ignored without an error: after
                  // assigning 2 and then 4, the value read back is still 2. A new enum value
                  // beyond 3 needs this range widened as well.
                  if (v >= 0 && v <= 3) m.LightType = static_cast<ShowRoleLightEnum>(v);
                })
      .field("selMoveSpeed", &GUIModel::selMoveSpeed)
      .field("modelRotation", &GUIModel::modelRotation)
      .field("modelPositionOffset", &GUIModel::modelPositionOffset)
      .field("widget", &GUIModel::widget)
      .field("isRotate", &GUIModel::isRotate)
      .field("is3DMode", &GUIModel::is3DMode)
      .field("isPlay", &GUIModel::isPlay)
      .field("fxOrder", &GUIModel::fxOrder)
      .field("ani", &GUIModel::ani)
      .field("onLoadPrefab", &GUIModel::onLoadPrefab)
      .field("commonani", &GUIModel::commonani)
      .field("heroSound", &GUIModel::heroSound)
      .property("IsRotate", &GUIModel::IsRotate, &GUIModel::SetIsRotate)
      .method("AddShowModel", &GUIModel::AddShowModel)
      .method("AddGetCardUIModel", &GUIModel::AddGetCardUIModel)
      .method("AddShowModelUserName", &GUIModel::AddShowModelUserName)
      .method("AddShowModelUseResourceID", &GUIModel::AddShowModelUseResourceID)
      .method("AddHeroSound", &GUIModel::AddHeroSound)
      .method("GetGetCardFXPos",
              [](GUIModel&) { return H<engine::GameObject>(core::CardCamera().FxAnchor()); })
      .method("DestroyRoleObj", &GUIModel::DestroyRoleObj)
      .method("OnAwake", &GUIModel::OnAwake)
      .method("OnDrag", &GUIModel::OnDrag)
      .method("OnClick", &GUIModel::OnModelClick)
      .method("OnClear", [](GUIModel& m) { m.OnClear(); })
      .method("SetAin", &GUIModel::SetAin)
      .method("SetCommonani", &GUIModel::SetCommonani)
      .method("DOAnimCross", [](GUIModel& m, H<engine::Animation> a, std::string a1, std::string a2) {
        m.DOAnimCross(a.Get(), a1, a2);
      })
      .method("SetMeshRenderer", &GUIModel::SetMeshRenderer);
  LuaSerial::RegisterComponentKind<GUIModel>(static_cast<int32_t>(LuaValType::GUIMODEL));
  script::Class<GuildManager>("GuildManager")
      .static_property("Instance", [] { return engine::SingleInstance<GuildManager>::Shared(); })
      .method("ShowModel", [](GuildManager& g, std::vector<H<GUIModel>> pos) {
        // Unwraps the handles one by one into a list of the same length and order, so position i
        // in the script's array is still slot i for ShowModel. The list is a local that ends with
        // the call.
        std::vector<GUIModel*> slots;
        for (auto& h : pos) slots.push_back(h.Get());
        g.ShowModel(slots);
      })
      .method("AddShowModel", [](GuildManager& g, int id, H<engine::GameObject> pos) { g.AddShowModel(id, pos.Get()); })
      .method("AddModel", [](GuildManager& g, std::string n, H<engine::GameObject> pos) { g.AddModel(n, pos.Get()); });
  script::Class<HeadTitle>("HeadTitle")
      .base<engine::Component>()
      .field("name", &HeadTitle::name)
      .field("titleName", &HeadTitle::titleName)
      .field("titleSpr", &HeadTitle::titleSpr)
      .method("loadTitle", &HeadTitle::loadTitle)
      .method("SetLab", [](HeadTitle&, H<toolkit::Label> lab, H<toolkit::Label> base) {
        // Both labels must be present; if either handle is empty the call does nothing and reports
        // no error. SetLab is static, so the title it is called on plays no part in the result.
        if (lab && base) HeadTitle::SetLab(*lab.Get(), *base.Get());
      });
  // The title styles are the game manager's field to scripts; the titles keep them here.
  script::Class<core::GameManager>("GameManager")
      .property("TitleColor", [](const core::GameManager&) { return HeadTitle::TitleColor; },
                [](core::GameManager&, H<FontColorManager> styles) { HeadTitle::TitleColor = styles; });
}

// Binds small toolkit components that the controls expose through fields such as boxCollider and
// playsound. The collider and the button scale get no members of their own beyond the component
// base; the sound component also offers its clip.
void Widgets() {
  script::Class<toolkit::BoxCollider>("BoxCollider").base<engine::Component>();
  script::Class<toolkit::PlaySound>("UIPlaySound").base<engine::Component>().field("clip", &toolkit::PlaySound::clip);
  script::Class<toolkit::ButtonScale>("UIButtonScale").base<engine::Component>();
}

// The widgets and UI components that window, item and title templates of a package may carry. A
// type another layer registered first under the same name keeps its registration.
template <class... T>
void TemplateTypes() {
  // The fold handles the types from left to right. For each one a temporary is default-constructed
  // just to ask its type name, so a type added to the list must be default-constructible and its
  // constructor should have no lasting effects. A type listed twice, or met again on a later call,
  // is found by Contains and skipped.
  engine::ComponentTypes& types = engine::ComponentTypes::Instance();
  ((types.Contains(T().TypeName()) ? void() : types.Register<T>()), ...);
}

}  // namespace

// Makes the component types known first, then builds the templates. There is no run-once guard:
// each call registers into the resource set that is current at that moment, so a new set needs a
// call of its own. A new template function has to be added to the calls here to take effect.
void RegisterControlTemplates() {
  TemplateTypes<GUIForm, toolkit::Panel, toolkit::Label, toolkit::Sprite, toolkit::Texture, toolkit::SpriteAnimation,
                HeadTitle, namefollow,
                MobUIClickButton, MobUIClickButtonSelect, MobUIPress, UItextureUVoffset, UItextureUVoffsetNolerp,
                ChangeLabColor, ChangeSprColor, ChangeSprtexColor, label_ANI, FontMove, FontColorManager,
                RadioButtonGroup, RadioButton, CreatePlayerUI>();
  ButtonTemplates();
  TextTemplates();
  ImageTemplates();
  ListTemplates();
  ScrollTemplates();
  SpinTemplate();
  TabTemplates();
  ModelTemplate();
}

// Runs the binding functions on the first call and does nothing on later ones, because they sit in
// the initialiser of a function-local static. The comma operator runs them from left to right,
// with Widgets first, and the final true is just the value stored. If one of them throws, the
// static stays uninitialised and the next call starts again from the beginning.
void AddControlScripting() {
  // Class metadata and bound-value kinds are process-wide: a state made earlier sees them too.
  static const bool classes = (Widgets(), ButtonClasses(), TextClasses(), ImageClasses(), ListClasses(), ScrollClasses(), TouchClasses(), SpinClasses(),
                               TabClasses(), ModelClasses(), CreationSteps(), true);
  (void)classes;
}

// Entry point that does both halves. Calling it again registers the control templates once more in
// the current resource set but leaves the script bindings alone, as those are guarded by the
// static in AddControlScripting.
void InstallControls() {
  RegisterControlTemplates();
  AddControlScripting();
}

}  // namespace ui::controls
