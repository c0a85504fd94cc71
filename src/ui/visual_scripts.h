// Small components of window and effect templates that change how widgets look: texture UV
// scrolling and jumping, fixed colours, a cycling text, two clip starters and named label styles.
// A widget the template leaves unset is the one on the component's own object.
#pragma once

#include <string>
#include <vector>

#include "engine/object.h"
#include "toolkit/widgets.h"
#include "ui/gui_form.h"

namespace ui {

class UItextureUVoffset : public engine::Cloneable<UItextureUVoffset> {
 public:
  void Describe(engine::Fields& f) { f.Name("UItextureUVoffset").Handle(TEX).Field("offsetSpeed", offsetSpeed); }
  void Start() override;
  void Update() override;
  engine::Handle<toolkit::Texture> TEX;
  glm::vec2 offsetSpeed{0, 0};
  glm::vec2 uvset{0, 0};
  glm::vec2 wh{0, 0};
  glm::vec4 rect{0, 0, 1, 1};
};

class UItextureUVoffsetNolerp : public engine::Cloneable<UItextureUVoffsetNolerp> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("UItextureUVoffsetNolerp")
        .Handle(TEX)
        .Field("fraq", fraq)
        .Field("TransMax", TransMax)
        .Field("TransMin", TransMin)
        .Field("transU", transU)
        .Field("transV", transV);
  }
  void Start() override;
  void Update() override;
  void randuv();
  engine::Handle<toolkit::Texture> TEX;
  float fraq = 0.2f;
  float timeStart = 0;
  float TransMax = 1;
  float TransMin = 0;
  bool transU = false;
  bool transV = false;
  glm::vec4 rect{0, 0, 1, 1};
};

// Sets its widget's colour every frame.
template <class W>
class ChangeColor : public engine::Cloneable<ChangeColor<W>> {
 public:
  void Describe(engine::Fields& f) { f.Handle(widget); }
  void Start() override {
    if (!widget) widget = engine::Handle<W>(this->template GetComponent<W>());
  }
  void Update() override {
    if (W* w = widget.Get()) w->color = color;
  }
  engine::Handle<W> widget;
  toolkit::Color color;
};
class ChangeLabColor : public engine::Cloneable<ChangeLabColor, ChangeColor<toolkit::Label>> {
 public:
  void Describe(engine::Fields& f) { f.Name("ChangeLabColor"); }
};
class ChangeSprColor : public engine::Cloneable<ChangeSprColor, ChangeColor<toolkit::Sprite>> {
 public:
  void Describe(engine::Fields& f) { f.Name("ChangeSprColor"); }
};
class ChangeSprtexColor : public engine::Cloneable<ChangeSprtexColor, ChangeColor<toolkit::Texture>> {
 public:
  void Describe(engine::Fields& f) { f.Name("ChangeSprtexColor"); }
};

class label_ANI : public engine::Cloneable<label_ANI> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("label_ANI").Handle(ANILabel).Field("words", words).Field("delayTime", delayTime);
  }
  void Start() override;
  void FixedUpdate() override;
  std::vector<std::string> words;
  int delayTime = 0;
  engine::Handle<toolkit::Label> ANILabel;
  int i = 0;
  int N = 0;
};

class FontMove : public engine::Cloneable<FontMove> {
 public:
  void Describe(engine::Fields& f) { f.Name("FontMove").Handles(mLab, mSpr, SpriteAnim, LabelAnim); }
  void Awake() override;
  engine::Handle<toolkit::Label> mLab;
  engine::Handle<toolkit::Sprite> mSpr;
  float mAlpha = 1;
  float speed = 0;
  float startTime = 0;
  engine::Handle<FormAnimation> SpriteAnim;
  engine::Handle<FormAnimation> LabelAnim;
};

struct FontColor {
  std::string ColorName;
  engine::Handle<toolkit::Label> Label;
};

// Named label styles addressed by position.
class FontColorManager : public engine::Cloneable<FontColorManager> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("FontColorManager");
    for (FontColor& c : Labs) f.Handle(c.Label);
  }
  // The style label at a 1-based index, nullptr outside the list.
  const toolkit::Label* Style(int index) const;
  std::vector<FontColor> Labs;
};

// The label styles of the built-in "Font/FontColor", loaded once (nullptr when missing).
FontColorManager* GetFontColorManager();
// Copies the look of style `index` (1-based) onto the label; false when there is no such style.
bool ApplyLabelStyle(toolkit::Label& label, int index);

}  // namespace ui
