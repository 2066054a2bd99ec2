/*
 * Converts numbers to and from raw bytes by shifts, so the result does not depend on the machine's
 * byte order. Single and Double travel as their bit patterns. The caller provides the full 2, 4 or
 * 8 bytes at p, which needs no alignment.
 */
#pragma once
// Little-endian numbers of the record files: Integer 16-bit, Long 32-bit,
// Currency 64-bit (ten-thousandths), Single and Double IEEE, Boolean a
// 16-bit -1 or 0.
#include <cstdint>
#include <cstring>

namespace octets {

inline int16_t lireInt16(const char* p) {
  const auto* u = reinterpret_cast<const unsigned char*>(p);
  // Unsigned bytes keep the low one from sign-extending over the high one: FE FF gives 0xFFFE,
  // that is -2.
  return int16_t(uint16_t(u[0] | (u[1] << 8)));
}
inline int32_t lireInt32(const char* p) {
  const auto* u = reinterpret_cast<const unsigned char*>(p);
  // Widened before the shift: a top byte of 0x80 or more would overflow a signed int.
  return int32_t(uint32_t(u[0]) | (uint32_t(u[1]) << 8) | (uint32_t(u[2]) << 16) | (uint32_t(u[3]) << 24));
}
inline float lireSingle(const char* p) {
  const uint32_t v = uint32_t(lireInt32(p));
  float f;
  std::memcpy(&f, &v, 4);
  return f;
}
inline double lireDouble(const char* p) {
  uint64_t v = 0;
  // From the highest byte down, each step pushing the earlier ones up by eight bits.
  for (int i = 7; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(p[i]);
  double d;
  std::memcpy(&d, &v, 8);
  return d;
}
inline int64_t lireInt64(const char* p) {
  uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(p[i]);
  return int64_t(v);
}
// Any nonzero value reads as true, not just -1.
inline bool lireBooleen(const char* p) { return lireInt16(p) != 0; }

inline void ecrireInt16(char* p, int16_t v) {
  p[0] = char(uint16_t(v) & 0xFF);
  p[1] = char((uint16_t(v) >> 8) & 0xFF);
}
inline void ecrireInt32(char* p, int32_t v) {
  // Lowest byte first: 258 (0x0102) is stored as 02 01 00 00.
  for (int i = 0; i < 4; ++i) p[i] = char((uint32_t(v) >> (8 * i)) & 0xFF);
}
inline void ecrireSingle(char* p, float f) {
  uint32_t v;
  std::memcpy(&v, &f, 4);
  ecrireInt32(p, int32_t(v));
}
inline void ecrireDouble(char* p, double d) {
  uint64_t v;
  std::memcpy(&v, &d, 8);
  for (int i = 0; i < 8; ++i) p[i] = char((v >> (8 * i)) & 0xFF);
}
inline void ecrireInt64(char* p, int64_t v) {
  for (int i = 0; i < 8; ++i) p[i] = char((uint64_t(v) >> (8 * i)) & 0xFF);
}
inline void ecrireBooleen(char* p, bool b) { ecrireInt16(p, b ? -1 : 0); }

}  // namespace octets
