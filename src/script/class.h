// Declarative class descriptions: one builder chain per class, e.g.
//   script::Class<HeroInfo>("HeroInfo").field("id", &HeroInfo::id).method("Get", &HeroInfo::Get);
// A name given twice to `method` adds an overload, chosen at call time by argument count and then
// by argument types (first match in declaration order). A callable whose first parameter (after
// the object) is lua_State* gets the calling state there.
#pragma once

#include <algorithm>
#include <lua.hpp>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "script/convert.h"
#include "script/object.h"

namespace script {
namespace detail {

template <class V>
struct HoldsNil {
  static bool Check(const V&) { return false; }
};
template <class E>
struct HoldsNil<std::shared_ptr<E>> {
  static bool Check(const std::shared_ptr<E>& p) { return !p; }
};
template <class E>
struct HoldsNil<std::vector<E>> {
  static bool Check(const std::vector<E>& v) {
    return std::any_of(v.begin(), v.end(), [](const E& e) { return HoldsNil<E>::Check(e); });
  }
};

// A script write into a field or property. Records held by reference are read by native code
// without a check, so nil in their place (or in a list of them) is refused: the write fails in the
// calling script and the field keeps its record.
template <class V>
V ReadStored(lua_State* L, int idx) {
  V v = Convert<V>::Get(L, idx);
  if (HoldsNil<V>::Check(v)) throw TypeError("a record cannot be set to nil");
  return v;
}

// Aggregates are built with braces: not every compiler accepts parentheses for them yet.
template <class T, class... A>
T MakeValue(A&&... args) {
  if constexpr (std::is_constructible_v<T, A&&...>) {
    return T(std::forward<A>(args)...);
  } else {
    return T{std::forward<A>(args)...};
  }
}
template <class T, class... A>
std::shared_ptr<T> MakeShared(A&&... args) {
  if constexpr (std::is_constructible_v<T, A&&...>) {
    return std::make_shared<T>(std::forward<A>(args)...);
  } else {
    return std::make_shared<T>(T{std::forward<A>(args)...});
  }
}

// The shared record whose members ToTable is reading, for members that alias into it.
struct TableOwner {
  const ClassInfo* cls = nullptr;
  void* raw = nullptr;
  std::shared_ptr<void> owner;
};
inline thread_local const TableOwner* currentTableOwner = nullptr;

// Sets the record ToTable reads for as long as it lives.
class TableOwnerScope {
 public:
  explicit TableOwnerScope(const TableOwner& owner) : saved_(currentTableOwner) { currentTableOwner = &owner; }
  ~TableOwnerScope() { currentTableOwner = saved_; }
  TableOwnerScope(const TableOwnerScope&) = delete;
  TableOwnerScope& operator=(const TableOwnerScope&) = delete;

