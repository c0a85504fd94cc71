// Live collections in scripts: a shared native list or map handed over by reference, so that the
// script and native code see one collection. Included by convert.h.
//
// "List" (std::vector<E>, RepeatedField<T>, RepeatedPtrField<T> of strings or messages):
//   Count, #list, list[i] (0-based; nil outside), list[i] = v (0 <= i < Count, else an error),
//   Add(v), Insert(i, v) (0 <= i <= Count), RemoveAt(i), Remove(v) (the first equal element; true
//   when one was removed), Contains(v), Clear().
//   Elements of a message list read as read-only message objects that share the list's ownership;
//   a write takes a message object of the element type and copies it into the list. An element a
//   script removes stays alive while a script still holds an element of that list.
// "Dictionary" (std::map, tsl::ordered_map):
//   d[k] (nil when missing; a member name wins over a string key), d[k] = v (insert or assign;
//   nil removes the key), Count, ContainsKey(k), Remove(k) (true when it was there), Add(k, v)
//   (an error when k is there), Clear(), and pairs(d) in the map's own order (key order for
//   std::map, insertion order for tsl::ordered_map).
// Records held by reference are read by native code without a check: nil never enters a list or
// map of them.
#pragma once

#include <google/protobuf/repeated_field.h>
#include <google/protobuf/repeated_ptr_field.h>

#include <algorithm>
#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "script/convert.h"

