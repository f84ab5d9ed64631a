// Version records of any bytes are walked without a step outside them: the
// sanitizers watch every read.
#include <cstddef>
#include <cstdint>
#include <span>

#include "version/VersionRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vantrel::FindVersionText(std::span(data, size), u"FileVersion");
  return 0;
}