 private:
  const TableOwner* saved_;
};

// Shared ownership of `self` (an object of class cls) while one of its members is read: the box
// the script indexes (stack slot 1) or the record ToTable reads; null when neither shares it.
inline std::shared_ptr<void> OwnerOf(lua_State* L, const ClassInfo* cls, void* self) {
  if (Box* b = ToBox(L, 1); b && b->As(cls) == self) {
    if (std::shared_ptr<void> owner = b->Shared()) return owner;
  }
  if (const TableOwner* t = currentTableOwner; t && Cast(t->cls, cls, t->raw) == self) return t->owner;
  return nullptr;
}

// A new collection C (a live list or map kind) from the table or object at idx.
template <class C>
std::shared_ptr<C> NewCollection(lua_State* L, int idx) {
  if constexpr (LiveList<C>) {
    if (lua_type(L, idx) != LUA_TTABLE && !IsListObject(L, idx)) ThrowBadArg(L, idx, "table or list");
    return ReadNewList<C>(L, idx);
  } else {
    return std::make_shared<C>(Convert<C>::Get(L, idx));
  }
}

template <class V>
struct Collection {
  using type = V;
};
template <class V>
struct Collection<std::shared_ptr<V>> {
  using type = V;
};

template <class F>
struct Signature : Signature<decltype(&F::operator())> {};  // lambdas and functors
template <class R, class... A>
struct Signature<R (*)(A...)> {
  using Ret = R;
  using Args = std::tuple<A...>;
};
template <class R, class C, class... A>
struct Signature<R (C::*)(A...)> {
  using Ret = R;
  using Args = std::tuple<A...>;
  using Class = C;
};
template <class R, class C, class... A>
struct Signature<R (C::*)(A...) const> : Signature<R (C::*)(A...)> {};
template <class R, class C, class... A>
struct Signature<R (C::*)(A...) noexcept> : Signature<R (C::*)(A...)> {};
template <class R, class C, class... A>
struct Signature<R (C::*)(A...) const noexcept> : Signature<R (C::*)(A...)> {};
template <class R, class... A>
struct Signature<R (*)(A...) noexcept> : Signature<R (*)(A...)> {};

template <class... A, size_t... I>
bool MatchArgs([[maybe_unused]] lua_State* L, [[maybe_unused]] int first,
               std::index_sequence<I...>) {
  return (Convert<Bare<A>>::Is(L, first + static_cast<int>(I)) && ...);
}

// Reads the arguments (left to right), calls, pushes the result.
template <class R, class... A, size_t... I, class Fn>
int InvokeArgs(lua_State* L, [[maybe_unused]] int first, Fn& fn, std::index_sequence<I...>) {
  std::tuple<Bare<A>...> args{Convert<Bare<A>>::Get(L, first + static_cast<int>(I))...};
  if constexpr (std::is_void_v<R>) {
    std::apply(fn, std::move(args));
    return 0;
  } else {
    script::Push(L, std::apply(fn, std::move(args)));
    return 1;
  }
}

// Builds the overload of a callable fn(self, args...). With `WithState` its first parameter after
// the object is the calling lua_State*, which takes no script argument (for results that are
// tables of the calling state).
template <bool WithState, class... A>
struct UnpackArgs {
  template <class R, class Fn>
  static Overload Make(Fn fn) {
    Overload o;
    o.arity = static_cast<int>(sizeof...(A));
    o.match = [](lua_State* L, int first) {
      return MatchArgs<A...>(L, first, std::index_sequence_for<A...>{});
    };
    o.invoke = [fn](lua_State* L, void* self, int first) mutable {
      auto bound = [&](auto&&... args) -> decltype(auto) {
        if constexpr (WithState)
          return fn(self, L, std::forward<decltype(args)>(args)...);
        else
          return fn(self, std::forward<decltype(args)>(args)...);
      };
      return InvokeArgs<R, A...>(L, first, bound, std::index_sequence_for<A...>{});
    };
    return o;
  }
};

template <class Tuple>
struct Unpack;
template <class... A>
struct Unpack<std::tuple<A...>> : UnpackArgs<false, A...> {};
template <class... A>
struct Unpack<std::tuple<lua_State*, A...>> : UnpackArgs<true, A...> {};

template <class Tuple>
struct DropFirst;
// Never used for a call (a free callable must take the object first), but std::conditional_t
// names it for member functions without parameters too.
template <>
struct DropFirst<std::tuple<>> {
  using type = std::tuple<>;
};
template <class F, class... A>
struct DropFirst<std::tuple<F, A...>> {
  using type = std::tuple<A...>;
};

}  // namespace detail

template <class T>
class Class {
 public:
  // Names the class; `expose` makes its statics and constructors a global table of that name.
  explicit Class(std::string name, bool expose = true) : info_(InfoOf<T>()) {
    info_.name = std::move(name);
    auto& named = NamedClasses();
    if (expose && std::find(named.begin(), named.end(), &info_) == named.end()) {
      named.push_back(&info_);
    }
  }

  template <class B>
  Class& base() {
    static_assert(std::is_base_of_v<B, T>);
    info_.bases.emplace_back(&InfoOf<B>(),
                             [](void* p) -> void* { return static_cast<B*>(static_cast<T*>(p)); });
    return *this;
  }

  // Instance field, or static field given a pointer to a variable.
  template <class V>
  Class& field(std::string name, V T::*member) {
    Member& m = info_.Add(std::move(name), Member::Kind::Field, false);
    m.get = [member](lua_State* L, void* self) { script::Push(L, static_cast<T*>(self)->*member); };
    if constexpr (!std::is_const_v<V>) {
      m.set = [member](lua_State* L, void* self, int idx) {
        static_cast<T*>(self)->*member = detail::ReadStored<Bare<V>>(L, idx);
      };
    }
    return *this;
  }
  template <class V>
  Class& field(std::string name, V* variable) {
    Member& m = info_.Add(std::move(name), Member::Kind::Field, true);
    m.get = [variable](lua_State* L, void*) { script::Push(L, *variable); };
    if constexpr (!std::is_const_v<V>) {
      m.set = [variable](lua_State* L, void*, int idx) {
        *variable = detail::ReadStored<Bare<V>>(L, idx);
      };
    }
    return *this;
  }

