/*
 * Turns a filled request into one frame by packing its body, wrapping it in the reused envelope
 * and serialising that, then sends it if connected.
 */
#include "net/senders/message_send.h"

#include <google/protobuf/message.h>

#include "engine/log.h"
#include "engine/single_instance.h"
#include "net/envelope.h"
#include "net/generated_message.h"
#include "net/messages/message_codec.h"
#include "net/senders/sender_port.h"
#include "net/tcp_connect.h"

namespace net {

MessageSend& MessageSend::Instance() { return engine::SingleInstance<MessageSend>::Get(); }

void MessageSend::SendMessageFun(const google::protobuf::Message& sendProto, int32_t cmd, bool compress,
                                 bool encrypt) {
  Bytes body = Serialize(sendProto);
  Bytes content = GeneratedMessage::Packing(std::move(body), 1, compress, encrypt);
  m_SendPB.set_cmd(cmd);
  m_SendPB.set_content(content.data(), content.size());
  // Encrypt comes first here but compress first in Packing; both are bools, so a swap would still
  // compile.
  m_SendPB.set_mark(GeneratedMessage::MakeMark(encrypt, compress));
  const Bytes frame = Serialize(m_SendPB);
  // The envelope outlives the call, so the mark is cleared once the frame is built; cmd and
  // content stay until the next send.
  m_SendPB.set_mark(0);

  TcpConnect& tcp = TcpConnect::Instance();
  if (!tcp.Connected()) {
    SenderPort::Instance().NotSent(sendProto);
    return;
  }
  // Measures the whole serialised envelope, not just the body; exactly kMaxSendBody bytes still
  // takes the normal path.
  if (frame.size() > size_t(TcpConnect::kMaxSendBody)) {
    // The connection refuses it and drops; say which request it was. It was not sent.
    engine::log::Warn("{} of {} bytes is longer than a frame allows; not sent", sendProto.GetTypeName(),
                      frame.size());
    tcp.SendToServer(frame);
    return;
  }
  tcp.SendToServer(frame);
  SenderPort::Instance().Sent(sendProto);
}

}  // namespace net
