/*
 * Computes the layout and behaviour of the UI widgets: rectangles from size and pivot, text
 * measured with a simple per-character width, children placed by grids and tables, scrolling,
 * sprite frames and pooled list items. Widget::LocalRect underlies clipping, link hits and scroll
 * position, and for labels it depends on the measured text. Scrolling has two separate mechanisms:
 * Apply moves the children and tracks offset_, while Shift moves the view's own transform against
 * its panel's clip offset. Lists remember their items as handles in mChildren, and an item leaves
 * that list before it is released.
 */
#include "toolkit/widgets.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <type_traits>
#include <vector>

#include "engine/component_fields.h"
#include "engine/object_template.h"
#include "engine/port_default.h"
#include "engine/pointer.h"
#include "engine/time.h"
#include "toolkit/input.h"

namespace toolkit {
namespace {

// Where the pivot sits inside the rect, 0..1 from the left and from the bottom.
glm::vec2 PivotOffset(Pivot p) {
  // Pivot values run row by row from the top left, three to a row: 0 gives (0, 1), the top left
  // corner, and 5 gives column 2, row 1, so (1, 0.5), the middle of the right edge.
  int i = static_cast<int>(p);
  int col = i % 3, row = i / 3;
  return {col * 0.5f, 1.0f - row * 0.5f};
}

constexpr std::string_view kUrlOpen = "[url=";
constexpr std::string_view kUrlClose = "[/url]";

// Width of one UTF-8 character starting at text[i]; advances i past it.
int CharWidth(std::string_view text, size_t& i, int fontSize) {
  // ASCII counts as half the font size and everything else as the full size, so at size 20 an "a"
  // is 10 wide.
  unsigned char c = static_cast<unsigned char>(text[i]);
  if (c < 0x80) {
    ++i;
    return fontSize / 2;
  }
  // The lead byte gives the length; a stray continuation byte counts as one character. The min
  // below keeps a sequence cut off at the end from carrying i past the text.
  size_t len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
  i = std::min(text.size(), i + len);
  return fontSize;
}

struct Run {
  std::string url;  // empty outside links
  std::string text;
};

// Splits marked-up text into plain and link runs; an unclosed link is plain text.
std::vector<Run> Runs(std::string_view text) {
  std::vector<Run> runs;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t open = text.find(kUrlOpen, pos);
    // A failed search passes npos on to the next one, so a missing "[url=", "]" or "[/url]" all
    // end in the single test below.
    size_t end = open == std::string_view::npos ? open : text.find(']', open);
    size_t close = end == std::string_view::npos ? end : text.find(kUrlClose, end);
    if (close == std::string_view::npos) {
      runs.push_back({"", std::string(text.substr(pos))});
      break;
    }
    if (open > pos) runs.push_back({"", std::string(text.substr(pos, open - pos))});
    // For "a[url=x]b[/url]c" open is 1, end is 7 and close is 9: the runs are plain "a", then "b"
    // with url "x", and the next round adds plain "c".
    runs.push_back({std::string(text.substr(open + kUrlOpen.size(), end - open - kUrlOpen.size())),
                    std::string(text.substr(end + 1, close - end - 1))});
    pos = close + kUrlClose.size();
  }
  return runs;
}

}  // namespace

void Sprite::SetAtlas(std::shared_ptr<engine::TemplateAsset> a) {
  atlas = std::move(a);
  // A null atlas leaves the last atlasName standing, unlike SetMainTexture, which clears its name.
  if (atlas) atlasName = atlas->name();
}

void Sprite::MakePixelPerfect() {
  const engine::SpriteAtlas* sheet = engine::AtlasOf(atlas);
  const engine::SpriteRect* rect = sheet ? sheet->GetSprite(spriteName) : nullptr;
  if (!rect) return;  // nothing to size by: the widget keeps its size
  width = rect->width;
  height = rect->height;
}

