#pragma once
// The system's CP936 (GBK) converter, asked one code at a time while the GBK codec builds its
// tables. One implementation per platform.

#include <cstddef>

namespace common {

inline constexpr char32_t kNoCharacter = 0xFFFFFFFF;

class Cp936Decoder {
public:
  // Throws std::runtime_error when the system has no CP936 converter.
  Cp936Decoder();
  ~Cp936Decoder();
  Cp936Decoder(const Cp936Decoder&) = delete;
  Cp936Decoder& operator=(const Cp936Decoder&) = delete;

  // The character that these one or two bytes encode; kNoCharacter for an invalid code.
  char32_t decode(const unsigned char* bytes, std::size_t length);

private:
  void* converter_;
};

} // namespace common
