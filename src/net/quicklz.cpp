#include "net/quicklz.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>

namespace net::quicklz {
namespace {

constexpr size_t kShortHeader = 3;
constexpr size_t kLongHeader = 9;
// Inputs of this size and more get the long header (the boundary is not 256).
constexpr size_t kLongHeaderFrom = 216;
constexpr size_t kMaxInput = 0xFFFFFFFFu - 400;
constexpr uint32_t kSentinel = 0x80000000u;
constexpr size_t kTableSize = 4096;
constexpr size_t kMinBody = 9;
constexpr uint8_t kLevelBits = 1 << 2;

// The decoder's positions by hash, plus one spare entry that takes the writes of positions not
// to be entered. Zero is below every block's base.
using Slots = std::array<uint32_t, kTableSize + 1>;
struct PositionTable {
  Slots slot{};
  uint64_t next_base = 1;
};
// Below this size clearing the table would cost more than stamping the entries.
constexpr size_t kStampedBelow = 16 << 10;

uint32_t Hash(uint32_t v) { return ((v >> 12) ^ v) & 0xFFF; }

uint32_t Read2(const uint8_t* b) { return b[0] | (uint32_t(b[1]) << 8); }
uint32_t Read3(const uint8_t* b) { return b[0] | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16); }
uint32_t Read4(const uint8_t* b) { return Read3(b) | (uint32_t(b[3]) << 24); }
// Little-endian loads and stores in one instruction.
uint64_t Load8(const uint8_t* b) {
  uint64_t v;
  std::memcpy(&v, b, 8);
  if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap64(v);
  return v;
}
uint32_t Load4(const uint8_t* b) {
  uint32_t v;
  std::memcpy(&v, b, 4);
  if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap32(v);
  return v;
}
void Store8(uint8_t* b, uint64_t v) {
  if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap64(v);
  std::memcpy(b, &v, 8);
}

// Copies a match of `len` bytes from `src` to `pos` (src + 3 <= pos, pos + len <= n - 4), with
// the overlapping case exact: such a match repeats the bytes since src. Chunked stores run up to
// 15 bytes past the match while they stay inside the block; the items that follow write those
// bytes again, and nothing reads them first.
[[gnu::always_inline]] inline void CopyMatch(uint8_t* o, size_t pos, size_t src, size_t len, size_t n) {
  uint8_t* d = o + pos;
  const uint8_t* s = o + src;
  const size_t dist = pos - src;
  const size_t room = n - pos;
  if (dist >= 16 && room >= len + 16) {
    // Each chunk reads only bytes that are already final.
    for (size_t k = 0; k < len; k += 16) std::memcpy(d + k, s + k, 16);
  } else if (dist >= 8 && room >= len + 8) {
    for (size_t k = 0; k < len; k += 8) std::memcpy(d + k, s + k, 8);
  } else if (dist < 8 && room >= len + 8) {
    // A period of 3 to 7 bytes, spread over 8 bytes by one multiplication (the copies of the
    // period do not overlap, so nothing carries), stored every whole number of periods.
    static constexpr uint64_t kSpread[8] = {0, 0, 0, 0x0001000001000001u, 0x0000000100000001u,
                                            0x0000010000000001u, 0x0001000000000001u, 0x0100000000000001u};
    const uint64_t pattern = (Load8(s) & ((uint64_t(1) << (8 * dist)) - 1)) * kSpread[dist];
    const size_t step = 8 - 8 % dist;
    for (size_t k = 0; k < len; k += step) Store8(d + k, pattern);
  } else if (dist >= len) {
    std::memcpy(d, s, len);
  } else {
    for (size_t k = 0; k < len; ++k) d[k] = s[k];
  }
}

void Put4(std::vector<uint8_t>& out, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = uint8_t(v >> (8 * i));
}

std::vector<uint8_t> WithHeader(bool compressed, size_t n, std::span<const uint8_t> body) {
  const bool long_header = n >= kLongHeaderFrom;
  const size_t hs = long_header ? kLongHeader : kShortHeader;
  const size_t total = hs + body.size();
  std::vector<uint8_t> out(total);
  out[0] = uint8_t(0x40 | kLevelBits | (long_header ? 2 : 0) | (compressed ? 1 : 0));
  if (long_header) {
    Put4(out, 1, uint32_t(total));
    Put4(out, 5, uint32_t(n));
  } else {
    out[1] = uint8_t(total);
    out[2] = uint8_t(n);
  }
  std::copy(body.begin(), body.end(), out.begin() + hs);
  return out;
}

// Decodes the body of a compressed block of n > 0 bytes into o. Entries of `slot` are
// positions plus `base` (always 0 unless kStamped); any entry not made by this call must read as
// a position at or past n once `base` is taken off.
template <bool kStamped>
void DecodeBody(uint8_t* o, size_t n, const uint8_t* in, size_t in_size, Slots& slot, uint32_t base_arg) {
  const uint32_t base = kStamped ? base_arg : 0;
  const uint8_t* ip = in;
  const uint8_t* const end = in + in_size;
  size_t pos = 0;     // output position
  size_t hashed = 0;  // next output position to enter into the table
  uint32_t r = 1;
  // Table entries come from the input bytes and from the match source rather than from bytes
  // just written, which would cost a store-to-load round trip per position. Each item comes in
  // two forms: checked, which bounds every read and write by itself, and unchecked, for which
  // the caller has made room (see the fast loop).

  // Every literal up to the next match or the end of the word, copied at once.
  auto literal_run = [&](auto checked) {
    const unsigned run = unsigned(std::countr_zero(r));
    size_t take = run;
    if constexpr (checked) {
      take = std::min<size_t>(run, n - pos);
      if (size_t(end - ip) < take) throw Error("QuickLZ literal truncated");
    }
    if (!checked || (n - pos >= 32 && size_t(end - ip) >= 32)) {
      std::memcpy(o + pos, ip, 32);  // a fixed-size copy; the bytes past the run are written again later
    } else {
      std::memcpy(o + pos, ip, take);
    }
    const size_t e = pos + take;
    // Up to two positions before the run waited for its first bytes (the run's word began
    // after a literal).
    for (; hashed < pos && hashed + 3 <= e; ++hashed) slot[Hash(Read3(o + hashed))] = base + uint32_t(hashed);
    size_t i = 0;
    if constexpr (!checked) {
      // Four positions from one 8-byte load, in order so that the newest wins a shared slot.
      for (; i + 6 <= take; i += 4) {
        const uint64_t w = Load8(ip + i);
        slot[Hash(uint32_t(w) & 0xFFFFFF)] = base + uint32_t(pos + i);
        slot[Hash(uint32_t(w >> 8) & 0xFFFFFF)] = base + uint32_t(pos + i + 1);
        slot[Hash(uint32_t(w >> 16) & 0xFFFFFF)] = base + uint32_t(pos + i + 2);
        slot[Hash(uint32_t(w >> 24) & 0xFFFFFF)] = base + uint32_t(pos + i + 3);
      }
    }
    for (; i + 3 <= take; ++i) {
      slot[Hash(checked ? Read3(ip + i) : Load4(ip + i) & 0xFFFFFF)] = base + uint32_t(pos + i);
    }
    if (hashed + 2 < e) hashed = e - 2;
    ip += take;
    pos = e;
    r >>= take;
  };

  auto match = [&](auto checked) {
    r >>= 1;
    if (checked && end - ip < 2) throw Error("QuickLZ match truncated");
    const uint32_t w = Read2(ip);
    ip += 2;
    const uint32_t h = w >> 4;
    size_t len = w & 0xF;
    if (len == 0) {
      if (checked && end - ip < 1) throw Error("QuickLZ match length truncated");
      len = *ip++;
      if (len < 3) throw Error("QuickLZ match too short");
    } else {
      len += 2;
    }
    // A match never reaches into the last 4 bytes of a block.
    if (n < 4 || pos + len > n - 4) throw Error("QuickLZ match past end");
    // An entry this call did not make reads as far beyond any position (no sum here: size_t
    // may be 32 bits wide).
    const size_t src = uint32_t(slot[h] - base);
    if (pos < 3 || src > pos - 3) throw Error("QuickLZ match source invalid");
    // The table now holds every position up to pos - 3; the last two before pos (when not inside
    // the previous match) and pos itself take their bytes from before pos and from the source.
    const uint64_t v = Read2(o + pos - 2) | (uint64_t(Load4(o + src)) << 16);
    slot[hashed + 2 <= pos ? Hash(uint32_t(v) & 0xFFFFFF) : kTableSize] = base + uint32_t(pos - 2);
    slot[hashed + 1 <= pos ? Hash(uint32_t(v >> 8) & 0xFFFFFF) : kTableSize] = base + uint32_t(pos - 1);
    slot[Hash(uint32_t(v >> 16) & 0xFFFFFF)] = base + uint32_t(pos);
    CopyMatch(o, pos, src, len, n);
    hashed = pos + len;
    pos += len;
  };

  // Fast loop: a control word is taken only with input room for all of its 31 items (at most 3
  // bytes each) plus the 32-byte read of a literal run, and a literal run only with 32 bytes of
  // output room. It stops short of the block's end; the checked loop finishes.
  constexpr size_t kWordInput = 4 + 31 * 3 + 32;
  for (;;) {
    if (r == 1) {
      if (size_t(end - ip) < kWordInput) break;
      r = Load4(ip);
      ip += 4;
      if ((r & kSentinel) == 0) throw Error("QuickLZ control word without sentinel");
    }
    if ((r & 1) == 0) {
      if (n - pos < 32) break;
      literal_run(std::false_type{});
    } else {
      match(std::false_type{});
    }
  }
  while (pos < n) {
    if (r == 1) {
      if (end - ip < 4) throw Error("QuickLZ control word truncated");
      r = Load4(ip);
      ip += 4;
      if ((r & kSentinel) == 0) throw Error("QuickLZ control word without sentinel");
    }
    if ((r & 1) == 0) {
      literal_run(std::true_type{});
    } else {
      match(std::true_type{});
    }
  }
}

}  // namespace

