// The text rules on any bytes: the error box's period rule keeps the text
// whole, with at most one "." added; the tooltip and face-name cuts keep a
// start of the text that ends on a character boundary and within the limit;
// the settings path ends in the file name whatever units the path holds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "config/SettingsPath.h"
#include "framework/ErrorText.h"
#include "framework/Utf8.h"
#include "tray/TrayTooltip.h"

namespace {

bool EndsOnCharacterBoundary(std::string_view text, std::size_t end) {
  std::size_t at = 0;
  while (at < end) at += vantrel::Utf8CharacterAt(text, at).size;
  return at == end;
}

void CheckCut(std::string_view text, std::string_view cut) {
  if (!text.starts_with(cut) || !EndsOnCharacterBoundary(text, cut.size())) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string shown = vantrel::ErrorDisplayText(text);
  if (shown != text && shown != std::string(text) + ".") std::abort();

  for (const auto counting :
       {vantrel::TextCounting::kShiftJisBytes, vantrel::TextCounting::kCharacters}) {
    const std::string tip = vantrel::TrayTooltipFromHint(text, counting);
    CheckCut(text, tip);
    std::size_t counted = 0;
    for (std::size_t at = 0; at < tip.size();) {
      const vantrel::Utf8Character character = vantrel::Utf8CharacterAt(tip, at);
      if (character.code == U'|') std::abort();
      counted += vantrel::CountOf(character.code, counting);
      at += character.size;
    }
    if (counted > vantrel::kTrayTooltipLimit) std::abort();
  }
  CheckCut(text, vantrel::CutToUtf16Units(text, 31));

  std::wstring path;
  for (std::size_t i = 0; i + 1 < size; i += 2) {
    path.push_back(static_cast<wchar_t>(data[i] | (data[i + 1] << 8)));
  }
  if (!vantrel::SettingsPathForModule(path).ends_with(L"\\zuvirozo.ini")) std::abort();
  return 0;
}
