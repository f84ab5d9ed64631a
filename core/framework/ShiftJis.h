#pragma once

namespace vantrel {

// Lead bytes of a double-byte character in code page 932.
constexpr bool IsShiftJisLeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

}  // namespace vantrel
