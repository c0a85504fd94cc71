/*
 * Decodes the stored body into a new message whose type is looked up by name at run time.
 */
#include "net/messages/net_message.h"

#include <string>

#include "net/messages/message_registry.h"

namespace net {

std::shared_ptr<google::protobuf::Message> NetMessage::ToObject(std::string_view typeName) const {
  const MessageRegistry& registry = MessageRegistry::Instance();
  std::shared_ptr<google::protobuf::Message> message = registry.New(registry.TypeOfName(typeName));
  // Unknown names surface here, because New turns TypeOfName's null into a null message.
  if (!message) throw MessageDecodeError("no message class named " + std::string(typeName));
  Deserialize(data, *message);
  return message;
}

}  // namespace net
