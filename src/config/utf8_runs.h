#pragma once
// One step of the fast UTF-8 checks: twelve bytes that are four ordinary three-byte sequences
// (most CJK text).
#if defined(__SSE2__)
#include <emmintrin.h>

namespace config::detail {

// True when the 16 bytes at `v` start with four three-byte sequences whose leads are E1..EC or
// EE..EF (E0 and ED, with their narrower second byte, need the full check).
inline bool FourThreeByteSequences(__m128i v) {
  const unsigned cont = unsigned(_mm_movemask_epi8(
      _mm_cmpeq_epi8(_mm_and_si128(v, _mm_set1_epi8(char(0xC0))), _mm_set1_epi8(char(0x80)))));
  const __m128i lead = _mm_cmpeq_epi8(_mm_and_si128(v, _mm_set1_epi8(char(0xF0))), _mm_set1_epi8(char(0xE0)));
  const __m128i narrow = _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(char(0xE0))),
                                      _mm_cmpeq_epi8(v, _mm_set1_epi8(char(0xED))));
  const unsigned leads = unsigned(_mm_movemask_epi8(_mm_andnot_si128(narrow, lead)));
  // Leads at 0, 3, 6 and 9, continuation bytes between them.
  return (cont & 0x0DB6u) == 0x0DB6u && (leads & 0x0249u) == 0x0249u;
}

}  // namespace config::detail
#endif
