// The UI widget layer: widgets with depth, size, pivot, colour and alpha under a panel; sprites,
// labels with a deterministic text metric and link markup, texture widgets; panels; grid and table
// layouts; scroll views; input fields; screen-edge anchors. No drawing: the values are what the
// windows and their scripts set and read.
#pragma once

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"
#include "engine/widget_slots.h"

namespace toolkit {

enum class Pivot : int {
  TopLeft = 0, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight,
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
};
// A colour a template gives as [r, g, b, a]; a missing field keeps it.
void ColorField(engine::Fields& f, std::string_view key, Color& color);

class Panel : public engine::Cloneable<Panel> {
 public:
  enum class Clipping { None = 0, TextureMask = 1, SoftClip = 3, ConstrainButDontClip = 4 };
  void Describe(engine::Fields& f) { f.Name("UIPanel"); }

  int depth = 0;
  int sortingOrder = 0;
  float alpha = 1;
  Clipping clipping = Clipping::None;
  glm::vec4 clipRegion{0, 0, 0, 0};  // centre x, y, width, height
  glm::vec2 clipOffset{0, 0};
  glm::vec2 clipSoftness{4, 4};
  // Whether any of the widget's rectangle lies inside the clip region (always without clipping).
  bool IsVisible(const class Widget& w) const;
};

class Widget : public engine::Cloneable<Widget> {
 public:
  void Describe(engine::Fields& f) { f.Name("UIWidget"); }

  // The nearest panel on this object or above it.
  Panel* panel() const { return GetComponentInParent<Panel>(); }
  // Drawing order across panels: the panel's depth first, then the widget's.
  long long DrawOrder() const;

  // Only stores the pivot: the widget keeps its place (the rect moves around the position).
  void SetPivot(Pivot p) { pivot = p; }
  // The ordinary setter: the rectangle stays where it was, the object moves under it.
  void SetPivotKeepingRect(Pivot p);
  float alpha() const { return color.a; }
  void SetAlpha(float a) { color.a = a; }
  // The widget's rectangle in its object's local space: x min, y min, x max, y max.
  glm::vec4 LocalRect() const;
  // Local width and height as shown (labels report their measured text).
  virtual glm::ivec2 Size() const { return {width, height}; }

  int depth = 0;
  int width = 100;
  int height = 100;
  Pivot pivot = Pivot::Center;
  Color color;
};

// The asset caches give sprites their atlas and textures their picture through the slot
// interfaces; the name fields stay what scripts and layouts read.
class Sprite : public engine::Cloneable<Sprite, Widget>, public engine::ISpriteSlot {
 public:
  enum class Type { Simple = 0, Sliced, Tiled, Filled, Advanced };
  void Describe(engine::Fields& f) { f.Name("UISprite"); }

  const std::string& loadAtlasName() const override { return loadAtlas.empty() ? atlasName : loadAtlas; }
  const std::string& loadSpriteName() const override { return loadSprite.empty() ? spriteName : loadSprite; }
  void SetAsyncHide(bool hide) override { asyncHide = hide; }
  void SetAtlas(std::shared_ptr<engine::TemplateAsset> a) override;
  void SetSpriteName(const std::string& sprite) override { spriteName = sprite; }
  void MakePixelPerfect() override;
  void RefreshVisibility() override {}
  // Hidden while its atlas is loading.
  bool visible() const { return !asyncHide; }

  std::string atlasName;
  std::string spriteName;
  std::shared_ptr<engine::TemplateAsset> atlas;
  bool asyncHide = false;
  Type type = Type::Simple;
  enum class FillDirection { Horizontal = 0, Vertical, Radial90, Radial180, Radial360 };
  float fillAmount = 1;
  bool invert = false;
  FillDirection fillDirection = FillDirection::Horizontal;
  bool applyGradient = false;
  Color gradientTop, gradientBottom;
  // The atlas and sprite to take once the atlas has loaded (the current ones when unset).
  std::string loadAtlas;
  std::string loadSprite;
  bool autoResizeBoxCollider = false;  // the hit area follows the widget's size
};

class Texture : public engine::Cloneable<Texture, Widget>, public engine::ITextureSlot {
 public:
  void Describe(engine::Fields& f) { f.Name("UITexture"); }
  void SetColor(const glm::vec4& c) override { color = {c.r, c.g, c.b, c.a}; }
  void SetMainTexture(std::shared_ptr<engine::Texture> t) override;
  std::shared_ptr<engine::Material> material() const override { return mat; }
  void SetMaterial(std::shared_ptr<engine::Material> m) override { mat = std::move(m); }

