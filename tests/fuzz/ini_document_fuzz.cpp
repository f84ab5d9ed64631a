// The settings reader and writer on any file: never crashes, a value it is
// given reads back as given, and the values it is not given stay as they were.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "config/IniDocument.h"
#include "framework/ShiftJis.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using vantrel::IniDocument;
  vantrel::IniDocument document(std::string(reinterpret_cast<const char*>(data), size),
                                vantrel::IsShiftJisLeadByte);
  const auto other = document.Value("System", "Other");
  const auto elsewhere = document.Value("Else", "DispFontSize");
  const std::string face = "\x82\x6C\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4E";
  document.SetValue("System", "DispFontName", face);
  document.SetValue("System", "DispFontSize", "12");
  if (document.Value("System", "DispFontName") != face) std::abort();
  if (document.Value("System", "DispFontSize") != "12") std::abort();
  if (document.Value("System", "Other") != other) std::abort();
  if (document.Value("Else", "DispFontSize") != elsewhere) std::abort();
  return 0;
}
