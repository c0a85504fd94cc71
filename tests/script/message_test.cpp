/*
 * Puts decoded protobuf descriptors in front of Lua scripts and checks what they can read, how
 * long the data lives and how it returns to native code. One sample file descriptor feeds the
 * tests. It reaches Lua either as a live message object or, through `ToTable`, as a table keyed by
 * field name.
 */
#include "script/message.h"

#include <google/protobuf/descriptor.pb.h>
#include <gtest/gtest.h>

#include "script/state.h"
#include "script/to_table.h"

namespace {

using google::protobuf::FileDescriptorProto;

// Each message type gets one field numbered 3, and the lone public dependency is negative, so a
// lost sign would show. `package`, `options` and `syntax` stay unset for the tests on absent
// values.
std::shared_ptr<FileDescriptorProto> Sample() {
  auto file = std::make_shared<FileDescriptorProto>();
  file->set_name("a.proto");
  for (const char* n : {"First", "Second"}) {
    auto* m = file->add_message_type();
    m->set_name(n);
    m->add_field()->set_number(3);
  }
  file->add_public_dependency(-4);
  return file;
}

TEST(Message, FieldsByTheirSchemaNames) {
  script::State s;
  auto file = Sample();
  s.SetGlobal("msg", file);
  s.DoString(R"(
    assert(msg.name == 'a.proto' and msg.package == '' and msg.options == nil)
    local types = msg.message_type
    assert(types.Count == 2 and #types == 2)
    assert(types[0].name == 'First' and types[1].name == 'Second' and types[2] == nil)
    assert(types[-1] == nil and types.x == nil)
    assert(types[1].field[0].number == 3)
    assert(msg.public_dependency[0] == -4)
    assert(msg.no_such_field == nil)
    nested = types[1]
  )");
  // A nested message shares ownership of the decoded root.
  std::weak_ptr<FileDescriptorProto> watch = file;
  // Once the native pointer and the `msg` global are gone, `nested` is all that can keep the root
  // alive.
  file.reset();
  s.DoString("msg = nil");
  s.Collect();
  EXPECT_FALSE(watch.expired());
  s.DoString("assert(nested.name == 'Second')");
  s.DoString("nested = nil");
  s.Collect();
  EXPECT_TRUE(watch.expired());
}

TEST(Message, ToTableKeysByFieldNames) {
  script::State s;
  script::Table t = script::ToTable(s.L(), Sample());
  s.DoString(R"(function check(t)
    assert(t.name == 'a.proto' and t.message_type.Count == 2 and t.syntax == '')
    assert(t.message_type[0].name == 'First')
  end)");
  s.Global("check").AsFunction().Call(t);
}

TEST(Message, MessagesComeBackTyped) {
  script::State s;
  s.SetGlobal("msg", Sample());
  s.Global("msg").Push(s.L());
  auto back = script::Convert<std::shared_ptr<const FileDescriptorProto>>::Get(s.L(), -1);
  EXPECT_EQ(back->name(), "a.proto");
  // The same stack value asked for as another message type has to throw.
  EXPECT_THROW(
      (script::Convert<std::shared_ptr<google::protobuf::DescriptorProto>>::Get(s.L(), -1)),
      script::TypeError);
  lua_pop(s.L(), 1);
  EXPECT_THROW(s.DoString("msg.name = 'x'"),
               script::ScriptError);  // decoded messages are read-only
}

}  // namespace