  std::string mainTexture;  // the picture's name
  std::shared_ptr<engine::Texture> texture;
  std::shared_ptr<engine::Material> mat;
  std::string materialName;  // a packed texture's material, by name
  std::string shader;
  glm::vec4 uvRect{0, 0, 1, 1};  // x, y, width, height in texture units
};

class Label : public engine::Cloneable<Label, Widget>, public engine::ILabelSlot {
 public:
  enum class Overflow { ShrinkContent = 0, ClampContent, ResizeFreely, ResizeHeight };
  enum class Modifier { None = 0, ToUppercase, ToLowercase };
  enum class Alignment { Automatic = 0, Left, Center, Right, Justified };
  enum class AspectRatio { Free = 0, BasedOnWidth, BasedOnHeight };
  enum class FontStyle { Normal = 0, Bold, Italic, BoldAndItalic };
  // A template may set the text, the font and every look property below (colours as
  // [r, g, b, a], the enumerations by name or number), so a style label carries its look.
  void Describe(engine::Fields& f) {
    f.Name("UILabel");
    LookFields(f);
  }
  void SetText(const std::string& t) override { text = t; }

  // The shown text with its link markup removed.
  static std::string StripMarkup(std::string_view text);
  // Measured size of the text by the fixed metric: a byte below 0x80 is half the font size wide,
  // any other character the whole font size; a line is the font size high plus the spacing.
  // With ResizeFreely the label has this size; otherwise lines wrap at `width`.
  glm::ivec2 printedSize() const;
  glm::ivec2 Size() const override;
  // The address of the "[url=...]...[/url]" link under a point of the object's local space, or
  // "" when no link text lies there.
  std::string GetUrlAtPosition(const glm::vec2& localPoint) const;
  // Copies the look of a model label (font, size and style, alignment, overflow, effect,
  // spacing, colour, gradient), never its text.
  void ApplyStyle(const Label& model);

  std::string text;
  std::string font;
  int fontSize = 20;
  int spacingY = 0;
  Overflow overflow = Overflow::ShrinkContent;
  int effectStyle = 0;
  Color effectColor{0, 0, 0, 1};
  bool gradient = false;
  Color gradientTop, gradientBottom;
  int maxWidth = 0;  // 0: no bound when resizing freely
  int spacingX = 0;
  int styleIndex = 0;  // the label style last applied (1-based; 0 none)
  Modifier modifier = Modifier::None;
  Alignment alignment = Alignment::Automatic;
  AspectRatio keepAspectRatio = AspectRatio::Free;
  bool useFloatSpacing = false;
  float floatSpacingX = 0;
  float floatSpacingY = 0;
  bool supportEncoding = true;  // colour and link markup in the text
  glm::vec2 effectDistance{1, 1};
  FontStyle fontStyle = FontStyle::Normal;

 private:
  void LookFields(engine::Fields& f);
};

// What list widgets ask of the window layer above: where item copies come from and go back to
// (its list-item pool), and whether an item carries a window control (such an item stays where it
// is when a grid clears without the pool). The client installs the window layer's; until one is
// installed a fresh copy, destruction and no control answer.
class ItemPool {
 public:
  virtual ~ItemPool() = default;
  virtual engine::GameObject* Take(const engine::GameObject& tmpl);
  virtual void Give(engine::GameObject& item);
  virtual bool IsControl(const engine::GameObject& item);

