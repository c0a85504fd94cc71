/*
 * Describes to the script side which members of the scene objects, components, script components
 * and delegates it can reach, and under which names. The strings are what scripts write, so
 * renaming one breaks the scripts that use it, while the C++ member behind it can change freely.
 */
#include "ui/lua/lua_bindings.h"

#include "engine/object.h"
#include "script/class.h"
#include "ui/lua/lua_plus_behaviour.h"
#include "ui/lua/lua_plus_delegate.h"
#include "ui/lua/table_views.h"

namespace ui {

void RegisterScriptClasses() {
  // The local static runs the lambda on the first call only; later calls, from other threads too,
  // find it done and register nothing twice.
  static const bool done = [] {
    using engine::Component;
    using engine::GameObject;
    // activeSelf gets no setter here; scripts change it through SetActive.
    script::Class<GameObject>("GameObject")
        .property(
            "name", [](const GameObject& o) { return o.name(); },
            [](GameObject& o, std::string name) { o.SetName(std::move(name)); })
        .property("activeSelf", &GameObject::activeSelf)
        .method("SetActive", &GameObject::SetActive);
    script::Class<Component>("Component")
        .property("gameObject", [](const Component& c) { return &c.gameObject(); })
        .property("enabled", &Component::enabled, &Component::SetEnabled);
    script::Class<LuaPlusBehaviour>("LuaPlusBehaviour")
        .base<Component>()
        .field("luaClass", &LuaPlusBehaviour::luaClass)
        .field("luaFile", &LuaPlusBehaviour::luaFile)
        .method("OnAwake", &LuaPlusBehaviour::OnAwake)
        .method("LuaObject", [](const LuaPlusBehaviour& b) { return b.LuaObject(); })
        .method("GetFunction", &LuaPlusBehaviour::GetFunction);
    // What a script does with a handle it was given: its name and the two plain calls.
    script::Class<LuaPlusDelegate>("LuaPlusDelegate", false)
        .value()
        .property("functionName", [](const LuaPlusDelegate& d) { return d.functionName; })
        .method("Call", [](const LuaPlusDelegate& d) { d.Call(); })
        .method("Call", [](const LuaPlusDelegate& d, std::vector<script::Ref> args) { return d.Call(args); });
    RegisterTableViews();
    return true;
  }();
  (void)done;
}

}  // namespace ui
