#pragma once
// Vector pieces shared by the filters and the edge search (SSE2, SSSE3 where the build allows;
// x86-64-v2 has both).

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__SSSE3__)
#include <tmmintrin.h>
#endif

namespace imagomet::imaging {

#if defined(__SSE2__)
// blue + green + red of four pixels, one sum per 32-bit lane.
inline __m128i sumaKanalow(__m128i v) {
#if defined(__SSSE3__)
  // Byte pairs (blue + green, red + 0), then the two pairs of each pixel.
  const __m128i pary = _mm_maddubs_epi16(v, _mm_set1_epi32(0x00010101));
  return _mm_madd_epi16(pary, _mm_set1_epi32(0x00010001));
#else
  const __m128i niebieskiCzerwony = _mm_and_si128(v, _mm_set1_epi32(0x00FF00FF));
  const __m128i zielony = _mm_and_si128(_mm_srli_epi32(v, 8), _mm_set1_epi32(0xFF));
  return _mm_add_epi32(_mm_madd_epi16(niebieskiCzerwony, _mm_set1_epi32(0x00010001)), zielony);
#endif
}

// The low byte of each lane copied into blue, green and red; the fourth byte zero.
inline __m128i trzyRazy(__m128i g) {
#if defined(__SSSE3__)
  return _mm_shuffle_epi8(g, _mm_setr_epi8(0, 0, 0, -1, 4, 4, 4, -1, 8, 8, 8, -1, 12, 12, 12, -1));
#else
  return _mm_or_si128(_mm_or_si128(g, _mm_slli_epi32(g, 8)), _mm_slli_epi32(g, 16));
#endif
}
#endif

#if defined(__SSE2__)
// The grey values (blue + green + red + 1) / 3 of four pixels, one per 32-bit lane. The
// multiplication by 0x5556 and shift by 16 is exact for every sum of three bytes.
inline __m128i szare4(__m128i v) {
  const __m128i s1 = _mm_add_epi32(sumaKanalow(v), _mm_set1_epi32(1));
  return _mm_mulhi_epu16(s1, _mm_set1_epi32(0x5556));
}
#endif

} // namespace imagomet::imaging
