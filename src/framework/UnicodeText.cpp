/*
 * Converts between UTF-8, or a given code page, and UTF-16 in two passes. The first call measures
 * the output, and the second fills a string of exactly that size.
 */
#include "framework/UnicodeText.h"

namespace vantrel {

std::wstring ToWide(std::string_view text, UINT codePage) {
  const int size = static_cast<int>(text.size());
  // An empty input makes both calls return 0, which gives an empty string.
  std::wstring wide(
      static_cast<std::size_t>(MultiByteToWideChar(codePage, 0, text.data(), size, nullptr, 0)),
      L'\0');
  MultiByteToWideChar(codePage, 0, text.data(), size, wide.data(), static_cast<int>(wide.size()));
  return wide;
}

std::string FromWide(std::wstring_view text, UINT codePage) {
  const int size = static_cast<int>(text.size());
  std::string bytes(static_cast<std::size_t>(WideCharToMultiByte(codePage, 0, text.data(), size,
                                                                 nullptr, 0, nullptr, nullptr)),
                    '\0');
  WideCharToMultiByte(codePage, 0, text.data(), size, bytes.data(), static_cast<int>(bytes.size()),
                      nullptr, nullptr);
  return bytes;
}

std::optional<std::string> FromWideExactly(std::wstring_view text, UINT codePage) {
  std::string bytes = FromWide(text, codePage);
  // If the round trip back to UTF-16 differs from the input, some character was one the code page
  // could not hold.
  if (ToWide(bytes, codePage) != text) return std::nullopt;
  return bytes;
}

std::string WindowTextOf(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  // The length asked for first may be larger than what is copied, so the text is cut to the count
  // the call returns. The extra unit made room for the terminating zero.
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return ToUtf8(text);
}

void SetWindowTextOf(HWND window, std::string_view text) {
  SetWindowTextW(window, ToWide(text).c_str());
}

}  // namespace vantrel
