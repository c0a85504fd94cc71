// The receive path without the socket: an arbitrary byte stream, arriving in chunks whose sizes
// the input also chooses, through the frame reader, the envelope decoder and the unpacking.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>

#include "net/envelope.h"
#include "net/frame_reader.h"
#include "net/generated_message.h"
#include "net/settings.h"

namespace {

class Chunks : public net::ByteSource {
 public:
  Chunks(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  // Lets the next `n` bytes arrive.
  void Arrive(size_t n) { arrived_ = std::min(size_, arrived_ + n); }
  bool Done() const { return read_ == size_; }
  size_t Available() override { return arrived_ - read_; }
  size_t Read(uint8_t* out, size_t size) override {
    const size_t n = std::min(size, Available());
    std::copy(data_ + read_, data_ + read_ + n, out);
    read_ += n;
    return n;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t arrived_ = 0;
  size_t read_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  net::Settings().max_frame_length = 1 << 20;
  net::Settings().max_unpacked_length = 1 << 20;
  const size_t chunk = 1 + data[0] % 64;
  Chunks source(data + 1, size - 1);
  net::FrameReader reader;
  std::deque<net::Bytes> frames;
  // Bounded: every step either consumes bytes or is followed by new arrivals.
  for (size_t steps = 0; steps < 4 * size + 8; ++steps) {
    source.Arrive(chunk);
    try {
      reader.Step(source, frames);
    } catch (const std::exception&) {
      break;  // the connection would drop here
    }
    while (!frames.empty()) {
      try {
        const auto envelope = net::DecodeEnvelope(frames.front());
        net::GeneratedMessage::Unpack(envelope.content, envelope.mark);
      } catch (const std::exception&) {
      }
      frames.pop_front();
    }
    if (source.Done() && reader.readHead) break;
  }
  return 0;
}