void Texture::SetMainTexture(std::shared_ptr<engine::Texture> t) {
  texture = std::move(t);
  mainTexture = texture ? texture->name() : std::string();
}

long long Widget::DrawOrder() const {
  const Panel* p = panel();
  // The panel's depth outweighs the widget's: panel 2, widget 5 gives 200005. This ranks by panel
  // first only while widget depths differ by less than 100000. The cast comes before the product
  // so that it is computed in 64 bits.
  return static_cast<long long>(p ? p->depth : 0) * 100000 + depth;
}

glm::vec4 Widget::LocalRect() const {
  glm::ivec2 s = Size();
  glm::vec2 o = PivotOffset(pivot);
  float x0 = -o.x * s.x, y0 = -o.y * s.y;
  // Left, bottom, right, top around the pivot at (0, 0): a 100 x 40 widget with its pivot at the
  // top left gives (0, -40, 100, 0).
  return {x0, y0, x0 + s.x, y0 + s.y};
}

bool Panel::IsVisible(const Widget& w) const {
  if (clipping == Clipping::None) return true;
  glm::vec4 r = w.LocalRect();
  // Two opposite corners go through world space into the panel's space, where the clip region is
  // defined. Scales can swap them, hence the min and max below.
  glm::vec3 a = transform().InverseTransformPoint(w.transform().TransformPoint({r.x, r.y, 0}));
  glm::vec3 b = transform().InverseTransformPoint(w.transform().TransformPoint({r.z, r.w, 0}));
  // The region's x and y are its centre, moved by clipOffset, and z and w its full width and
  // height. A widget that only touches the edge still counts as visible.
  float cx = clipRegion.x + clipOffset.x, cy = clipRegion.y + clipOffset.y;
  float hw = clipRegion.z / 2, hh = clipRegion.w / 2;
  return std::max(a.x, b.x) >= cx - hw && std::min(a.x, b.x) <= cx + hw && std::max(a.y, b.y) >= cy - hh &&
         std::min(a.y, b.y) <= cy + hh;
}

void Widget::SetPivotKeepingRect(Pivot p) {
  glm::vec4 before = LocalRect();
  pivot = p;
  glm::vec4 after = LocalRect();
  glm::vec3 scale = transform().localScale();
  // The rect's corner moves when the pivot does, and the position makes up for it. Going from
  // centre to top left on 100 x 40, the corner goes from (-50, -20) to (0, -40), so the shift is
  // (-50, 20). It is in local units, so scale and then rotation bring it into the parent's space.
  glm::vec3 shift{(before.x - after.x) * scale.x, (before.y - after.y) * scale.y, 0};
  transform().SetLocalPosition(transform().localPosition() + transform().localRotation() * shift);
}

std::string Label::StripMarkup(std::string_view text) {
  std::string out;
  for (const Run& r : Runs(text)) out += r.text;
  return out;
}

glm::ivec2 Label::printedSize() const {
  std::string plain = StripMarkup(text);
  // A freely resizing label wraps at maxWidth, the others at their width; 0 or less means no
  // wrapping.
  int wrap = overflow == Overflow::ResizeFreely ? maxWidth : width;
  int lines = 1, lineW = 0, widest = 0;
  for (size_t i = 0; i < plain.size();) {
    if (plain[i] == '\n') {
      ++i;
      widest = std::max(widest, lineW);
      lineW = 0;
      ++lines;
      continue;
    }
    int w = CharWidth(plain, i, fontSize);
    // lineW > 0 lets a character wider than the wrap width stand alone on its line instead of
    // leaving an empty one before it. At size 20 and wrap 50, five ASCII characters fill a line
    // and the sixth starts the next.
    if (wrap > 0 && lineW > 0 && lineW + w > wrap) {
      widest = std::max(widest, lineW);
      lineW = 0;
      ++lines;
    }
    lineW += w;
  }
  widest = std::max(widest, lineW);
  if (plain.empty()) lines = 0;
  // Spacing goes between lines only: two lines at size 20 with spacingY 4 are 44 high. Empty text
  // has no lines and measures 0 x 0.
  return {widest, lines * fontSize + std::max(0, lines - 1) * spacingY};
}

