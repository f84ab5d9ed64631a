#include "version/TProjectRcVersion.h"

#include <windows.h>

#include <cstring>

#include "framework/ModulePath.h"
#include "framework/UnicodeText.h"

namespace vantrel {

TProjectRcVersion::TProjectRcVersion() : modulePath(ModulePath()) {
  DWORD handle = 0;
  const DWORD size = GetFileVersionInfoSizeW(modulePath.c_str(), &handle);
  if (size == 0) return;
  versionData = std::make_unique<std::byte[]>(size);
  if (!GetFileVersionInfoW(modulePath.c_str(), handle, size, versionData.get())) return;

  void* value = nullptr;
  UINT length = 0;
  if (!VerQueryValueW(versionData.get(), L"\\VarFileInfo\\Translation", &value, &length) ||
      length < sizeof(std::uint32_t)) {
    return;
  }
  translation = static_cast<std::uint32_t*>(value);
  // Stored as language, code page; the sub-block names want the language first.
  *translation = (*translation << 16) | (*translation >> 16);
}

bool TProjectRcVersion::GetFileVersion(char* buffer, std::uint32_t size) {
  if (!translation) return false;
  wchar_t subBlock[128];
  wsprintfW(subBlock, L"\\StringFileInfo\\%08lx\\%s", static_cast<unsigned long>(*translation),
            L"FileVersion");
  void* value = nullptr;
  UINT length = 0;
  if (!VerQueryValueW(versionData.get(), subBlock, &value, &length)) return false;
  const std::string text = ToUtf8(static_cast<const wchar_t*>(value));
  // The recorded length counts the characters and the terminator. A record
  // whose length leaves the terminator out (some resource compilers write
  // such records) must not overrun the buffer either, so the text itself has
  // to fit too.
  if (length > size || text.size() >= size) return false;
  std::memcpy(buffer, text.c_str(), text.size() + 1);
  return true;
}

}  // namespace vantrel
