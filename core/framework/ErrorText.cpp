/*
 * Adds a final "." unless the last code point is "." or sorts below it. "Failed" becomes
 * "Failed."; a broken final byte reads as U+FFFD and so also gets one.
 */
#include "framework/ErrorText.h"

#include "framework/Utf8.h"

namespace vantrel {

std::string ErrorDisplayText(std::string_view message) {
  std::string text(message);
  if (!message.empty() && Utf8CharacterAt(message, LastCharacterStart(message)).code > U'.') {
    text += '.';
  }
  return text;
}

}  // namespace vantrel
