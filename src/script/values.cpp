/*
 * Describes Color, Rect and the glm vectors to the script layer as value classes with named float
 * fields and float constructors, all inside the initializer of a function-local static, which C++
 * runs once even when several threads make the first call.
 */
#include "script/values.h"

#include "script/class.h"

namespace script {

void RegisterValueTypes() {
  static const bool done = [] {
    // Four floats set every member; three leave a at its member default, so Color(1, 0, 0) has a =
    // 0.
    Class<Color>("Color")
        .value()
        .field("r", &Color::r)
        .field("g", &Color::g)
        .field("b", &Color::b)
        .field("a", &Color::a)
        .constructor<float, float, float, float>()
        .constructor<float, float, float>();
    Class<glm::vec2>("Vector2")
        .value()
        .field("x", &glm::vec2::x)
        .field("y", &glm::vec2::y)
        .constructor<float, float>();
    Class<glm::vec3>("Vector3")
        .value()
        .field("x", &glm::vec3::x)
        .field("y", &glm::vec3::y)
        .field("z", &glm::vec3::z)
        .constructor<float, float, float>();
    Class<glm::vec4>("Vector4")
        .value()
        .field("x", &glm::vec4::x)
        .field("y", &glm::vec4::y)
        .field("z", &glm::vec4::z)
        .field("w", &glm::vec4::w)
        .constructor<float, float, float, float>();
    Class<Rect>("Rect")
        .value()
        .field("x", &Rect::x)
        .field("y", &Rect::y)
        .field("width", &Rect::width)
        .field("height", &Rect::height)
        .constructor<float, float, float, float>();
    return true;
  }();
  (void)done;
}

}  // namespace script
