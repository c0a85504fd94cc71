// One received message body, decoded on demand into the class that its handler names. A new one
// is made for every dispatch; handlers may keep it.
#pragma once

#include <google/protobuf/message.h>

#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "net/messages/bytes.h"
#include "net/messages/message_codec.h"

namespace net {

class NetMessage {
 public:
  NetMessage() = default;
  explicit NetMessage(Bytes body) : data(std::move(body)) {}

  // Decodes anew on every call; absent fields keep T's defaults (its own id in `cmd`). Throws
  // MessageDecodeError for bytes that are not an encoding of T.
  template <class T>
  std::shared_ptr<T> To() const {
    static_assert(std::is_base_of_v<google::protobuf::Message, T>);
    auto message = std::make_shared<T>();
    Deserialize(data, *message);
    return message;
  }

  // Decodes as the schema type of that full name ("protobuf.PBLoginResponse"). Throws
  // MessageDecodeError for a name of no schema type or bytes that do not decode.
  std::shared_ptr<google::protobuf::Message> ToObject(std::string_view typeName) const;

  // The envelope's content after unpacking.
  Bytes data;
};

}  // namespace net
