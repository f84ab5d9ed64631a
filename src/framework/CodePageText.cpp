/*
 * Converts text between a code page and UTF-16 with two calls each way: the first measures the
 * result, the second fills a string of exactly that size.
 */
#include "framework/CodePageText.h"

namespace vantrel {

std::wstring ToWide(std::string_view text, UINT codePage) {
  const int size = static_cast<int>(text.size());
  // The length is passed explicitly, so no terminator is counted; an empty or unconvertible text
  // measures zero and comes back empty.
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

}  // namespace vantrel
