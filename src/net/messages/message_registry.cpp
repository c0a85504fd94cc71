/*
 * Fills its lookup tables in one pass over the schema's compiled descriptors, on the first call to
 * Instance(), and only reads them afterwards. The tables hold plain pointers to descriptors that
 * protobuf owns, so nothing here frees them. A lookup without a match gives null or an empty
 * optional, while a clash inside the schema throws std::logic_error during construction.
 */
#include "net/messages/message_registry.h"

#include <stdexcept>

#include "proto/Activity.pb.h"
#include "proto/Box.pb.h"
#include "proto/Chat.pb.h"
#include "proto/Common.pb.h"
#include "proto/Dungeon.pb.h"
#include "proto/Game.pb.h"
#include "proto/Group.pb.h"
#include "proto/Group2.pb.h"
#include "proto/Guild.pb.h"
#include "proto/Hero.pb.h"
#include "proto/Item.pb.h"
#include "proto/Login.pb.h"
#include "proto/Mail.pb.h"
#include "proto/Manor.pb.h"
#include "proto/Pet.pb.h"
#include "proto/Pve.pb.h"
#include "proto/Pvp.pb.h"
#include "proto/Shop.pb.h"
#include "proto/Vip.pb.h"

namespace net {

namespace gp = google::protobuf;

namespace {

// One type of each schema file. Naming them here also keeps every generated file linked into
// any program that uses the registry, so that lookups by id and by name see the whole schema.
std::vector<const gp::FileDescriptor*> SchemaFiles() {
  return {
      protobuf::Package::descriptor()->file(),
      protobuf::PBAreaInfo::descriptor()->file(),
      protobuf::PBPlayerInfo::descriptor()->file(),
      protobuf::PBItemInfo::descriptor()->file(),
      protobuf::PBHeroInfo::descriptor()->file(),
      protobuf::PBMailInfo::descriptor()->file(),
      protobuf::PBBoxInfo::descriptor()->file(),
      protobuf::PBGDartBless::descriptor()->file(),
      protobuf::PBDunMoneyHomeRequset::descriptor()->file(),
      protobuf::PBTeamInviteRequest::descriptor()->file(),
      protobuf::PBChatInfo::descriptor()->file(),
      protobuf::PBShopItem::descriptor()->file(),
      protobuf::PBGuildInfo::descriptor()->file(),
      protobuf::PBFightRole::descriptor()->file(),
      protobuf::PBMoleRankItemInfo::descriptor()->file(),
      protobuf::PBManorHomeRequest::descriptor()->file(),
      protobuf::PBNameChangeNotice::descriptor()->file(),
      protobuf::PBVIPPaymentRequest::descriptor()->file(),
      protobuf::PBRuneListRequest::descriptor()->file(),
  };
}

}  // namespace

const MessageRegistry& MessageRegistry::Instance() {
  // Initialisation of a local static is thread-safe; if the constructor throws, the next call runs
  // it again.
  static const MessageRegistry registry;
  return registry;
}

MessageRegistry::MessageRegistry() : files_(SchemaFiles()) {
  for (const gp::FileDescriptor* file : files_) {
    if (file->package() != kPackage) throw std::logic_error(file->name() + " is outside the schema package");
    for (int i = 0; i < file->enum_type_count(); ++i) {
      const gp::EnumDescriptor* e = file->enum_type(i);
      enums_.push_back(e);
      for (int k = 0; k < e->value_count(); ++k) {
        const gp::EnumValueDescriptor* v = e->value(k);
        // emplace keeps the first entry and reports false for a repeated number, so two members
        // with one number stop construction, even aliases within a single enum.
        if (!memberById_.emplace(v->number(), v).second) {
          throw std::logic_error("id " + std::to_string(v->number()) + " in two id enums");
        }
      }
    }
    // Only top-level types are visited; a type nested inside another message gets no entry of its
    // own.
    for (int i = 0; i < file->message_type_count(); ++i) {
      const gp::Descriptor* type = file->message_type(i);
      messages_.push_back(type);
      typeByName_.emplace(type->full_name(), type);
      const gp::FieldDescriptor* cmd = type->FindFieldByNumber(1);
      // Types skipped here are already listed and findable by name; they just have no id. The enum
      // test must come before default_value_enum(), which is valid only for enum fields.
      if (cmd == nullptr || cmd->name() != "cmd" || cmd->type() != gp::FieldDescriptor::TYPE_ENUM) continue;
      // Without an explicit default, proto2 gives the enum's first member, so two such messages
      // sharing an enum would collide on that id below.
      const int32_t id = cmd->default_value_enum()->number();
      idByType_.emplace(type, id);
      if (!typeById_.emplace(id, type).second) {
        throw std::logic_error("id " + std::to_string(id) + " carried by two messages");
      }
    }
  }
}

const gp::Descriptor* MessageRegistry::TypeOfId(int32_t id) const {
  auto it = typeById_.find(id);
  return it == typeById_.end() ? nullptr : it->second;
}

const gp::EnumValueDescriptor* MessageRegistry::MemberOfId(int32_t id) const {
  auto it = memberById_.find(id);
  return it == memberById_.end() ? nullptr : it->second;
}

std::optional<int32_t> MessageRegistry::IdOfType(const gp::Descriptor* type) const {
  auto it = idByType_.find(type);
  if (it == idByType_.end()) return std::nullopt;
  return it->second;
}

const gp::Descriptor* MessageRegistry::TypeOfName(std::string_view fullName) const {
  // The map is keyed by std::string and its default hash takes no string_view, hence the temporary
  // copy.
  auto it = typeByName_.find(std::string(fullName));
  return it == typeByName_.end() ? nullptr : it->second;
}

std::unique_ptr<gp::Message> MessageRegistry::New(const gp::Descriptor* type) const {
  // Passing null through lets callers hand over a TypeOfName result directly and test only the
  // returned message.
  if (type == nullptr) return nullptr;
  // The factory keeps ownership of the prototype; the caller owns only the instance that New()
  // creates from it.
  const gp::Message* prototype = gp::MessageFactory::generated_factory()->GetPrototype(type);
  return prototype == nullptr ? nullptr : std::unique_ptr<gp::Message>(prototype->New());
}

}  // namespace net