glm::ivec2 Label::Size() const {
  if (overflow == Overflow::ResizeFreely) return printedSize();
  if (overflow == Overflow::ResizeHeight) return {width, printedSize().y};
  return {width, height};
}

std::string Label::GetUrlAtPosition(const glm::vec2& p) const {
  // Single-line hit test from the rect's top-left corner; wrapped lines follow the same metric.
  glm::vec4 r = LocalRect();
  float lineH = static_cast<float>(fontSize + spacingY);
  // p is in the label's local space, where r.w is the top edge. The lineH test also guards the
  // division below.
  if (p.x < r.x || p.y > r.w || lineH <= 0) return "";
  int wantLine = static_cast<int>((r.w - p.y) / lineH);
  int wrap = overflow == Overflow::ResizeFreely ? maxWidth : width;
  int line = 0, x = 0;
  for (const Run& run : Runs(text)) {
    for (size_t i = 0; i < run.text.size();) {
      if (run.text[i] == '\n') {
        ++i, ++line, x = 0;
        continue;
      }
      int w = CharWidth(run.text, i, fontSize);
      // Must stay the same rule as in printedSize, or links would be looked for on other lines
      // than the ones measured. x and line carry over from run to run, since a link sits inside
      // the flow of the text.
      if (wrap > 0 && x > 0 && x + w > wrap) ++line, x = 0;
      // Plain runs have an empty url, so a hit on ordinary text returns the same as a miss.
      if (line == wantLine && p.x >= r.x + x && p.x < r.x + x + w) return run.url;
      x += w;
    }
  }
  return "";
}

// Takes over the look but not the text, width, height or maxWidth. overflow does come along, so
// the label may size itself differently afterwards.
void Label::ApplyStyle(const Label& model) {
  color = model.color;
  font = model.font;
  fontSize = model.fontSize;
  fontStyle = model.fontStyle;
  alignment = model.alignment;
  overflow = model.overflow;
  effectStyle = model.effectStyle;
  effectColor = model.effectColor;
  effectDistance = model.effectDistance;
  gradient = model.gradient;
  gradientTop = model.gradientTop;
  gradientBottom = model.gradientBottom;
  spacingX = model.spacingX;
  spacingY = model.spacingY;
}

namespace {

template <class E>
void EnumField(engine::TemplateFields& t, std::string_view key, E& value, std::span<const std::string_view> names) {
  // Goes through an int that starts at the current value, so the field is unchanged when GetEnum
  // writes nothing.
  int v = static_cast<int>(value);
  t.GetEnum(key, v, names);
  value = static_cast<E>(v);
}

}  // namespace

// Read in place as four floats: the pass that finds a field for clip curves keeps the address,
// so it must be the colour's own, never a copy's.
static_assert(std::is_standard_layout_v<Color> && sizeof(Color) == sizeof(glm::vec4));
void ColorField(engine::Fields& f, std::string_view key, Color& color) {
  f.Field(key, *reinterpret_cast<glm::vec4*>(&color.r));
}