namespace script {
namespace detail {

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class E>
concept Readable = requires(lua_State* L) { Convert<E>::Get(L, 1); };

// A value stored into a list or map from a script.
template <class E>
E ReadElement(lua_State* L, int idx) {
  E v = Convert<E>::Get(L, idx);
  if constexpr (IsSharedPtr<E>::value) {
    if (!v) throw TypeError("a record cannot be set to nil");
  }
  return v;
}

[[noreturn]] void ThrowOutside(int64_t i, int64_t count);

// Keeps the message elements that scripts remove from a list alive while any script reference to
// an element of that list lives (element references share the keeper, and the keeper the list).
struct ElementKeeper {
  std::shared_ptr<void> list;
  std::vector<std::shared_ptr<void>> retired;
};
// The live keeper of the list at `list`, or null.
std::shared_ptr<ElementKeeper> FindKeeper(const void* list);
// The keeper of the list at `list`, made (holding `owner`) when none lives.
std::shared_ptr<ElementKeeper> KeeperFor(const void* list, const std::shared_ptr<void>& owner);

// Element access per list kind. Push takes the list's owner (null: elements are pushed as copies).
template <class List>
struct ListTraits;

template <class E, class A>
struct ListTraits<std::vector<E, A>> {
  using List = std::vector<E, A>;
  using Value = E;
  static constexpr bool kWritable = Readable<E>;
  static int64_t Size(const List& l) { return static_cast<int64_t>(l.size()); }
  static void Push(lua_State* L, const std::shared_ptr<void>&, const List& l, int64_t i) {
    const E& e = l[static_cast<size_t>(i)];  // a reference to E: std::vector<bool> reads as bool
    script::Push(L, e);
  }
  static Value Read(lua_State* L, int idx) { return ReadElement<E>(L, idx); }
  static void Set(List& l, int64_t i, Value v) { l[static_cast<size_t>(i)] = std::move(v); }
  static void Insert(List& l, int64_t i, Value v) { l.insert(l.begin() + i, std::move(v)); }
  static void RemoveAt(List& l, int64_t i) { l.erase(l.begin() + i); }
  static void Clear(List& l) { l.clear(); }
  static bool Equal(const List& l, int64_t i, const Value& v) {
    if constexpr (std::equality_comparable<E>)
      return l[static_cast<size_t>(i)] == v;
    else
      return false;
  }
};

template <class T>
struct ListTraits<google::protobuf::RepeatedField<T>> {
  using List = google::protobuf::RepeatedField<T>;
  using Value = T;
  static constexpr bool kWritable = true;
  static int64_t Size(const List& l) { return l.size(); }
  static void Push(lua_State* L, const std::shared_ptr<void>&, const List& l, int64_t i) {
    script::Push(L, l.Get(static_cast<int>(i)));
  }
  static Value Read(lua_State* L, int idx) { return Convert<T>::Get(L, idx); }
  static void Set(List& l, int64_t i, Value v) { l.Set(static_cast<int>(i), v); }
  static void Insert(List& l, int64_t i, Value v) {
    l.Add(v);
    std::rotate(l.begin() + i, l.end() - 1, l.end());
  }
  static void RemoveAt(List& l, int64_t i) { l.erase(l.cbegin() + i); }
  static void Clear(List& l) { l.Clear(); }
  static bool Equal(const List& l, int64_t i, const Value& v) { return l.Get(static_cast<int>(i)) == v; }
};

// Moves the element just added at the end of a pointer list to `i` (pointers swap, elements stay).
template <class List>
void MoveLastTo(List& l, int64_t i) {
  for (int j = l.size() - 1; j > i; --j) l.SwapElements(j, j - 1);
}

template <>
struct ListTraits<google::protobuf::RepeatedPtrField<std::string>> {
  using List = google::protobuf::RepeatedPtrField<std::string>;
  using Value = std::string;
  static constexpr bool kWritable = true;
  static int64_t Size(const List& l) { return l.size(); }
  static void Push(lua_State* L, const std::shared_ptr<void>&, const List& l, int64_t i) {
    script::Push(L, l.Get(static_cast<int>(i)));
  }
  static Value Read(lua_State* L, int idx) { return Convert<std::string>::Get(L, idx); }
  static void Set(List& l, int64_t i, Value v) { *l.Mutable(static_cast<int>(i)) = std::move(v); }
  static void Insert(List& l, int64_t i, Value v) {
    l.Add(std::move(v));
    MoveLastTo(l, i);
  }
  static void RemoveAt(List& l, int64_t i) { l.DeleteSubrange(static_cast<int>(i), 1); }
  static void Clear(List& l) { l.Clear(); }
  static bool Equal(const List& l, int64_t i, const Value& v) { return l.Get(static_cast<int>(i)) == v; }
};

template <class M>
struct ListTraits<google::protobuf::RepeatedPtrField<M>> {
  static_assert(std::is_base_of_v<google::protobuf::Message, M>, "a pointer list of strings or messages");
  using List = google::protobuf::RepeatedPtrField<M>;
  using Value = std::shared_ptr<const M>;
  static constexpr bool kWritable = true;
  static int64_t Size(const List& l) { return l.size(); }
  static void Push(lua_State* L, const std::shared_ptr<void>& owner, const List& l, int64_t i) {
    const M& e = l.Get(static_cast<int>(i));
    if (owner)
      PushMessage(L, std::shared_ptr<const M>(KeeperFor(&l, owner), &e));
    else
      PushMessage(L, std::make_shared<const M>(e));
  }
  static Value Read(lua_State* L, int idx) {
    auto m = std::dynamic_pointer_cast<const M>(GetMessage(L, idx));
    if (!m) ThrowBadArg(L, idx, M::descriptor()->name() + " message");
    return m;
  }
  static void Set(List& l, int64_t i, const Value& v) {
    M* e = l.Mutable(static_cast<int>(i));
    if (e != v.get()) e->CopyFrom(*v);
  }
  static void Insert(List& l, int64_t i, const Value& v) {
    l.Add()->CopyFrom(*v);
    MoveLastTo(l, i);
  }
  static void RemoveAt(List& l, int64_t i) { Retire(l, static_cast<int>(i), 1); }
  static void Clear(List& l) { Retire(l, 0, l.size()); }
  static bool Equal(const List& l, int64_t i, const Value& v) {
    const M& e = l.Get(static_cast<int>(i));
    return &e == v.get() || e.SerializeAsString() == v->SerializeAsString();
  }

