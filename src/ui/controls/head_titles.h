// Head titles: the badge over a character's head with its name and, when earned, a title (a
// styled text, a static badge sprite or an animated badge).
#pragma once

#include <string>

#include "engine/camera.h"
#include "engine/object.h"
#include "toolkit/widgets.h"
#include "ui/visual_scripts.h"

namespace ui {

class HeadTitle : public engine::Cloneable<HeadTitle> {
 public:
  HeadTitle();
  void Describe(engine::Fields& f) { f.Name("HeadTitle").Handles(name, titleName, titleSpr); }
  // Widgets the template left unset are found by their objects' names: "name", "titleName",
  // "titleSpr".
  void Awake() override;

  // Shows the title of that id, or hides the title when there is none.
  void loadTitle(int titleid);
  // Copies the look of `baseLab` onto `lab` and sizes it to its text.
  static void SetLab(toolkit::Label& lab, const toolkit::Label& baseLab);
  engine::Routine addAtlas(std::string atlas, std::string sprName);

  engine::Handle<toolkit::Label> name;
  engine::Handle<toolkit::Label> titleName;
  engine::Handle<toolkit::Sprite> titleSpr;

  // GameManager.TitleColor: the label styles of title texts; unset, a title keeps its own look.
  static inline engine::Handle<FontColorManager> TitleColor;

 private:
  // "loadTitle" with an int title id, from layers below the controls.
  void LoadTitleMessage(const engine::MessageArg& arg);
};

// Keeps the name tag (the object's first child) over the point 1 unit above the object, seen
// through the main camera and placed for the UI camera, facing straight ahead.
class namefollow : public engine::Cloneable<namefollow> {
 public:
  void Describe(engine::Fields& f) { f.Name("namefollow").Handles(posTransform, MainCam, GUICam); }
  void Start() override;
  void LateUpdate() override;

  engine::Handle<engine::GameObject> posTransform;
  glm::vec3 posTransVec{0, 0, 0};
  glm::vec3 posTransVec2{0, 0, 0};
  engine::Handle<engine::Camera> MainCam;
  engine::Handle<engine::Camera> GUICam;
};

}  // namespace ui