void Label::LookFields(engine::Fields& f) {
  f.Field("text", text).Field("font", font).Field("fontSize", fontSize);
  f.Field("spacingX", spacingX).Field("spacingY", spacingY).Field("effectStyle", effectStyle);
  f.Field("gradient", gradient).Field("maxWidth", maxWidth).Field("useFloatSpacing", useFloatSpacing);
  f.Field("floatSpacingX", floatSpacingX).Field("floatSpacingY", floatSpacingY);
  f.Field("supportEncoding", supportEncoding).Field("effectDistance", effectDistance);
  ColorField(f, "color", color);
  ColorField(f, "effectColor", effectColor);
  ColorField(f, "gradientTop", gradientTop);
  ColorField(f, "gradientBottom", gradientBottom);
  engine::TemplateFields* t = f.reading();
  // The enum fields are handled only on a pass that reads a template; the fields above are
  // described on every pass.
  if (!t) return;
  static constexpr std::string_view kOverflows[] = {"ShrinkContent", "ClampContent", "ResizeFreely", "ResizeHeight"};
  static constexpr std::string_view kModifiers[] = {"None", "ToUppercase", "ToLowercase"};
  static constexpr std::string_view kAlignments[] = {"Automatic", "Left", "Center", "Right", "Justified"};
  static constexpr std::string_view kAspects[] = {"Free", "BasedOnWidth", "BasedOnHeight"};
  static constexpr std::string_view kStyles[] = {"Normal", "Bold", "Italic", "BoldAndItalic"};
  EnumField(*t, "overflow", overflow, kOverflows);
  EnumField(*t, "modifier", modifier, kModifiers);
  EnumField(*t, "alignment", alignment, kAlignments);
  EnumField(*t, "keepAspectRatio", keepAspectRatio, kAspects);
  EnumField(*t, "fontStyle", fontStyle, kStyles);
}

void Grid::Reposition() {
  engine::Transform& t = transform();
  int index = 0;
  for (int c = 0; c < t.childCount(); ++c) {
    engine::Transform* child = t.GetChild(c);
    // A skipped child does not use up an index, so the visible ones close the gap.
    if (hideInactive && !child->gameObject().activeSelf()) continue;
    int line = maxPerLine > 0 ? index / maxPerLine : 0;
    int pos = maxPerLine > 0 ? index % maxPerLine : index;
    glm::vec3 p = child->localPosition();
    if (arrangement == Arrangement::Horizontal)
      p.x = pos * cellWidth, p.y = -line * cellHeight;
    else
      p.x = line * cellWidth, p.y = -pos * cellHeight;
    child->SetLocalPosition(p);
    ++index;
  }
}

void Table::Reposition() {
  engine::Transform& t = transform();
  std::vector<engine::Transform*> items;
  for (int c = 0; c < t.childCount(); ++c) {
    engine::Transform* child = t.GetChild(c);
    if (!hideInactive || child->gameObject().activeSelf()) items.push_back(child);
  }
  // Without a column count everything goes in one row; the minimum of 1 keeps an empty table from
  // dividing by zero.
  int cols = columns > 0 ? columns : std::max<int>(1, static_cast<int>(items.size()));
  // Rounds up: 7 items in 3 columns need 3 rows, and no items need none.
  int rows = (static_cast<int>(items.size()) + cols - 1) / cols;
  std::vector<float> colW(cols, 0), rowH(rows, 0);
  auto sizeOf = [](engine::Transform* item) {
    Widget* w = item->gameObject().GetComponent<Widget>();
    return w ? glm::vec2(w->Size()) : glm::vec2(0);
  };
  for (size_t i = 0; i < items.size(); ++i) {
    glm::vec2 s = sizeOf(items[i]);
    // Each column is as wide as its widest item and each row as high as its highest, so all items
    // are measured before any is placed. An item without a widget counts as 0 x 0.
    colW[i % cols] = std::max(colW[i % cols], s.x);
    rowH[i / cols] = std::max(rowH[i / cols], s.y);
  }
  float y = -padding.y;
  for (int r = 0; r < rows; ++r) {
    float x = padding.x;
    for (int c = 0; c < cols && r * cols + c < static_cast<int>(items.size()); ++c) {
      engine::Transform* item = items[r * cols + c];
      glm::vec3 p = item->localPosition();
      p.x = x, p.y = y;
      item->SetLocalPosition(p);
      // Padding lies on both sides of a cell: with padding 5 and a first column of 100, the
      // columns start at 5 and 115.
      x += colW[c] + padding.x * 2;
    }
    y -= rowH[r] + padding.y * 2;
  }
}