std::vector<uint8_t> Compress(std::span<const uint8_t> data) {
  if (data.empty()) return {};
  if (data.size() > kMaxInput) throw Error("QuickLZ input too large");
  const uint8_t* b = data.data();
  // Signed positions: n - 11 and the like are negative for small blocks.
  const int64_t n = int64_t(data.size());

  struct Slot {
    int64_t pos = 0;  // 0 doubles as "empty": position 0 is never a match source
    uint32_t val = 0;
  };
  std::vector<Slot> table(kTableSize);

  std::vector<uint8_t> body(4);
  body.reserve(data.size() + 400);
  size_t word_at = 0;
  uint32_t bits = 0;
  int count = 0;
  int64_t p = 0;
  int64_t lit_run = 0;
  auto next_word = [&] {
    Put4(body, word_at, bits | kSentinel);
    word_at = body.size();
    body.resize(body.size() + 4);
    bits = 0;
    count = 0;
  };

  while (p <= n - 11) {
    if (count == 31) {
      // Incompressible so far: past the middle and no real gain. Only checked here.
      if (p > n / 2 && int64_t(body.size()) > p - p / 32) return WithHeader(false, data.size(), data);
      next_word();
    }
    const uint32_t v = Read3(b + p);
    const uint32_t h = Hash(v);
    const Slot cand = table[h];
    table[h] = {p, v};
    bool usable = false;
    if (cand.pos != 0 && cand.val == v) {
      const int64_t dist = p - cand.pos;
      if (dist >= 3) {
        usable = true;
      } else if (dist == 1 && lit_run >= 3 && p >= 4) {
        usable = std::all_of(b + p - 3, b + p + 4, [&](uint8_t c) { return c == b[p]; });
      }
    }
    if (usable) {
      const int64_t cap = std::min<int64_t>(255, n - 4 - p);
      int64_t len = 3;
      while (len < cap && b[cand.pos + len] == b[p + len]) ++len;
      bits |= 1u << count;
      ++count;
      if (len <= 17) {
        const uint32_t w = (h << 4) | uint32_t(len - 2);
        body.push_back(uint8_t(w));
        body.push_back(uint8_t(w >> 8));
      } else {
        const uint32_t w = h << 4;
        body.push_back(uint8_t(w));
        body.push_back(uint8_t(w >> 8));
        body.push_back(uint8_t(len));
      }
      p += len;
      lit_run = 0;
    } else {
      body.push_back(b[p]);
      ++count;
      ++p;
      ++lit_run;
    }
  }
  while (p < n) {
    if (count == 31) next_word();
    body.push_back(b[p]);
    ++count;
    ++p;
  }
  Put4(body, word_at, bits | kSentinel);
  if (body.size() < kMinBody) body.resize(kMinBody, 0);
  return WithHeader(true, data.size(), body);
}