 private:
  static void Retire(List& l, int start, int n) {
    std::shared_ptr<ElementKeeper> keeper = FindKeeper(&l);
    if (!keeper) {
      l.DeleteSubrange(start, n);
      return;
    }
    std::vector<M*> out(static_cast<size_t>(n));
    l.ExtractSubrange(start, n, out.data());
    for (M* e : out) keeper->retired.push_back(std::shared_ptr<M>(e));
  }
};

template <class T>
concept LiveList = requires { typename ListTraits<T>::Value; };

template <class List>
List& ListAt(void* self) {
  return *static_cast<List*>(self);
}

// Overload of a list or map method whose arguments the body reads itself.
inline Overload RawOverload(int arity, std::function<int(lua_State* L, void* self, int first)> body) {
  Overload o;
  o.arity = arity;
  o.match = [](lua_State*, int) { return true; };
  o.invoke = std::move(body);
  return o;
}

inline void AddMethod(ClassInfo& c, const char* name, int arity,
                      std::function<int(lua_State* L, void* self, int first)> body) {
  c.Add(name, Member::Kind::Method, false).overloads.push_back(RawOverload(arity, std::move(body)));
}

// The class of list objects over List; the first call names it.
template <class List>
const ClassInfo* ListObjectClass(const char* name = "List") {
  using Tr = ListTraits<List>;
  static const ClassInfo* info = [name] {
    ClassInfo& c = InfoOf<List>();
    c.name = name;
    Member& count = c.Add("Count", Member::Kind::Property, false);
    count.get = [](lua_State* L, void* self) {
      lua_pushinteger(L, static_cast<lua_Integer>(Tr::Size(ListAt<List>(self))));
    };
    c.length = [](void* self) { return Tr::Size(ListAt<List>(self)); };
    c.dynamicGet = [](lua_State* L, const Box& box, void* self, int key) {
      if (!lua_isinteger(L, key)) return false;
      const List& list = ListAt<List>(self);
      const lua_Integer i = lua_tointeger(L, key);
      if (i < 0 || i >= Tr::Size(list)) return false;
      Tr::Push(L, box.Shared(), list, i);
      return true;
    };
    if constexpr (Tr::kWritable) {
      auto index = [](lua_State* L, int idx, int64_t count, bool end) {
        const int64_t i = Convert<int64_t>::Get(L, idx);
        if (i < 0 || i > count || (i == count && !end)) ThrowOutside(i, count);
        return i;
      };
      // The first element equal to the value at idx, or -1.
      auto find = [](lua_State* L, const List& list, int idx) -> int64_t {
        const typename Tr::Value v = Tr::Read(L, idx);
        for (int64_t i = 0; i < Tr::Size(list); ++i)
          if (Tr::Equal(list, i, v)) return i;
        return -1;
      };
      c.dynamicSet = [index](lua_State* L, void* self, int key, int value) {
        if (!lua_isinteger(L, key)) return false;
        List& list = ListAt<List>(self);
        const int64_t i = index(L, key, Tr::Size(list), false);
        Tr::Set(list, i, Tr::Read(L, value));
        return true;
      };
      AddMethod(c, "Add", 1, [](lua_State* L, void* self, int first) {
        List& list = ListAt<List>(self);
        Tr::Insert(list, Tr::Size(list), Tr::Read(L, first));
        return 0;
      });
      AddMethod(c, "Insert", 2, [index](lua_State* L, void* self, int first) {
        List& list = ListAt<List>(self);
        const int64_t i = index(L, first, Tr::Size(list), true);
        Tr::Insert(list, i, Tr::Read(L, first + 1));
        return 0;
      });
      AddMethod(c, "RemoveAt", 1, [index](lua_State* L, void* self, int first) {
        List& list = ListAt<List>(self);
        Tr::RemoveAt(list, index(L, first, Tr::Size(list), false));
        return 0;
      });
      AddMethod(c, "Remove", 1, [find](lua_State* L, void* self, int first) {
        List& list = ListAt<List>(self);
        const int64_t i = find(L, list, first);
        if (i >= 0) Tr::RemoveAt(list, i);
        lua_pushboolean(L, i >= 0);
        return 1;
      });
      AddMethod(c, "Contains", 1, [find](lua_State* L, void* self, int first) {
        lua_pushboolean(L, find(L, ListAt<List>(self), first) >= 0);
        return 1;
      });
      AddMethod(c, "Clear", 0, [](lua_State*, void* self, int) {
        Tr::Clear(ListAt<List>(self));
        return 0;
      });
    }
    return &c;
  }();
  return info;
}

// A new list with the elements of the table or list object at idx.
template <class List>
std::shared_ptr<List> ReadNewList(lua_State* L, int idx) {
  auto list = std::make_shared<List>();
  ForEachListElement(L, idx, [&] { ListTraits<List>::Insert(*list, ListTraits<List>::Size(*list), ListTraits<List>::Read(L, -1)); });
  return list;
}

// Shared lists cross as the list object itself: the script holds the native list, so a native
// reorder or refill shows through every script reference to it, and a script's write reaches it.
// Read back, a list object of the same kind gives that list; a table or another list object gives
// a new list with its elements.
template <class List>
struct ListObjectConvert {
  static void Push(lua_State* L, const std::shared_ptr<List>& p) {
    if (!p) {
      lua_pushnil(L);
      return;
    }
    const ClassInfo* cls = ListObjectClass<List>();
    PushBox<SharedBox<List>>(L, cls, cls, p);
  }
  static bool Is(lua_State* L, int idx) {
    return lua_isnil(L, idx) || lua_type(L, idx) == LUA_TTABLE || IsListObject(L, idx);
  }
  static std::shared_ptr<List> Get(lua_State* L, int idx) {
    if (lua_isnil(L, idx)) return nullptr;
    Box* b = ToBox(L, idx);
    if (void* p = b ? b->As(&InfoOf<List>()) : nullptr) {
      if (std::shared_ptr<void> owner = b->Shared()) return std::shared_ptr<List>(owner, static_cast<List*>(p));
    }
    if (!Is(L, idx)) ThrowBadArg(L, idx, "list");
    return ReadNewList<List>(L, idx);
  }
};

// Map access per map kind: both keep their own order; Next gives the entry after a key.
template <class Map>
struct MapTraits {
  using K = typename Map::key_type;
  using V = typename Map::mapped_type;
  static auto After(const Map& m, const K& key) {
    if constexpr (requires { m.upper_bound(key); }) {
      return m.upper_bound(key);
    } else {
      auto it = m.find(key);
      return it == m.end() ? it : std::next(it);
    }
  }
};

template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class... R>
struct IsMap<std::map<K, V, R...>> : std::true_type {};
template <class K, class V, class... R>
struct IsMap<tsl::ordered_map<K, V, R...>> : std::true_type {};
template <class T>
concept LiveMap = IsMap<T>::value;

// The key at idx as K, or nothing when it is not of the map's key type.
template <class K>
std::optional<K> KeyAt(lua_State* L, int idx) {
  if (!Convert<K>::Is(L, idx)) return std::nullopt;
  return Convert<K>::Get(L, idx);
}

template <class Map>
const ClassInfo* DictClass();

template <class Map>
int DictNext(lua_State* L) {
  return Guard(L, [&] {
    using Tr = MapTraits<Map>;
    Box* b = ToBox(L, 1);
    void* self = b ? b->As(DictClass<Map>()) : nullptr;
    if (!self) throw TypeError("pairs needs a Dictionary object");
    const Map& map = *static_cast<const Map*>(self);
    auto it = map.begin();
    if (!lua_isnil(L, 2)) {
      std::optional<typename Tr::K> key = KeyAt<typename Tr::K>(L, 2);
      it = key ? Tr::After(map, *key) : map.end();
    }
    if (it == map.end()) {
      lua_pushnil(L);  // ..., nil: the end
      return 1;
    }
    script::Push(L, it->first);   // ..., key
    script::Push(L, it->second);  // ..., key, value
    return 2;
  });
}

template <class Map>
int DictPairs(lua_State* L) {
  lua_pushcfunction(L, DictNext<Map>);  // d, next
  lua_pushvalue(L, 1);                  // d, next, d
  lua_pushnil(L);                       // d, next, d, nil
  return 3;
}

template <class Map>
const ClassInfo* DictClass() {
  using K = typename Map::key_type;
  using V = typename Map::mapped_type;
  static const ClassInfo* info = [] {
    ClassInfo& c = InfoOf<Map>();
    c.name = "Dictionary";
    auto at = [](void* self) -> Map& { return *static_cast<Map*>(self); };
    Member& count = c.Add("Count", Member::Kind::Property, false);
    count.get = [at](lua_State* L, void* self) {
      lua_pushinteger(L, static_cast<lua_Integer>(at(self).size()));
    };
    c.dynamicGet = [at](lua_State* L, const Box&, void* self, int key) {
      std::optional<K> k = KeyAt<K>(L, key);
      if (!k) return false;
      const Map& map = at(self);
      auto it = map.find(*k);
      if (it == map.end()) return false;
      script::Push(L, it->second);
      return true;
    };
    c.dynamicSet = [at](lua_State* L, void* self, int key, int value) {
      K k = Convert<K>::Get(L, key);
      if (lua_isnil(L, value))
        at(self).erase(k);
      else
        at(self).insert_or_assign(std::move(k), ReadElement<V>(L, value));
      return true;
    };
    c.pairs = DictPairs<Map>;
    c.pushCopy = [at](lua_State* L, void* self) { PushDict(L, at(self)); };
    AddMethod(c, "ContainsKey", 1, [at](lua_State* L, void* self, int first) {
      std::optional<K> k = KeyAt<K>(L, first);
      lua_pushboolean(L, k && at(self).find(*k) != at(self).end());
      return 1;
    });
    AddMethod(c, "Remove", 1, [at](lua_State* L, void* self, int first) {
      std::optional<K> k = KeyAt<K>(L, first);
      lua_pushboolean(L, k && at(self).erase(*k) > 0);
      return 1;
    });
    AddMethod(c, "Add", 2, [at](lua_State* L, void* self, int first) {
      K k = Convert<K>::Get(L, first);
      Map& map = at(self);
      if (map.find(k) != map.end()) throw TypeError("Add: the key is already in the dictionary");
      map.emplace(std::move(k), ReadElement<V>(L, first + 1));
      return 0;
    });
    AddMethod(c, "Clear", 0, [at](lua_State*, void* self, int) {
      at(self).clear();
      return 0;
    });
    return &c;
  }();
  return info;
}

// Shared maps cross as the map object itself. Read back, a map object of the same kind gives that
// map; a keyed table or another map object gives a new map with its pairs.
template <class Map>
struct DictConvert {
  static void Push(lua_State* L, const std::shared_ptr<Map>& p) {
    if (!p) {
      lua_pushnil(L);
      return;
    }
    const ClassInfo* cls = DictClass<Map>();
    PushBox<SharedBox<Map>>(L, cls, cls, p);
  }
  static bool Is(lua_State* L, int idx) { return lua_isnil(L, idx) || Convert<Map>::Is(L, idx); }
  static std::shared_ptr<Map> Get(lua_State* L, int idx) {
    if (lua_isnil(L, idx)) return nullptr;
    Box* b = ToBox(L, idx);
    if (void* p = b ? b->As(&InfoOf<Map>()) : nullptr) {
      if (std::shared_ptr<void> owner = b->Shared()) return std::shared_ptr<Map>(owner, static_cast<Map*>(p));
    }
    return std::make_shared<Map>(Convert<Map>::Get(L, idx));
  }
};

// Kept for the callers that name a vector list's class before its first push.
template <class E>
const ClassInfo* SharedListClass(const char* name = "List") {
  return ListObjectClass<std::vector<E>>(name);
}

}  // namespace detail

template <class E, class A>
struct Convert<std::shared_ptr<std::vector<E, A>>> : detail::ListObjectConvert<std::vector<E, A>> {};
template <class T>
struct Convert<std::shared_ptr<google::protobuf::RepeatedField<T>>>
    : detail::ListObjectConvert<google::protobuf::RepeatedField<T>> {};
template <class T>
struct Convert<std::shared_ptr<google::protobuf::RepeatedPtrField<T>>>
    : detail::ListObjectConvert<google::protobuf::RepeatedPtrField<T>> {};
template <class K, class V, class... R>
struct Convert<std::shared_ptr<std::map<K, V, R...>>> : detail::DictConvert<std::map<K, V, R...>> {};
template <class K, class V, class... R>
struct Convert<std::shared_ptr<tsl::ordered_map<K, V, R...>>>
    : detail::DictConvert<tsl::ordered_map<K, V, R...>> {};

}  // namespace script