void ScrollView::Apply(const glm::vec2& offset) {
  // offset is absolute; children move only by the difference from the last one, which preserves
  // their layout among themselves.
  glm::vec2 delta = offset - offset_;
  offset_ = offset;
  engine::Transform& t = transform();
  for (int c = 0; c < t.childCount(); ++c) {
    engine::Transform* child = t.GetChild(c);
    child->SetLocalPosition(child->localPosition() + glm::vec3(delta, 0));
  }
}

void ScrollView::MoveRelative(const glm::vec2& delta) {
  if (stopped) return;
  glm::vec2 d = delta;
  if (movement == Movement::Horizontal) d.y = 0;
  if (movement == Movement::Vertical) d.x = 0;
  // A drag takes over from a glide in progress, which would otherwise pull the content back toward
  // its target.
  gliding_ = false;
  Apply(offset_ + d);
  // Checked after the move and not clamped: with contentLength 200 and offset y 190, a drag of 20
  // reaches 210 and calls the handler, and so does each further drag that ends beyond 200.
  if (onDragBottom && contentLength > 0 && (movement == Movement::Horizontal ? -offset_.x : offset_.y) > contentLength)
    onDragBottom();
}

void ScrollView::Release() {
  // Without a contentLength the fraction is 0, so only onDragFinished can run.
  if (ScrollFraction() >= 1 && onBottomDrag) onBottomDrag();
  if (onDragFinished) onDragFinished();
}

void ScrollView::MoveTo(const glm::vec2& offset, float stepsPerSecond) {
  // A rate of 0 or less jumps there at once and cancels any glide.
  if (stepsPerSecond <= 0) {
    gliding_ = false;
    Apply(offset);
    return;
  }
  target_ = offset;
  glideRate_ = stepsPerSecond;
  gliding_ = true;
}

void ScrollView::Update() {
  if (!gliding_) return;
  float dt = engine::Time::Current().deltaTime();
  glm::vec2 rest = target_ - offset_;
  // Each frame covers a share of what is left, so the glide slows toward its end: at rate 5 and a
  // frame of 0.1 s it covers half. The cap at 1 stops a long frame from overshooting, and under
  // half a unit it snaps to the target, which the shares alone would only approach.
  float k = std::min(1.0f, glideRate_ * dt);
  if (glm::length(rest) < 0.5f || k >= 1) {
    Apply(target_);
    gliding_ = false;
    return;
  }
  Apply(offset_ + rest * k);
}

void ScrollView::Shift(const glm::vec2& d) {
  transform().SetLocalPosition(transform().localPosition() + glm::vec3(d, 0));
  // The clip window moves against the transform, so it stays in place on screen while the content
  // slides beneath it. offset_ is not touched, so ScrollFraction does not see this movement.
  if (Panel* p = GetComponent<Panel>()) p->clipOffset -= d;
}

void ScrollView::MoveToPosition(const glm::vec3& v) {
  transform().SetLocalPosition(v);
  if (Panel* p = GetComponent<Panel>()) p->clipOffset = {-v.x, -v.y};
}

void ScrollView::MoveRelativeLerp(const glm::vec3& initVes, const glm::vec3& targetVes, int manyZhen) {
  Shift(glm::vec2(initVes));
  MoveRelativeLerp_MoveTarget(initVes, targetVes, manyZhen);
}

void ScrollView::MoveRelativeLerp_MoveTarget(const glm::vec3& currVes, const glm::vec3& targetVes, int manyZhen) {
  if (manyZhen < 1) {  // no steps to glide over: the rest at once
    Shift(glm::vec2(targetVes - currVes));
    isMove = false;
    return;
  }
  // Spreads the way evenly over manyZhen calls of FixedUpdate: from y 0 to y 100 in 10 steps is 10
  // a step. Starting again replaces a move still under way.
  moveDis = glm::vec2(targetVes - currVes) / static_cast<float>(manyZhen);
  zhenCount = manyZhen;
  moveCount = 0;
  isMove = true;
}