  static ItemPool& Instance();
  // nullptr puts the default back.
  static void Install(std::shared_ptr<ItemPool> pool);
};

// The items a list widget made from templates, in the order added.
class ListItems {
 public:
  // Activates the copy, names it (unless `name` is empty), puts it under `parent` at the origin.
  engine::GameObject* Adopt(engine::GameObject* copy, engine::GameObject& parent, const std::string& name);
  // Detaches, deactivates and destroys an item.
  static void Drop(engine::GameObject& item);
  std::vector<engine::Handle<engine::GameObject>> mChildren;
};

// Lays its active children out in cells, row by row (or column by column).
class Grid : public engine::Cloneable<Grid>, public ListItems {
 public:
  enum class Arrangement { Horizontal = 0, Vertical = 1, CellSnap = 2 };
  void Describe(engine::Fields& f) { f.Name("UIGrid"); }
  // The children it starts with are laid out before the first frame shows them.
  void Start() override { Reposition(); }
  void Reposition();
  engine::GameObject* AddChildFromTemplatePool(const engine::GameObject& tmpl, const std::string& name);
  // Items back to the pool, or (not into the pool) destroyed unless they carry a control.
  void ClearActivedChild(bool intoPool);
  void RemoveChild(const std::string& name, bool intoPool);
  Pivot pivot = Pivot::TopLeft;
  Arrangement arrangement = Arrangement::Horizontal;
  float cellWidth = 200;
  float cellHeight = 200;
  int maxPerLine = 0;  // 0: a single line
  bool hideInactive = true;
};

// Lays its active children out in columns sized by their widgets.
class Table : public engine::Cloneable<Table>, public ListItems {
 public:
  enum class Direction { Down = 0, Up = 1 };
  void Describe(engine::Fields& f) { f.Name("UITable"); }
  void Reposition();
  engine::GameObject* AddChildFromTemplatePool(const engine::GameObject& tmpl, const std::string& name);
  void ClearActivedChild();
  void ClearChild();
  // False for an index outside the items (nothing removed).
  bool RemoveChild(int index);
  int GetChildnum() const { return static_cast<int>(mChildren.size()); }
  Pivot pivot = Pivot::TopLeft;
  Direction direction = Direction::Down;
  int columns = 0;  // 0: a single row
  glm::vec2 padding{0, 0};
  Pivot cellAlignment = Pivot::TopLeft;
  bool hideInactive = true;
};

// Moves its content (the children of its object) by drags and programmatic moves.
class ScrollView : public engine::Cloneable<ScrollView> {
 public:
  enum class Movement { Horizontal = 0, Vertical, Unrestricted, Custom };
  void Describe(engine::Fields& f) { f.Name("UIScrollView"); }
  void Update() override;

  // Moves the content by a local delta (a drag step); the drag-finished handler runs on Release.
  void MoveRelative(const glm::vec2& delta);
  void Release();
  // Glides to a local offset at `stepsPerSecond` of the remaining distance, or jumps (0).
  void MoveTo(const glm::vec2& offset, float stepsPerSecond = 0);
  void Stop() { gliding_ = false; }
  void Shift(const glm::vec2& d);
  bool isGliding() const { return gliding_; }
  glm::vec2 offset() const { return offset_; }
  // 0 at the start of the content, 1 at its end, along the movement axis.
  float ScrollFraction() const;

  Movement movement = Movement::Vertical;
  float contentLength = 0;  // extent of the content beyond the view along the axis
  bool stopped = false;     // a stopped view ignores drags
  std::function<void()> onDragFinished;
  std::function<void()> onBottomDrag;  // a drag ending at or past the end of the content

  // Window-scroll members: the object itself moves and its panel's clip offset follows.
  std::function<void()> onDragBottom;  // a drag step that pulled the content past its lower edge
  bool isStopMove = false;             // for scripts; the view does not act on it
  bool IsStopMove() const { return isStopMove; }
  void SetIsStopMove(bool v) { isStopMove = v; }
  void MoveToPosition(const glm::vec3& v);
  // Moves by initVes at once, then glides the rest of targetVes over manyZhen fixed steps.
  void MoveRelativeLerp(const glm::vec3& initVes, const glm::vec3& targetVes, int manyZhen);
  void MoveRelativeLerp_MoveTarget(const glm::vec3& currVes, const glm::vec3& targetVes, int manyZhen);
  void FixedUpdate() override;
  // The vertical position as a fraction: 0 showing the content's top, 1 its bottom.
  float getpos() const;
  Pivot contentPivot = Pivot::TopLeft;
  int dragEffect = 2;  // 0 none, 1 momentum, 2 momentum and spring
  bool isMove = false;
  glm::vec2 moveDis{0, 0};
  int zhenCount = 0;
  int moveCount = 0;