  // A list member as the live list object: std::vector<E>, RepeatedField<T> or RepeatedPtrField<T>,
  // held by value or by std::shared_ptr. A held list is handed over itself; a list held by value
  // is handed over as an alias that keeps the record alive. A script's assignment (a table or a
  // list object) replaces the contents of a list held by value and installs a new list in a
  // shared_ptr member, so earlier holders keep the old one. Given a pointer to a variable, static.
  template <class V>
  Class& list_field(std::string name, V T::*member) {
    static_assert(detail::LiveList<typename detail::Collection<V>::type>, "list_field takes a list member");
    Live<V>(info_.Add(std::move(name), Member::Kind::Field, false),
            [member](void* self) -> V& { return static_cast<T*>(self)->*member; }, false);
    return *this;
  }
  template <class V>
  Class& list_field(std::string name, V* variable) {
    static_assert(detail::LiveList<typename detail::Collection<V>::type>, "list_field takes a list variable");
    Live<V>(info_.Add(std::move(name), Member::Kind::Field, true), [variable](void*) -> V& { return *variable; },
            true);
    return *this;
  }
  // A map member (std::map or tsl::ordered_map, by value or shared_ptr) as the live Dictionary
  // object, handed over and assigned as list_field does lists.
  template <class V>
  Class& map_field(std::string name, V T::*member) {
    static_assert(detail::LiveMap<typename detail::Collection<V>::type>, "map_field takes a map member");
    Live<V>(info_.Add(std::move(name), Member::Kind::Field, false),
            [member](void* self) -> V& { return static_cast<T*>(self)->*member; }, false);
    return *this;
  }
  template <class V>
  Class& map_field(std::string name, V* variable) {
    static_assert(detail::LiveMap<typename detail::Collection<V>::type>, "map_field takes a map variable");
    Live<V>(info_.Add(std::move(name), Member::Kind::Field, true), [variable](void*) -> V& { return *variable; },
            true);
    return *this;
  }

  // Read-only property: a const member function or a callable taking (const T&).
  template <class G>
  Class& property(std::string name, G getter) {
    Member& m = info_.Add(std::move(name), Member::Kind::Property, false);
    m.get = [getter](lua_State* L, void* self) { script::Push(L, Apply(getter, self)); };
    return *this;
  }
  // Read-write property: the setter is a member function taking V or a callable (T&, V).
  template <class G, class S>
  Class& property(std::string name, G getter, S setter) {
    property(std::move(name), getter);
    using V = Bare<std::tuple_element_t<0, typename ArgsOf<S>::type>>;
    info_.members.back().set = [setter](lua_State* L, void* self, int idx) {
      Apply(setter, self, detail::ReadStored<V>(L, idx));
    };
    return *this;
  }
  // Read-only property whose getter pushes the value itself: push(lua_State*, const T&).
  template <class F>
  Class& pushed_property(std::string name, F push) {
    Member& m = info_.Add(std::move(name), Member::Kind::Property, false);
    m.get = [push](lua_State* L, void* self) { push(L, *static_cast<const T*>(self)); };
    return *this;
  }
  // Static property through a getter taking no arguments.
  template <class G>
  Class& static_property(std::string name, G getter) {
    Member& m = info_.Add(std::move(name), Member::Kind::Property, true);
    m.get = [getter](lua_State* L, void*) { script::Push(L, getter()); };
    return *this;
  }

  // A member function, or a callable whose first parameter is the object (T& or T*).
  template <class F>
  Class& method(std::string name, F fn) {
    using Sig = detail::Signature<F>;
    using R = typename Sig::Ret;
    Overload o = detail::Unpack<typename ArgsOf<F>::type>::template Make<R>(
        [fn](void* self, auto&&... args) -> decltype(auto) {
          return Apply(fn, self, std::forward<decltype(args)>(args)...);
        });
    MethodMember(std::move(name), false).overloads.push_back(std::move(o));
    return *this;
  }
  template <class F>
  Class& static_method(std::string name, F fn) {
    using Sig = detail::Signature<F>;
    using R = typename Sig::Ret;
    Overload o = detail::Unpack<typename Sig::Args>::template Make<R>(
        [fn](void*, auto&&... args) -> decltype(auto) {
          return fn(std::forward<decltype(args)>(args)...);
        });
    MethodMember(std::move(name), true).overloads.push_back(std::move(o));
    return *this;
  }

