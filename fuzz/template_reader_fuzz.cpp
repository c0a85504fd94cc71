// Object template documents: JSON of objects and components by registered type name.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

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
    f.Field("names", names);
  }
  std::string text;
  int number = 0;
  float value = 0;
  bool flag = false;
  glm::vec4 colour{1.0f};
  std::vector<std::string> names;
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = [] {
    engine::ComponentTypes::Instance().Register<Fields>();
    return true;
  }();
  (void)registered;
  std::string error;
  engine::ReadTemplate(std::string_view(reinterpret_cast<const char*>(data), size), error);
  return 0;
}