std::vector<uint8_t> Decompress(std::span<const uint8_t> block, size_t max_size) {
  if (block.empty()) throw Error("QuickLZ block is empty");
  const uint8_t flags = block[0];
  const size_t hs = (flags & 2) ? kLongHeader : kShortHeader;
  if (block.size() < hs) throw Error("QuickLZ header truncated");
  size_t total, n;
  if (hs == kLongHeader) {
    total = Read4(block.data() + 1);
    n = Read4(block.data() + 5);
  } else {
    total = block[1];
    n = block[2];
  }
  if (((flags >> 2) & 3) != 1) throw Error("QuickLZ level " + std::to_string((flags >> 2) & 3) + " not supported");
  if (((flags >> 4) & 3) != 0) throw Error("QuickLZ streaming blocks not supported");
  if (total < hs || total > block.size()) throw Error("QuickLZ total size out of range");
  if (n > max_size) throw Error("QuickLZ size " + std::to_string(n) + " over limit");

  if ((flags & 1) == 0) {
    if (total - hs < n) throw Error("QuickLZ stored block truncated");
    return std::vector<uint8_t>(block.begin() + hs, block.begin() + hs + n);
  }
  if (n == 0) throw Error("QuickLZ compressed block of size 0");
  const uint8_t* in = block.data() + hs;
  const size_t in_size = total - hs;
  // One body byte yields at most about 82 output bytes: reject absurd sizes before allocating.
  if (n / 82 > in_size) throw Error("QuickLZ size inconsistent with block");

  std::vector<uint8_t> out(n);
  if (n < kStampedBelow) {
    // A small block does not pay for clearing the whole table: the table outlives the call, an
    // entry is a position plus this block's base, and the base moves past every block, so
    // entries left by earlier blocks read as invalid. Every 4 GiB the table starts over.
    static thread_local std::unique_ptr<PositionTable> table;
    if (!table) table = std::make_unique<PositionTable>();
    if (table->next_base + n > std::numeric_limits<uint32_t>::max()) *table = PositionTable{};
    const uint32_t base = uint32_t(table->next_base);
    table->next_base += n;
    DecodeBody<true>(out.data(), n, in, in_size, table->slot, base);
  } else {
    Slots slot;
    slot.fill(std::numeric_limits<uint32_t>::max());  // far beyond any position
    DecodeBody<false>(out.data(), n, in, in_size, slot, 0);
  }
  return out;
}

}  // namespace net::quicklz