DragDropItem::DragDropItem() {
  RegisterMessage("OnDragStart", &DragDropItem::StartDragging);
  RegisterMessage("OnDragEnd", &DragDropItem::OnDragEndMessage);
}

void DragDropItem::StartDragging() {
  dragging = true;
  // The item follows the finger, and its own collider would be found first when the drop looks for
  // what lies beneath.
  if (auto* box = GetComponent<BoxCollider>()) box->SetEnabled(false);
}

void DragDropItem::OnDragDropRelease(engine::GameObject*) {
  if (auto* box = GetComponent<BoxCollider>()) box->SetEnabled(true);
  OnDragDropEnd();
}

void DragDropItem::OnDragEndMessage() {
  if (!dragging) return;
  const TouchCamera* touches = TouchCamera::Current();
  // The hit is looked up before OnDragDropRelease runs, because that call turns the item's
  // collider back on. Without a current TouchCamera the drop counts as being over nothing.
  OnDragDropRelease(touches ? touches->HitAt(engine::Pointer::Instance().position()) : nullptr);
}

void ScrollView::FixedUpdate() {
  if (!isMove) return;
  Shift(moveDis);
  if (++moveCount >= zhenCount) isMove = false;
}

float ScrollView::getpos() const {
  const Panel* p = GetComponent<Panel>();
  if (!p) return 0;
  float top = 0, bottom = 0;
  bool any = false;
  const engine::Transform& self = transform();
  for (const Widget* w : gameObject().GetComponentsInChildren<Widget>(true)) {
    // The view's own widget is not content.
    if (&w->gameObject() == &gameObject()) continue;
    glm::vec4 r = w->LocalRect();
    glm::vec3 lo = self.InverseTransformPoint(w->transform().TransformPoint({r.x, r.y, 0}));
    glm::vec3 hi = self.InverseTransformPoint(w->transform().TransformPoint({r.z, r.w, 0}));
    float t = std::max(lo.y, hi.y), b = std::min(lo.y, hi.y);
    // The first widget sets the bounds outright; starting from 0 would wrongly stretch them to the
    // origin.
    top = any ? std::max(top, t) : t;
    bottom = any ? std::min(bottom, b) : b;
    any = true;
  }
  int h = static_cast<int>(std::lround(p->clipRegion.w));
  // An odd height is rounded down to even: 301 gives a half of 150. Soft clipping then takes its
  // vertical softness off each half.
  if (h % 2) --h;
  float half = h / 2.0f;
  if (p->clipping == Panel::Clipping::SoftClip) half -= p->clipSoftness.y;
  float cy = p->clipRegion.y + p->clipOffset.y;
  float above = top - (cy + half);
  float below = (cy - half) - bottom;
  float sum = std::abs(above) + std::abs(below);
  // The share of the overhang that lies above the window: content reaching 50 above and 150 below
  // gives 50 / 200 = 0.25. Content that fits exactly has no overhang and gives 0.
  return sum > 0 ? above / sum : 0;
}

float ScrollView::ScrollFraction() const {
  if (contentLength <= 0) return 0;
  // Content moves up (positive y) to show what lies below, left (negative x) to show the right.
  float along = movement == Movement::Horizontal ? -offset_.x : offset_.y;
  // An offset y of 50 with contentLength 200 gives 0.25; dragging past either end stays at 0 or 1.
  return std::clamp(along / contentLength, 0.0f, 1.0f);
}

