// The shared steps of the uniform senders: each line of uniform_senders.inc becomes a method
// that hands its arguments here; the line's request and field mapping are resolved against the
// schema once, on first use, and every call then creates the request, fills it and sends it.
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <fmt/format.h>

#include <charconv>
#include <memory>
#include <stdexcept>
#include <string>

#include "net/messages/message_registry.h"
#include "net/senders/message_send.h"
#include "net/senders/table_args.h"

namespace net {
namespace {

namespace gp = google::protobuf;

// Numbers the senders by their position in the .inc file. UniformEntries expands the same file, so
// kSender_X is also the index of X's entry and of its resolved form; lines can be moved freely as
// long as both expansions read the same list.
enum UniformIndex : int {
#define SENDER(name, request, params, fields) kSender_##name,
#include "net/senders/uniform_senders.inc"
#undef SENDER
  kUniformCount
};

// One field filled by a call: from argument `arg`, or with `constant` when arg is -1.
struct Fill {
  const gp::FieldDescriptor* field = nullptr;
  int arg = -1;
  int64_t constant = 0;
};

// A table line after its names have been looked up. The prototype belongs to protobuf's generated
// factory and is only used to create new messages, so it must not be deleted or filled.
struct Resolved {
  const gp::Message* prototype = nullptr;
  int32_t cmd = 0;
  std::vector<Fill> fills;
};

// Whether a value of kind `k` can fill field `f`; a list kind needs a repeated field.
bool Fits(ArgKind k, const gp::FieldDescriptor& f) {
  using FD = gp::FieldDescriptor;
  const auto t = f.cpp_type();
  const bool number = t == FD::CPPTYPE_INT32 || t == FD::CPPTYPE_INT64;
  switch (k) {
    case ArgKind::Int: return number;
    // A Long is refused for an int32 field, where it could lose its upper bits; an Int may fill
    // either width.
    case ArgKind::Long: return t == FD::CPPTYPE_INT64;
    case ArgKind::Str:
    case ArgKind::OptStr: return t == FD::CPPTYPE_STRING && !f.is_repeated();
    // Tests type() because cpp_type() is the same for string and bytes fields.
    case ArgKind::OptBytes: return f.type() == FD::TYPE_BYTES && !f.is_repeated();
    case ArgKind::Ints:
    case ArgKind::Tbl:
    case ArgKind::OptTbl:
    case ArgKind::Vals:
    case ArgKind::OptVals: return number && f.is_repeated();
  }
  return false;
}

// Turns the names of one table line into descriptors and argument positions. For "hid=id levelNum"
// with the parameters (id, levelNum), hid gets argument 0 and levelNum argument 1. A mistake in
// the line throws logic_error naming the sender, before any message is built from it.
Resolved Resolve(const UniformEntry& e) {
  auto fail = [&](const std::string& why) {
    return std::logic_error(fmt::format("sender table, {}: {}", e.sender, why));
  };
  const MessageRegistry& registry = MessageRegistry::Instance();
  const gp::Descriptor* type = registry.TypeOfName(fmt::format("{}.{}", MessageRegistry::kPackage, e.request));
  if (!type) throw fail(fmt::format("no message {}", e.request));
  const auto cmd = registry.IdOfType(type);
  if (!cmd) throw fail(fmt::format("{} has no id", e.request));
  Resolved out;
  out.prototype = gp::MessageFactory::generated_factory()->GetPrototype(type);
  out.cmd = *cmd;
  std::string_view rest = e.fields;
  while (!rest.empty()) {
    const size_t space = rest.find(' ');
    // Without a further space, find gives npos and substr takes the whole remainder as the last
    // item.
    std::string_view item = rest.substr(0, space);
    rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
    // Doubled spaces produce empty items, which are skipped.
    if (item.empty()) continue;
    const size_t eq = item.find('=');
    const std::string_view fieldName = item.substr(0, eq);
    const std::string_view source = eq == std::string_view::npos ? fieldName : item.substr(eq + 1);
    Fill fill;
    fill.field = type->FindFieldByName(std::string(fieldName));
    // The table may not fill "cmd"; the message id is kept in Resolved and handed to
    // SendMessageFun instead.
    if (!fill.field || fill.field->name() == "cmd") throw fail(fmt::format("no field '{}'", fieldName));
    for (size_t i = 0; i < e.args.size(); ++i) {
      if (e.args[i].name == source) fill.arg = static_cast<int>(i);
    }
    if (fill.arg >= 0) {
      if (!Fits(e.args[size_t(fill.arg)].kind, *fill.field))
        throw fail(fmt::format("argument '{}' cannot fill field '{}'", source, fieldName));
    } else {
      // No parameter matched, so the source must be an integer in full: "3" passes, "3x" is
      // refused. A misspelt bare field source ends here too and is reported.
      const auto [ptr, ec] = std::from_chars(source.data(), source.data() + source.size(), fill.constant);
      if (ec != std::errc() || ptr != source.data() + source.size() || !Fits(ArgKind::Int, *fill.field))
        throw fail(fmt::format("source '{}' of field '{}' is no argument or constant", source, fieldName));
    }
    out.fills.push_back(fill);
  }
  return out;
}

// The whole table is resolved on the first call, so one bad line makes every uniform sender throw,
// not just its own. A static whose initializer throws stays uninitialized, so the next call tries
// again.
const std::vector<Resolved>& ResolvedEntries() {
  static const std::vector<Resolved> resolved = [] {
    std::vector<Resolved> out;
    for (const UniformEntry& e : UniformEntries()) out.push_back(Resolve(e));
    return out;
  }();
  return resolved;
}

// Reflection calls must match the field's width and label, since protobuf treats a mismatch as a
// fatal error. A repeated field gets one more element per call; a singular one is overwritten.
void SetNumber(gp::Message& m, const gp::Reflection& r, const gp::FieldDescriptor& f, int64_t v) {
  const bool wide = f.cpp_type() == gp::FieldDescriptor::CPPTYPE_INT64;
  if (f.is_repeated()) {
    if (wide)
      r.AddInt64(&m, &f, v);
    else
      r.AddInt32(&m, &f, static_cast<int32_t>(v));
  } else if (wide) {
    r.SetInt64(&m, &f, v);
  } else {
    r.SetInt32(&m, &f, static_cast<int32_t>(v));
  }
}

// Casts the untyped address back by the argument's kind. This relies on the kind in the SenderArg
// being the one Fits accepted, which holds because both come from the same table line.
void FillField(gp::Message& m, const gp::Reflection& r, const Fill& fill, const SenderArg& arg,
               const UniformEntry& e) {
  const gp::FieldDescriptor& f = *fill.field;
  const bool wide = f.cpp_type() == gp::FieldDescriptor::CPPTYPE_INT64;
  switch (arg.kind) {
    case ArgKind::Int: SetNumber(m, r, f, *static_cast<const int32_t*>(arg.value)); return;
    case ArgKind::Long: SetNumber(m, r, f, *static_cast<const int64_t*>(arg.value)); return;
    case ArgKind::Str: r.SetString(&m, &f, *static_cast<const std::string*>(arg.value)); return;
    case ArgKind::OptStr:
    case ArgKind::OptBytes: {
      const auto& s = *static_cast<const std::optional<std::string>*>(arg.value);
      // An absent string leaves the field unset, while a present but empty one still sets it.
      if (s) r.SetString(&m, &f, *s);
      return;
    }
    case ArgKind::Ints:
      for (int32_t v : *static_cast<const std::vector<int32_t>*>(arg.value)) SetNumber(m, r, f, v);
      return;
    case ArgKind::Tbl:
    case ArgKind::OptTbl:
    case ArgKind::Vals:
    case ArgKind::OptVals: {
      const auto& t = *static_cast<const script::Table*>(arg.value);
      const Reading reading =
          arg.kind == ArgKind::Vals || arg.kind == ArgKind::OptVals ? Reading::AllValues : Reading::Sequence;
      // The field decides the width, so 64-bit script integers survive intact only in int64
      // fields. An element that is not a number throws out of SendUniform before the send, and the
      // half-filled request is discarded.
      for (int64_t v : ReadNumbers(t, reading, wide, e.sender)) SetNumber(m, r, f, v);
      return;
    }
  }
}

}  // namespace

const std::vector<UniformEntry>& UniformEntries() {
  // The names are string literals made by the preprocessor, so the string_views in the entries
  // stay valid for the whole run.
  static const std::vector<UniformEntry> entries{
#define SENDER(name, request, params, fields) {#name, #request, {RPG_SND_EACH(RPG_SND_SPEC, params)}, fields},
#include "net/senders/uniform_senders.inc"
#undef SENDER
  };
  return entries;
}

// Counts back from the end and stops at the first kind that must be present. (Int, OptTbl, OptStr)
// needs 1 argument, but (OptStr, Int) needs 2, because the optional one is not trailing.
int RequiredArgs(const std::vector<ArgSpec>& args) {
  int required = static_cast<int>(args.size());
  while (required > 0) {
    const ArgKind k = args[size_t(required - 1)].kind;
    if (k != ArgKind::OptStr && k != ArgKind::OptBytes && k != ArgKind::OptTbl && k != ArgKind::OptVals) break;
    --required;
  }
  return required;
}

// The addresses in `args` point at the parameters of the calling method and are used only during
// this call. Their order must be that of the table line, as fill.arg and entry.args index them by
// position.
void MessageSend::SendUniform(int index, std::initializer_list<SenderArg> args) {
  const UniformEntry& entry = UniformEntries()[size_t(index)];
  const Resolved& resolved = ResolvedEntries()[size_t(index)];
  // Required tables are checked first, so that nothing is sent when one is missing.
  for (size_t i = 0; i < args.size(); ++i) {
    const SenderArg& a = args.begin()[i];
    // An empty table passes this check and simply adds no elements; only a handle without a table
    // is refused.
    if (a.kind == ArgKind::Tbl || a.kind == ArgKind::Vals)
      RequireTable(*static_cast<const script::Table*>(a.value), entry.sender, entry.args[i].name);
  }
  std::unique_ptr<gp::Message> request(resolved.prototype->New());
  const gp::Reflection& reflection = *request->GetReflection();
  // Fills run in the order written in the line, so items that name the same repeated field append
  // in that order.
  for (const Fill& fill : resolved.fills) {
    if (fill.arg < 0) {
      SetNumber(*request, reflection, *fill.field, fill.constant);
    } else {
      FillField(*request, reflection, fill, args.begin()[fill.arg], entry);
    }
  }
  SendMessageFun(*request, resolved.cmd, false, false);
}

// Defines one method per table line. The parameter names double as the source names in the field
// mapping, so renaming one means changing the mapping string as well.
#define SENDER(name, request, params, fields)                             \
  void MessageSend::name(RPG_SND_EACH(RPG_SND_PARAM, params)) {           \
    SendUniform(kSender_##name, {RPG_SND_EACH(RPG_SND_ARG, params)});     \
  }
#include "net/senders/uniform_senders.inc"
#undef SENDER

}  // namespace net
