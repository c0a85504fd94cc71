// Shared pieces of the services' answers.
#pragma once

#include <chrono>

#include "answer_table.h"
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

// The server's clock, ms since 1970.
inline int64_t WallMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// The refusal of a request: its reply with only the failure text.
template <class Reply>
void Refuse(Link& link, const char* text) {
  Reply reply;
  reply.set_result(text);
  link.Send(reply);
}

}  // namespace devserver
