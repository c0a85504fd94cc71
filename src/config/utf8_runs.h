#pragma once
// One step of the fast UTF-8 checks: twelve bytes that are four ordinary three-byte sequences
// (most CJK text).
#if defined(__SSE2__)
#include <emmintrin.h>

namespace config::detail {

// Bit masks over the 16 bytes at `v`: continuation bytes, and leads of three-byte sequences
// E1..EC or EE..EF (E0 and ED, with their narrower second byte, need the full check).
struct ThreeByteMasks {
  unsigned cont;
  unsigned leads;
  explicit ThreeByteMasks(__m128i v)
      : cont(unsigned(_mm_movemask_epi8(
            _mm_cmpeq_epi8(_mm_and_si128(v, _mm_set1_epi8(char(0xC0))), _mm_set1_epi8(char(0x80)))))) {
    const __m128i lead = _mm_cmpeq_epi8(_mm_and_si128(v, _mm_set1_epi8(char(0xF0))), _mm_set1_epi8(char(0xE0)));
    const __m128i narrow = _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(char(0xE0))),
                                        _mm_cmpeq_epi8(v, _mm_set1_epi8(char(0xED))));
    leads = unsigned(_mm_movemask_epi8(_mm_andnot_si128(narrow, lead)));
  }
};

// True when the 16 bytes at `v` start with four such three-byte sequences.
inline bool FourThreeByteSequences(__m128i v) {
  const ThreeByteMasks m(v);
  // Leads at 0, 3, 6 and 9, continuation bytes between them.
  return (m.cont & 0x0DB6u) == 0x0DB6u && (m.leads & 0x0249u) == 0x0249u;
}

// How many of the first `n` (at most 15) bytes at `v` are whole such sequences in a row from
// the first byte: 0, 3, 6, 9, 12 or 15.
inline unsigned ThreeByteRun(__m128i v, unsigned n) {
  const ThreeByteMasks m(v);
  // Bytes that break the pattern of leads at 0, 3, 6, ... and continuation bytes between.
  const unsigned wrong = ((m.cont ^ 0x6DB6u) & 0x6DB6u) | ((m.leads ^ 0x1249u) & 0x1249u);
  const unsigned upto = wrong == 0 ? 15u : unsigned(__builtin_ctz(wrong));
  return (upto < n ? upto : n) / 3 * 3;
}

}  // namespace config::detail
#endif
