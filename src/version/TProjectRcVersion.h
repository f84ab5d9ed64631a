#pragma once

#include <cstdint>
#include <span>

namespace vantrel {

// Reads the FileVersion string of the running executable's own version record.
// The record is found by the constructor among the program's resources, read
// in place, without the system's version library: that library is no known
// system DLL, so importing it would let a copy beside the program load.
// GetFileVersion looks the string up through the record's first translation.
class TProjectRcVersion final {
 public:
  TProjectRcVersion();

  // Copies the FileVersion string (UTF-8) into `buffer` of `size` bytes.
  // False, with the buffer untouched, when the executable has no usable
  // record, the string is missing, or it does not fit together with its
  // terminator.
  bool GetFileVersion(char* buffer, std::uint32_t size);

 private:
  // The program's version resource, mapped for as long as the program runs;
  // empty when it has none.
  std::span<const std::uint8_t> record;
};

}  // namespace vantrel