void Input::SetValue(std::string v) {
  if (characterLimit > 0) {
    size_t i = 0;
    int n = 0;
    while (i < v.size() && n < characterLimit) {
      // Called only to step i over one whole character, so the limit counts characters, not bytes,
      // and the cut never splits one. The returned width is ignored.
      CharWidth(v, i, 2);
      ++n;
    }
    v.resize(i);
  }
  // Compared after the cut, so typing past the limit does not call onChange.
  if (v == value) return;
  value = std::move(v);
  if (onChange) onChange(value);
}

void SpriteAnimation::RebuildSpriteList() {
  // Emptied first, so without a sprite or atlas the old frames are gone and Update has nothing to
  // play.
  frames.clear();
  frame = 0;
  elapsed_ = 0;
  Sprite* s = GetComponent<Sprite>();
  const engine::SpriteAtlas* sheet = s ? engine::AtlasOf(s->atlas) : nullptr;
  if (!sheet) return;
  for (const auto& [name, rect] : sheet->sprites)
    if (name.starts_with(namePrefix)) frames.push_back(name);
  if (!frames.empty()) s->spriteName = frames.front();
}

void SpriteAnimation::SetNamePrefix(const std::string& prefix) {
  namePrefix = prefix;
  RebuildSpriteList();
}

void SpriteAnimation::Show() {
  Sprite* s = GetComponent<Sprite>();
  // frame may not fit the list, for example when the list is empty.
  if (s == nullptr || frame < 0 || size_t(frame) >= frames.size()) return;
  s->spriteName = frames[size_t(frame)];
  if (snap) s->MakePixelPerfect();
}

void SpriteAnimation::ResetToBeginning() {
  playing = true;
  frame = 0;
  elapsed_ = 0;
  Show();
}

void SpriteAnimation::ResetToBeginning1() {
  playing = true;
  frame = frames.empty() ? 0 : int(frames.size()) - 1;
  elapsed_ = 0;
  Show();
}

void SpriteAnimation::Update() {
  if (!playing || frames.empty() || framesPerSecond <= 0 || !GetComponent<Sprite>()) return;
  elapsed_ += engine::Time::Current().deltaTime();
  const float step = 1.0f / static_cast<float>(framesPerSecond);
  const int last = int(frames.size()) - 1;
  const int before = frame;
  // A slow frame may cover several steps, and the remainder is kept: at 10 frames per second, 0.25
  // s takes two steps and leaves about 0.05 s. The playing test ends the loop when the animation
  // stops partway.
  while (elapsed_ >= step && playing) {
    elapsed_ -= step;
    if (Upend) {
      if (frame > 1) {
        --frame;
      } else {
        frame = last;
        if (!loop) playing = false;
      }
    } else if (frame < last) {
      ++frame;
    } else if (loop) {
      frame = 0;
    } else {
      playing = false;
    }
  }
  // Only a new frame is shown, so that a sprite set by hand stays until the next one.
  if (frame != before) Show();
}

void Anchor::Apply(float w, float h) {
  float x = 0, y = 0;
  switch (side) {
    case Side::BottomLeft: x = -w / 2, y = -h / 2; break;
    case Side::Left: x = -w / 2; break;
    case Side::TopLeft: x = -w / 2, y = h / 2; break;
    case Side::Top: y = h / 2; break;
    case Side::TopRight: x = w / 2, y = h / 2; break;
    case Side::Right: x = w / 2; break;
    case Side::BottomRight: x = w / 2, y = -h / 2; break;
    case Side::Bottom: y = -h / 2; break;
    case Side::Center: break;
  }
  // The anchor counts from the centre of a w x h area, and relativeOffset is a fraction of it: on
  // 1280 x 720, TopRight with an x offset of -0.1 gives x = 640 - 128 = 512. z is kept.
  glm::vec3 p = transform().localPosition();
  transform().SetLocalPosition({x + relativeOffset.x * w, y + relativeOffset.y * h, p.z});
}

}  // namespace toolkit