  // `Name(args...)` from scripts: a copy for value classes, a shared record otherwise.
  template <class... A>
  Class& constructor() {
    Overload o;
    o.arity = static_cast<int>(sizeof...(A));
    o.match = [](lua_State* L, int first) {
      return detail::MatchArgs<A...>(L, first, std::index_sequence_for<A...>{});
    };
    o.invoke = [](lua_State* L, void*, int first) {
      auto make = [L](auto&&... args) {
        if (InfoOf<T>().isValue) {
          script::Push(L, detail::MakeValue<T>(std::forward<decltype(args)>(args)...));
        } else {
          script::Push(L, detail::MakeShared<T>(std::forward<decltype(args)>(args)...));
        }
      };
      detail::InvokeArgs<void, A...>(L, first, make, std::index_sequence_for<A...>{});
      return 1;
    };
    info_.constructors.push_back(std::move(o));
    return *this;
  }

  Class& value() {
    info_.isValue = true;
    return *this;
  }

 private:
  template <class F>
  struct ArgsOf {
    // Parameters as scripts pass them: without the object for callables that take it first.
    using Sig = detail::Signature<F>;
    using type = std::conditional_t<std::is_member_function_pointer_v<F>, typename Sig::Args,
                                    typename detail::DropFirst<typename Sig::Args>::type>;
  };

  template <class F, class... A>
  static decltype(auto) Apply(F& fn, void* self, A&&... args) {
    T* obj = static_cast<T*>(self);
    if constexpr (std::is_member_function_pointer_v<F>) {
      return (obj->*fn)(std::forward<A>(args)...);
    } else {
      using First = std::tuple_element_t<0, typename detail::Signature<F>::Args>;
      if constexpr (std::is_pointer_v<First>)
        return fn(obj, std::forward<A>(args)...);
      else
        return fn(*obj, std::forward<A>(args)...);
    }
  }

  template <class V, class At>
  static void Live(Member& m, At at, bool isStatic) {
    static_assert(!std::is_const_v<V>, "a live collection member is writable");
    using C = typename detail::Collection<V>::type;
    if constexpr (detail::IsSharedPtr<V>::value) {
      m.get = [at](lua_State* L, void* self) { script::Push(L, at(self)); };
      m.set = [at](lua_State* L, void* self, int idx) { at(self) = detail::NewCollection<C>(L, idx); };
    } else {
      m.get = [at, isStatic](lua_State* L, void* self) {
        V& c = at(self);
        std::shared_ptr<void> owner;
        if (isStatic) {
          owner = std::shared_ptr<V>(&c, [](V*) {});
        } else {
          static_assert(!std::is_base_of_v<engine::Tracked, T>,
                        "a scene object is held weakly: its members cannot be live collections");
          owner = detail::OwnerOf(L, &InfoOf<T>(), self);
        }
        // Without shared ownership of the record (a value copy) an alias could outlive it: the
        // script gets a collection of its own.
        script::Push(L, owner ? std::shared_ptr<V>(owner, &c) : std::make_shared<V>(c));
      };
      m.set = [at](lua_State* L, void* self, int idx) { at(self) = std::move(*detail::NewCollection<C>(L, idx)); };
    }
  }

  Member& MethodMember(std::string name, bool isStatic) {
    for (Member& m : info_.members) {
      if (m.name == name && m.kind == Member::Kind::Method) return m;
    }
    return info_.Add(std::move(name), Member::Kind::Method, isStatic);
  }

  ClassInfo& info_;
};

namespace detail {
int CallFunction(lua_State* L);  // upvalue 1: a box holding the Overload
}  // namespace detail

// Pushes a native callable as a Lua function; its arguments are counted and converted like a
// method's, and a mismatch is a script error in the calling script.
template <class F>
void PushFunction(lua_State* L, F fn) {
  using Sig = detail::Signature<F>;
  PushBox<ValueBox<Overload>>(L, &InfoOf<Overload>(),
                              detail::Unpack<typename Sig::Args>::template Make<typename Sig::Ret>(
                                  [fn](void*, auto&&... args) -> decltype(auto) {
                                    return fn(std::forward<decltype(args)>(args)...);
                                  }));
  lua_pushcclosure(L, detail::CallFunction, 1);
}

template <class F>
void SetGlobalFunction(lua_State* L, const char* name, F fn) {
  PushFunction(L, std::move(fn));
  lua_setglobal(L, name);
}

// Enumerations as constant tables of the same name.
class Enum {
 public:
  explicit Enum(std::string name) : info_(Enums().emplace_back()) { info_.name = std::move(name); }
  Enum& value(std::string name, int64_t v) {
    info_.values.emplace_back(std::move(name), v);
    return *this;
  }

 private:
  EnumInfo& info_;
};

}  // namespace script
