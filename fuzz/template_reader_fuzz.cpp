// Object template documents: JSON of objects and components by registered type name, with clip
// players whose clips carry curves. A template that reads is instantiated and its clips played a
// few frames, so that finding and writing the curves' fields runs on what the reader let through.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation.h"
#include "engine/engine.h"
#include "engine/object_template.h"

namespace {
struct Fields : engine::Cloneable<Fields> {
  void Describe(engine::Fields& f) {
    f.Name("Fields");
    f.Field("text", text);
    f.Field("number", number);
    f.Field("value", value);
    f.Field("flag", flag);
    f.Field("colour", colour);
    f.Field("offset", offset);
    f.Field("names", names);
    engine::ClipField(f, "clip", clip);
    int converted = number;  // a temporary: curves must never write it
    f.Field("converted", converted);
  }
  std::string text;
  int number = 0;
  float value = 0;
  bool flag = false;
  glm::vec4 colour{1.0f};
  glm::vec2 offset{0.0f};
  std::vector<std::string> names;
  std::shared_ptr<const engine::AnimationClip> clip;
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static engine::Engine* live = [] {
    engine::ComponentTypes::Instance().Register<Fields>();
    engine::ComponentTypes::Instance().Register<engine::Animation>();
    return new engine::Engine();
  }();
  std::string error;
  auto root = engine::ReadTemplate(std::string_view(reinterpret_cast<const char*>(data), size), error);
  if (!root) return 0;
  engine::GameObject* copy = engine::Instantiate(*root);
  if (copy == nullptr) return 0;
  for (engine::Animation* a : copy->GetComponentsInChildren<engine::Animation>(true)) {
    for (const auto& s : a->states()) a->CrossFadeQueued(s->name(), 0.1f);
    if (Fields* f = a->GetComponent<Fields>(); f && f->clip) a->AddClip(f->clip), a->CrossFade(f->clip->name(), 0.05f);
  }
  for (int i = 0; i < 4; ++i) live->StepFrame(0.1f);
  engine::DestroyImmediate(copy);
  return 0;
}
