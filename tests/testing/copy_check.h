// Checks that a component's described handles follow a copy of its tree: a row names the class
// and its handle members; the check points each member at a part below the template's root,
// copies the template, and expects the copy's members inside the copy and none in the original.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/camera.h"
#include "engine/object.h"

namespace testing {

// True when `target` (an object or a component) is `root` or below it.
inline bool Within(const engine::Tracked* target, const engine::GameObject& root) {
  const auto* o = dynamic_cast<const engine::GameObject*>(target);
  if (const auto* c = dynamic_cast<const engine::Component*>(target)) o = &c->gameObject();
  for (const engine::Transform* t = o ? &o->transform() : nullptr; t; t = t->parent())
    if (&t->gameObject() == &root) return true;
  return false;
}

struct CopyCase {
  std::string name;
  // Adds the component to `root` and points its members at `part` (a child of root).
  std::function<engine::Component*(engine::GameObject& root, engine::GameObject& part)> build;
  // What the members point at.
  std::function<std::vector<const engine::Tracked*>(const engine::Component&)> targets;
};

namespace copy_check {

// An object or component of type T on `part`: the part itself, its transform, or a component
// (a plain stand-in for the untyped Component).
template <class T>
T* On(engine::GameObject& part) {
  if constexpr (std::is_same_v<T, engine::GameObject>) {
    return &part;
  } else if constexpr (std::is_same_v<T, engine::Transform>) {
    return &part.transform();
  } else if constexpr (std::is_same_v<T, engine::Component>) {
    return part.AddComponent<engine::AudioListener>();
  } else {
    T* c = part.GetComponent<T>();
    return c ? c : part.AddComponent<T>();
  }
}

// Every overload is declared first so that lists of lists find each other.
template <class T, size_t N>
void Point(std::array<T, N>& all, engine::GameObject& part);
template <class T, size_t N>
void Read(const std::array<T, N>& all, std::vector<const engine::Tracked*>& out);

template <class T>
void Point(engine::Handle<T>& h, engine::GameObject& part) { h = engine::Handle<T>(On<T>(part)); }
template <class T>
void Point(T*& p, engine::GameObject& part) { p = On<std::remove_const_t<T>>(part); }
template <class T>
void Point(std::vector<T>& list, engine::GameObject& part) {
  list.resize(1);
  Point(list[0], part);
}
template <class T, size_t N>
void Point(std::array<T, N>& all, engine::GameObject& part) {
  for (T& e : all) Point(e, part);
}
template <class K, class T>
void Point(std::map<K, T>& map, engine::GameObject& part) { Point(map[K{}], part); }

template <class T>
void Read(const engine::Handle<T>& h, std::vector<const engine::Tracked*>& out) { out.push_back(h.Get()); }
template <class T>
void Read(T* p, std::vector<const engine::Tracked*>& out) {
  if constexpr (std::is_same_v<std::remove_const_t<T>, engine::Transform>) out.push_back(p ? &p->gameObject() : nullptr);
  else out.push_back(p);
}
template <class T, size_t N>
void Read(const std::array<T, N>& all, std::vector<const engine::Tracked*>& out) {
  for (const T& e : all) Read(e, out);
}
template <class T>
void Read(const std::vector<T>& list, std::vector<const engine::Tracked*>& out) {
  for (const T& e : list) Read(e, out);
}
template <class K, class T>
void Read(const std::map<K, T>& map, std::vector<const engine::Tracked*>& out) {
  for (const auto& [k, e] : map) Read(e, out);
}

}  // namespace copy_check

// A row for members of C (or of its bases): Members<C>("C", &C::a, &Base::b).
template <class C, class... M>
CopyCase Members(std::string name, M... members) {
  return {std::move(name),
          [=](engine::GameObject& root, engine::GameObject& part) -> engine::Component* {
            C* c = root.AddComponent<C>();
            (copy_check::Point(c->*members, part), ...);
            return c;
          },
          [=](const engine::Component& c) {
            std::vector<const engine::Tracked*> out;
            (copy_check::Read(static_cast<const C&>(c).*members, out), ...);
            return out;
          }};
}

// Copies the row's template into a sleeping holder (nothing wakes to look its parts up again).
inline void ExpectCopyPointsIntoItself(const CopyCase& row) {
  SCOPED_TRACE(row.name);
  auto tpl = engine::GameObject::CreateTemplate("Tree");
  engine::GameObject* part = tpl->CreateChild("Part")->CreateChild("Leaf");
  engine::Component* original = row.build(*tpl, *part);
  const auto before = row.targets(*original);
  ASSERT_FALSE(before.empty());
  for (const engine::Tracked* t : before) ASSERT_TRUE(Within(t, *tpl)) << "the row points into its tree";

  auto holder = engine::GameObject::CreateTemplate("Holder");
  engine::GameObject* copy = engine::Instantiate(*tpl, holder.get());
  ASSERT_NE(copy, nullptr);
  const auto all = tpl->GetComponents<engine::Component>();
  const auto copied = copy->GetComponents<engine::Component>();
  ASSERT_EQ(all.size(), copied.size());
  size_t at = 0;
  while (at < all.size() && all[at] != original) ++at;
  ASSERT_LT(at, copied.size());
  const auto after = row.targets(*copied[at]);
  ASSERT_EQ(after.size(), before.size());
  for (size_t k = 0; k < after.size(); ++k) {
    EXPECT_TRUE(Within(after[k], *copy)) << "member " << k << " points outside the copy";
    EXPECT_FALSE(Within(after[k], *tpl)) << "member " << k << " still points into the original";
  }
}

}  // namespace testing
