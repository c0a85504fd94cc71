// Shared pieces of the services' answers.
#pragma once

#include "dev_server.h"
#include "engine/log.h"
#include "net/messages/message_codec.h"
#include "proto/Common.pb.h"

namespace devserver {

// Appends an (item id, count) entry to a reply's list.
inline void AddEntry(google::protobuf::RepeatedPtrField<protobuf::IntIntEntry>* list, int32_t key, int32_t value) {
  auto* e = list->Add();
  e->set_key(key);
  e->set_value(value);
}

}  // namespace devserver