namespace toolkit {

// The default pool keeps nothing: Take makes a fresh copy and Give destroys the item. An installed
// pool can override this.
engine::GameObject* ItemPool::Take(const engine::GameObject& tmpl) { return engine::Instantiate(tmpl); }
void ItemPool::Give(engine::GameObject& item) { ListItems::Drop(item); }
bool ItemPool::IsControl(const engine::GameObject&) { return false; }

ItemPool& ItemPool::Instance() { return engine::PortSlot<ItemPool>::Get(); }
void ItemPool::Install(std::shared_ptr<ItemPool> pool) { engine::PortSlot<ItemPool>::Put(std::move(pool)); }

engine::GameObject* ListItems::Adopt(engine::GameObject* copy, engine::GameObject& parent, const std::string& name) {
  if (!copy) return nullptr;
  copy->SetActive(true);
  if (!name.empty()) copy->SetName(name);
  // Joined to the parent first, then placed, so the position and scale set below are relative to
  // it. A pooled copy may still carry values from its last use.
  copy->transform().SetParent(&parent.transform(), false);
  copy->transform().SetLocalPosition({0, 0, 0});
  copy->transform().SetLocalScale({1, 1, 1});
  mChildren.emplace_back(copy);
  return copy;
}

void ListItems::Drop(engine::GameObject& item) {
  // Detached and hidden before Destroy, so a Reposition right after no longer counts it, whenever
  // the destruction takes effect.
  item.transform().SetParent(nullptr, true);
  item.SetActive(false);
  engine::Destroy(&item);
}

engine::GameObject* Grid::AddChildFromTemplatePool(const engine::GameObject& tmpl, const std::string& name) {
  return Adopt(ItemPool::Instance().Take(tmpl), gameObject(), name);
}

namespace {
void Release(engine::GameObject& item, bool intoPool) {
  ItemPool& pool = ItemPool::Instance();
  if (intoPool) return pool.Give(item);
  // An item the pool claims as a control is left as it is, still under its parent; the list has
  // merely forgotten it.
  if (!pool.IsControl(item)) ListItems::Drop(item);
}
}  // namespace

void Grid::ClearActivedChild(bool intoPool) {
  // The list is taken over before anything is released, so code that runs on release and changes
  // mChildren cannot disturb this loop.
  auto items = std::move(mChildren);
  mChildren.clear();
  for (auto& h : items)
    if (engine::GameObject* item = h.Get()) Release(*item, intoPool);
}

void Grid::RemoveChild(const std::string& name, bool intoPool) {
  for (auto it = mChildren.begin(); it != mChildren.end(); ++it) {
    engine::GameObject* item = it->Get();
    // Entries whose object is gone are passed over, and only the first match is removed.
    if (!item || item->name() != name) continue;
    mChildren.erase(it);
    Release(*item, intoPool);
    return;
  }
}

engine::GameObject* Table::AddChildFromTemplatePool(const engine::GameObject& tmpl, const std::string& name) {
  // Copies the template directly without asking ItemPool::Take.
  return Adopt(engine::Instantiate(tmpl), gameObject(), name);
}

void Table::ClearActivedChild() {
  auto items = std::move(mChildren);
  mChildren.clear();
  for (auto& h : items)
    if (engine::GameObject* item = h.Get()) Release(*item, false);
}

void Table::ClearChild() {
  auto items = std::move(mChildren);
  mChildren.clear();
  // Drops every living item, including those ClearActivedChild would leave to the pool as
  // controls.
  for (auto& h : items)
    if (engine::GameObject* item = h.Get()) Drop(*item);
}

bool Table::RemoveChild(int index) {
  if (index < 0 || index >= GetChildnum()) return false;
  // Copied out because erase destroys the entry. An index whose object is already gone is still
  // erased and returns true.
  engine::Handle<engine::GameObject> h = mChildren[static_cast<size_t>(index)];
  mChildren.erase(mChildren.begin() + index);
  if (engine::GameObject* item = h.Get()) Drop(*item);
  return true;
}

}  // namespace toolkit
