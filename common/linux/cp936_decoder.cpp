/*
 * Turns one CP936 character of one or two bytes into a UTF-32 code point, through an iconv
 * descriptor opened once in the constructor and closed in the destructor. Each decode resets the
 * descriptor first, so no state carries over from the call before.
 */
#include "common/cp936_decoder.h"

#include <iconv.h>
#include <stdexcept>

namespace common {

Cp936Decoder::Cp936Decoder() : converter_(iconv_open("UTF-32LE", "CP936")) {
  if (converter_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("CP936 converter missing");
}

Cp936Decoder::~Cp936Decoder() { iconv_close(static_cast<iconv_t>(converter_)); }

char32_t Cp936Decoder::decode(const unsigned char* bytes, std::size_t length) {
  iconv_t cd = static_cast<iconv_t>(converter_);
  char inBuf[2] = {static_cast<char>(bytes[0]), length > 1 ? static_cast<char>(bytes[1]) : '\0'};
  char* inPtr = inBuf;
  char32_t out[2] = {};
  char* outPtr = reinterpret_cast<char*>(out);
  std::size_t inLeft = length, outLeft = sizeof out;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  // Exactly one character must come out: out holds 8 bytes, so 4 must be left.
  if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0 ||
      outLeft != sizeof out - 4)
    return kNoCharacter;
  return out[0];
}

} // namespace common
