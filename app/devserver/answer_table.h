// The requests one feature's answers take, declared in one table a reader scans: each row names
// the request and its reply, then the answer from the server's state, or nothing for a request
// the development server does not offer (the one default refusal: the reply carrying
// kNotOffered, logged once per request name). A feature file keeps its own table in its own
// DevServer::Add...Answers:
//
//   AnswerTable answers(game_);
//   answers.Answer<pb::PBBagRequest, pb::PBBagResponse>([](Link& link, const pb::PBBagRequest&) { ... });
//   answers.Empty<pb::PBPetListRequest, pb::PBPetListResponse>();
//   answers.NotOffered<pb::PBSellRequest, pb::PBSellResponse>();
//
// A real answer in any table takes the place of a refusal declared for the same request; two
// real answers for one request are a start-up error.
#pragma once

#include "net/messages/message_codec.h"
#include "port.h"

namespace devserver {

class AnswerTable {
 public:
  explicit AnswerTable(Port& port) : port_(port) {}

  // A real answer; a body that is not the request's message is refused with kNotUnderstood.
  template <class Request, class Reply, class F>
  AnswerTable& Answer(F answer) {
    port_.Declare(Request().cmd(), Reply().cmd(), Route::Answer, Typed<Request>(std::move(answer)));
    return *this;
  }
  // Answered with the reply message as it is built (an empty list).
  template <class Request, class Reply>
  AnswerTable& Empty() {
    return Answer<Request, Reply>([](Link& link, const Request&) { link.Send(Reply()); });
  }
  // The default refusal.
  template <class Request, class Reply>
  AnswerTable& NotOffered() {
    port_.Declare(Request().cmd(), Reply().cmd(), Route::NotOffered);
    return *this;
  }
  // A request the protocol sends no reply to, taken and dropped.
  template <class Request>
  AnswerTable& NoReply() {
    port_.Declare(Request().cmd(), 0, Route::NoReply, Typed<Request>([](Link&, const Request&) {}));
    return *this;
  }

 private:
  template <class Request, class F>
  static Port::Handler Typed(F answer) {
    return [answer = std::move(answer)](Link& link, const net::Envelope& env) {
      auto request = Read<Request>(env);
      if (request) answer(link, *request);
      return request.has_value();
    };
  }

  Port& port_;
};

}  // namespace devserver