 private:
  void Apply(const glm::vec2& offset);
  glm::vec2 offset_{0, 0};
  glm::vec2 target_{0, 0};
  float glideRate_ = 0;
  bool gliding_ = false;
};

// An item the player drags and drops; subclasses replace the three steps. A finger's drag of
// its object ("OnDragStart") starts it; the finger's lift ("OnDragEnd") releases it over the
// collider then under the finger. Its own collider is off while it is dragged, so that the
// release finds what lies beneath it.
class DragDropItem : public engine::Cloneable<DragDropItem> {
 public:
  enum class Restriction { None = 0, Horizontal, Vertical, PressAndHold };
  DragDropItem();
  void Describe(engine::Fields& f) { f.Name("UIDragDropItem"); }
  virtual void StartDragging();
  // `surface`: the object under the finger, or nullptr.
  virtual void OnDragDropRelease(engine::GameObject* surface);
  virtual void OnDragDropEnd() { dragging = false; }
  bool cloneOnDrag = false;
  Restriction restriction = Restriction::None;
  float pressAndHoldDelay = 1;
  bool dragging = false;

 private:
  void OnDragEndMessage();
};

// Forwards drags on an item to a scroll view.
class DragScrollView : public engine::Cloneable<DragScrollView> {
 public:
  void Describe(engine::Fields& f) { f.Name("UIDragScrollView").Handle(scrollView); }
  void OnDrag(const glm::vec2& delta) {
    if (auto* v = scrollView.Get()) v->MoveRelative(delta);
  }
  engine::Handle<ScrollView> scrollView;
};

class Input : public engine::Cloneable<Input> {
 public:
  void Describe(engine::Fields& f) { f.Name("UIInput"); }
  // Sets the value, cut to `characterLimit` characters (0: no limit), and tells onChange.
  void SetValue(std::string v);
  void Submit() {
    if (onSubmit) onSubmit(value);
  }
  std::string value;
  std::string defaultText;  // shown while the value is empty
  int inputType = 0;        // 0 standard, 1 auto-correct, 2 password
  int onReturnKey = 0;      // 0 default, 1 submit, 2 new line
  int characterLimit = 0;
  std::function<void(const std::string&)> onChange;
  std::function<void(const std::string&)> onSubmit;
};

// Cycles the sprite on its object through the sprites of its atlas (name order), while enabled.
// Plays the atlas's sprites whose names start with `namePrefix`, in name order. Played backwards
// (`Upend`) each step lowers the frame and wraps from the first to the last (frame 0 not shown).
class SpriteAnimation : public engine::Cloneable<SpriteAnimation>, public engine::ISpriteAnimationSlot {
 public:
  void Describe(engine::Fields& f) {
    f.Name("UISpriteAnimation")
        .Field("framesPerSecond", framesPerSecond)
        .Field("namePrefix", namePrefix)
        .Field("loop", loop)
        .Field("snap", snap);
  }
  void RebuildSpriteList() override;
  void Update() override;
  void SetNamePrefix(const std::string& prefix);
  void Play() { playing = true; }
  void Pause() { playing = false; }
  // Restarts at the first frame, shown at once.
  void ResetToBeginning();
  // Restarts at the last frame, shown at once.
  void ResetToBeginning1();
  bool isPlaying() const { return playing; }
  std::vector<std::string> frames;
  int framesPerSecond = 30;
  int frame = 0;
  std::string namePrefix;
  bool loop = true;
  bool snap = false;  // each frame sizes the sprite to its pixels
  bool Upend = false;
  bool playing = true;

 private:
  void Show();
  float elapsed_ = 0;
};

// Keeps its object at a side of the virtual screen.
class Anchor : public engine::Cloneable<Anchor> {
 public:
  enum class Side { BottomLeft = 0, Left, TopLeft, Top, TopRight, Right, BottomRight, Bottom, Center };
  void Describe(engine::Fields& f) { f.Name("UIAnchor").Handle(uiCamera); }
  // Places the object for a virtual screen of that size centred on the origin.
  void Apply(float screenWidth, float screenHeight);
  Side side = Side::Center;
  glm::vec2 relativeOffset{0, 0};
  engine::Handle<engine::GameObject> uiCamera;
};

}  // namespace toolkit
