#include "version/TProjectRcVersion.h"

#include <windows.h>

#include <cstring>
#include <string>

#include "framework/UnicodeText.h"
#include "version/VersionRecord.h"

namespace vantrel {

TProjectRcVersion::TProjectRcVersion() {
  const HMODULE module = GetModuleHandleW(nullptr);
  const HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(VS_VERSION_INFO), RT_VERSION);
  const HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
  const void* bytes = loaded ? LockResource(loaded) : nullptr;
  if (bytes) record = {static_cast<const std::uint8_t*>(bytes), SizeofResource(module, found)};
}

bool TProjectRcVersion::GetFileVersion(char* buffer, std::uint32_t size) {
  const std::optional<VersionText> value = FindVersionText(record, u"FileVersion");
  if (!value) return false;
  const std::wstring wide(value->text.begin(), value->text.end());
  const std::string text = ToUtf8(wide);
  // The recorded length counts the characters and the terminator. A record
  // whose length leaves the terminator out (some resource compilers write
  // such records) must not overrun the buffer either, so the text itself has
  // to fit too.
  if (value->recordedLength > size || text.size() >= size) return false;
  std::memcpy(buffer, text.c_str(), text.size() + 1);
  return true;
}

}  // namespace vantrel
