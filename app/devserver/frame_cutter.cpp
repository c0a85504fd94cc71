/*
 * Buffers arriving bytes and cuts whole bodies off the front by advancing start_. The header at
 * start_ is checked once four bytes are there, and a bad length sets broken_, which is never
 * cleared and stops further reading.
 */
#include "frame_cutter.h"

namespace devserver {
namespace {

// Bytes 0, 0, 1, 2 give 258; a top byte of 128 or more gives a negative length, which callers
// reject.
int32_t Length(const uint8_t* h) {
  return int32_t(uint32_t(h[0]) << 24 | uint32_t(h[1]) << 16 | uint32_t(h[2]) << 8 | h[3]);
}

}  // namespace

bool FrameCutter::Add(std::span<const uint8_t> bytes) {
  if (broken_) return false;
  if (start_ > 0 && start_ == buffer_.size()) {
    buffer_.clear();
    start_ = 0;
  }
  buffer_.insert(buffer_.end(), bytes.begin(), bytes.end());
  // A header is checked as soon as it is whole.
  if (buffer_.size() - start_ >= 4) {
    const int32_t n = Length(buffer_.data() + start_);
    if (n < 0 || size_t(n) > maxFrame_) broken_ = true;
  }
  return !broken_;
}

bool FrameCutter::HasFrame() const {
  const size_t left = buffer_.size() - start_;
  if (broken_ || left < 4) return false;
  const int32_t n = Length(buffer_.data() + start_);
  return n >= 0 && size_t(n) <= maxFrame_ && left - 4 >= size_t(n);
}

std::optional<net::Bytes> FrameCutter::Next() {
  if (broken_) return std::nullopt;
  const size_t left = buffer_.size() - start_;
  if (left < 4) return std::nullopt;
  const uint8_t* h = buffer_.data() + start_;
  const int32_t n = Length(h);
  if (n < 0 || size_t(n) > maxFrame_) {
    broken_ = true;
    return std::nullopt;
  }
  if (left - 4 < size_t(n)) return std::nullopt;
  net::Bytes body(h + 4, h + 4 + n);
  start_ += 4 + size_t(n);
  if (start_ == buffer_.size()) {
    buffer_.clear();
    start_ = 0;
  } else if (start_ >= 4096 && start_ * 2 >= buffer_.size()) {
    // At least half the buffer is read by now, so no more bytes move than are dropped: 5000 read
    // of 9000 moves 4000.
    buffer_.erase(buffer_.begin(), buffer_.begin() + std::ptrdiff_t(start_));
    start_ = 0;
  }
  // The next frame's header, if it has come, is checked now.
  if (buffer_.size() - start_ >= 4) {
    const int32_t m = Length(buffer_.data() + start_);
    // The body already cut is still returned; only later calls see the break.
    if (m < 0 || size_t(m) > maxFrame_) broken_ = true;
  }
  return body;
}

}  // namespace devserver
