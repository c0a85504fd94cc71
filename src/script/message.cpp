/*
 * Lets Lua scripts read decoded protobuf messages through reflection, without generated bindings
 * for each message type. A string key on a message is looked up in its descriptor and PushField
 * turns that field into a Lua value. A repeated field becomes a view that reads elements on
 * demand, and a sub-message becomes another message object. Views and sub-messages share ownership
 * of the decoded root, so scripts may keep them after dropping the message they came from.
 */
#include "script/message.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

namespace script {
namespace pb = google::protobuf;
namespace {

using MessagePtr = std::shared_ptr<const pb::Message>;

// Copies no elements: each read goes back to the owner, which the view keeps alive. The field must
// be a repeated one of the owner's own type, as reflection requires.
struct RepeatedView {
  MessagePtr owner;
  const pb::FieldDescriptor* field = nullptr;
  int Count() const { return owner->GetReflection()->FieldSize(*owner, field); }
};

ClassInfo& ListClass();

void PushSubMessage(lua_State* L, const MessagePtr& owner, const pb::Message& sub) {
  PushMessage(L, MessagePtr(owner, &sub));  // aliasing: shares the decoded root
}

// Pushes exactly one value. The index is 0-based and not checked here, so the caller must have
// compared it with Count().
void PushElement(lua_State* L, const MessagePtr& m, const pb::FieldDescriptor* f, int i) {
  const pb::Reflection* r = m->GetReflection();
  switch (f->cpp_type()) {
    case pb::FieldDescriptor::CPPTYPE_INT32:
      lua_pushinteger(L, r->GetRepeatedInt32(*m, f, i));
      break;
    case pb::FieldDescriptor::CPPTYPE_INT64:
      lua_pushinteger(L, r->GetRepeatedInt64(*m, f, i));
      break;
    case pb::FieldDescriptor::CPPTYPE_UINT32:
      lua_pushinteger(L, r->GetRepeatedUInt32(*m, f, i));
      break;
    case pb::FieldDescriptor::CPPTYPE_UINT64:
      // Lua integers are signed, so values from 2^63 up arrive negative: 2^64-1 reads as -1.
      lua_pushinteger(L, static_cast<lua_Integer>(r->GetRepeatedUInt64(*m, f, i)));
      break;
    case pb::FieldDescriptor::CPPTYPE_DOUBLE:
      lua_pushnumber(L, r->GetRepeatedDouble(*m, f, i));
      break;
    case pb::FieldDescriptor::CPPTYPE_FLOAT:
      lua_pushnumber(L, r->GetRepeatedFloat(*m, f, i));
      break;
    case pb::FieldDescriptor::CPPTYPE_BOOL:
      lua_pushboolean(L, r->GetRepeatedBool(*m, f, i));
      break;
    case pb::FieldDescriptor::CPPTYPE_ENUM:
      lua_pushinteger(L, r->GetRepeatedEnumValue(*m, f, i));
      break;
    case pb::FieldDescriptor::CPPTYPE_STRING: {
      std::string scratch;
      // The reference may point into the message or at scratch. Lua copies the bytes by length, so
      // zero bytes survive and scratch can go away afterwards.
      const std::string& s = r->GetRepeatedStringReference(*m, f, i, &scratch);
      lua_pushlstring(L, s.data(), s.size());
      break;
    }
    case pb::FieldDescriptor::CPPTYPE_MESSAGE:
      PushSubMessage(L, m, r->GetRepeatedMessage(*m, f, i));
      break;
  }
}

// Leaves exactly one value on the stack, which PushMessageTable relies on. An unset scalar gives
// its default, and an empty repeated field gives a view with Count 0, not nil.
void PushField(lua_State* L, const MessagePtr& m, const pb::FieldDescriptor* f) {
  if (f->is_repeated()) {
    PushBox<SharedBox<RepeatedView>>(L, &ListClass(), &ListClass(),
                                     std::make_shared<RepeatedView>(RepeatedView{m, f}));
    return;
  }
  const pb::Reflection* r = m->GetReflection();
  switch (f->cpp_type()) {
    case pb::FieldDescriptor::CPPTYPE_INT32:
      lua_pushinteger(L, r->GetInt32(*m, f));
      break;
    case pb::FieldDescriptor::CPPTYPE_INT64:
      lua_pushinteger(L, r->GetInt64(*m, f));
      break;
    case pb::FieldDescriptor::CPPTYPE_UINT32:
      lua_pushinteger(L, r->GetUInt32(*m, f));
      break;
    case pb::FieldDescriptor::CPPTYPE_UINT64:
      lua_pushinteger(L, static_cast<lua_Integer>(r->GetUInt64(*m, f)));
      break;
    case pb::FieldDescriptor::CPPTYPE_DOUBLE:
      lua_pushnumber(L, r->GetDouble(*m, f));
      break;
    case pb::FieldDescriptor::CPPTYPE_FLOAT:
      lua_pushnumber(L, r->GetFloat(*m, f));
      break;
    case pb::FieldDescriptor::CPPTYPE_BOOL:
      lua_pushboolean(L, r->GetBool(*m, f));
      break;
    case pb::FieldDescriptor::CPPTYPE_ENUM:
      lua_pushinteger(L, r->GetEnumValue(*m, f));
      break;
    case pb::FieldDescriptor::CPPTYPE_STRING: {
      std::string scratch;
      const std::string& s = r->GetStringReference(*m, f, &scratch);
      lua_pushlstring(L, s.data(), s.size());
      break;
    }
    case pb::FieldDescriptor::CPPTYPE_MESSAGE:
      // For an unset sub-message GetMessage would return the shared default instance, which
      // scripts could not tell from a message that is present but empty.
      if (r->HasField(*m, f))
        PushSubMessage(L, m, r->GetMessage(*m, f));
      else
        lua_pushnil(L);
      break;
  }
}

// The shared pointer behind the box at idx (our message boxes always share).
template <class T>
std::shared_ptr<const T> SharedAt(lua_State* L, int idx) {
  // Neither the box nor its type is checked, so call this only after a test such as IsMessage.
  Box* b = ToBox(L, idx);
  return std::static_pointer_cast<const T>(b->Shared());
}

ClassInfo& MessageClass() {
  static ClassInfo& info = []() -> ClassInfo& {
    ClassInfo& c = InfoOf<pb::Message>();
    c.name = "Message";
    c.dynamicGet = [](lua_State* L, const Box& box, void*, int key) {
      // Testing the type first keeps lua_tostring from converting a numeric key in place.
      // Returning false leaves nothing pushed.
      if (lua_type(L, key) != LUA_TSTRING) return false;
      MessagePtr m = std::static_pointer_cast<const pb::Message>(box.Shared());
      const pb::FieldDescriptor* f = m->GetDescriptor()->FindFieldByName(lua_tostring(L, key));
      if (!f) return false;
      PushField(L, m, f);
      return true;
    };
    return c;
  }();
  return info;
}

ClassInfo& ListClass() {
  static ClassInfo& info = []() -> ClassInfo& {
    ClassInfo& c = InfoOf<RepeatedView>();
    c.name = "RepeatedField";
    Member& count = c.Add("Count", Member::Kind::Property, false);
    count.get = [](lua_State* L, void* self) {
      lua_pushinteger(L, static_cast<RepeatedView*>(self)->Count());
    };
    c.length = [](void* self) -> int64_t { return static_cast<RepeatedView*>(self)->Count(); };
    c.dynamicGet = [](lua_State* L, const Box&, void* self, int key) {
      if (!lua_isinteger(L, key)) return false;
      const auto* view = static_cast<RepeatedView*>(self);
      lua_Integer i = lua_tointeger(L, key);
      // Checked before the narrowing to int, which could turn a huge key into a valid index. With
      // three elements, keys 0 to 2 succeed, while -1 and 3 push nothing.
      if (i < 0 || i >= view->Count()) return false;
      PushElement(L, view->owner, view->field, static_cast<int>(i));
      return true;
    };
    return c;
  }();
  return info;
}

}  // namespace

void PushMessage(lua_State* L, std::shared_ptr<const pb::Message> m) {
  if (!m) {
    lua_pushnil(L);
    return;
  }
  PushBox<SharedBox<const pb::Message>>(L, &MessageClass(), &MessageClass(), std::move(m));
}

bool IsMessage(lua_State* L, int idx) {
  Box* b = ToBox(L, idx);
  return b && b->cls() == &MessageClass();
}

std::shared_ptr<const pb::Message> GetMessage(lua_State* L, int idx) {
  // nil is accepted as "no message", so callers must expect a null pointer.
  if (lua_isnil(L, idx)) return nullptr;
  if (!IsMessage(L, idx)) ThrowBadArg(L, idx, "message");
  return SharedAt<pb::Message>(L, idx);
}

// Needs a non-null message, unlike PushMessage. The copy is one level deep: sub-messages and
// repeated fields stay objects backed by the message.
void PushMessageTable(lua_State* L, const MessagePtr& m) {
  const pb::Descriptor* d = m->GetDescriptor();
  lua_createtable(L, 0, d->field_count());
  for (int i = 0; i < d->field_count(); ++i) {
    const pb::FieldDescriptor* f = d->field(i);
    lua_pushlstring(L, f->name().data(), f->name().size());
    PushField(L, m, f);
    // Storing nil creates no entry, so an unset sub-message is simply absent from the table.
    lua_rawset(L, -3);
  }
}

}  // namespace script
