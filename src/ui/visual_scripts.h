// Small components of window and effect templates that change how widgets look: texture UV
// scrolling and jumping, fixed colours, a cycling text, two clip starters and named label styles.
// A widget the template leaves unset is the one on the component's own object.
#pragma once

#include <string>
#include <vector>

#include "engine/animation.h"
#include "engine/object.h"
#include "engine/object_template.h"
#include "engine/template_values.h"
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

// Sets its widget's colour every frame. A template names the widget by its object's path
// (under the key each script gives) and its colour as [r, g, b, a].
template <class W>
class ChangeColor : public engine::Cloneable<ChangeColor<W>> {
 public:
  void Describe(engine::Fields& f) {
    f.Handle(widget);
    toolkit::ColorField(f, "color", color);
  }
  void Start() override {
    if (!widget) widget = engine::Handle<W>(widgetAt.template GetComponent<W>(*this));
    if (!widget) widget = engine::Handle<W>(this->template GetComponent<W>());
  }
  void Update() override {
    if (W* w = widget.Get()) w->color = color;
  }
  engine::Handle<W> widget;
  toolkit::Color color;

 protected:
  engine::ObjectRef widgetAt;
};
class ChangeLabColor : public engine::Cloneable<ChangeLabColor, ChangeColor<toolkit::Label>> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("ChangeLabColor");
    engine::RefField(f, "lab", widgetAt);
  }
};
class ChangeSprColor : public engine::Cloneable<ChangeSprColor, ChangeColor<toolkit::Sprite>> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("ChangeSprColor");
    engine::RefField(f, "spr", widgetAt);
  }
};
class ChangeSprtexColor : public engine::Cloneable<ChangeSprtexColor, ChangeColor<toolkit::Texture>> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("ChangeSprtexColor");
    engine::RefField(f, "spr", widgetAt);
  }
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

// Starts the clips of its "SpriteAnim" and "LabelAnim" children when created. A template may
// name the two clip players and the widgets by their objects' paths.
class FontMove : public engine::Cloneable<FontMove> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("FontMove").Field("mAlpha", mAlpha).Field("speed", speed).Field("startTime", startTime);
    engine::RefField(f, "mLab", paths_[0]);
    engine::RefField(f, "mSpr", paths_[1]);
    engine::RefField(f, "SpriteAnim", paths_[2]);
    engine::RefField(f, "LabelAnim", paths_[3]);
    f.Handles(mLab, mSpr, SpriteAnim, LabelAnim);
  }
  void Awake() override;
  engine::Handle<toolkit::Label> mLab;
  engine::Handle<toolkit::Sprite> mSpr;
  float mAlpha = 1;
  float speed = 0;
  float startTime = 0;
  engine::Handle<engine::Animation> SpriteAnim;
  engine::Handle<engine::Animation> LabelAnim;

 private:
  engine::ObjectRef paths_[4];
};

struct FontColor {
  std::string ColorName;
  engine::Handle<toolkit::Label> Label;
  std::string path;  // the template's path to the label's object, taken on first use
};

// Named label styles addressed by position. A template lists them as records
// {"ColorName": name, "Label": path of the model label's object}.
class FontColorManager : public engine::Cloneable<FontColorManager> {
 public:
  void Describe(engine::Fields& f) {
    f.Name("FontColorManager");
    if (engine::TemplateFields* t = f.reading()) ReadLabs(*t);
    for (FontColor& c : Labs) f.Handle(c.Label);
  }
  // The style label at a 1-based index, nullptr outside the list.
  const toolkit::Label* Style(int index);
  std::vector<FontColor> Labs;

 private:
  void ReadLabs(engine::TemplateFields& t);
};

// The label styles of the built-in "Font/FontColor", loaded once (nullptr when missing).
FontColorManager* GetFontColorManager();
// Copies the look of style `index` (1-based) onto the label; false when there is no such style.
bool ApplyLabelStyle(toolkit::Label& label, int index);

}  // namespace ui
