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

// How many of the first `n` (at most 15) bytes at `v` are whole three-byte sequences with
// the leads of FourThreeByteSequences, in a row from the first byte: 0, 3, 6, 9, 12 or 15.
inline unsigned ThreeByteRun(__m128i v, unsigned n) {
  const unsigned cont = unsigned(_mm_movemask_epi8(
      _mm_cmpeq_epi8(_mm_and_si128(v, _mm_set1_epi8(char(0xC0))), _mm_set1_epi8(char(0x80)))));
  const __m128i lead = _mm_cmpeq_epi8(_mm_and_si128(v, _mm_set1_epi8(char(0xF0))), _mm_set1_epi8(char(0xE0)));
  const __m128i narrow = _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(char(0xE0))),
                                      _mm_cmpeq_epi8(v, _mm_set1_epi8(char(0xED))));
  const unsigned leads = unsigned(_mm_movemask_epi8(_mm_andnot_si128(narrow, lead)));
  // Bytes that break the pattern of leads at 0, 3, 6, ... and continuation bytes between.
  const unsigned wrong = ((cont ^ 0x6DB6u) & 0x6DB6u) | ((leads ^ 0x1249u) & 0x1249u);
  const unsigned upto = wrong == 0 ? 15u : unsigned(__builtin_ctz(wrong));
  const unsigned whole = (upto < n ? upto : n) / 3 * 3;
  return whole;
}

}  // namespace config::detail
#endif
