#include "config/TIniFile.h"

#include <windows.h>

#include "config/EIniFileException.h"
#include "config/IsLinkedFile.h"
#include "config/TemporaryFile.h"
#include "framework/UnicodeText.h"
#include "framework/OwnedFile.h"
#include "texts/UiTexts.h"

namespace vantrel {
namespace {

bool IsAnsiLeadByte(unsigned char byte) { return IsDBCSLeadByte(byte) != FALSE; }

// A value of the file as the program's UTF-8 (a broken sequence of a UTF-8
// file as U+FFFD): a value of an ANSI file keeps at most one byte less than
// the profile functions' buffer, as it always did.
std::string FileToUtf8(const IniDocument& document, const std::string& text) {
  if (document.IsUtf8()) return ToUtf8(ToWide(text));
  const std::string_view kept =
      IniDocument::CutToBytes(text, TIniFile::kReadBufferSize - 1, IsAnsiLeadByte);
  return ToUtf8(ToWide(kept, CP_ACP));
}

// A UTF-8 text in the file's own encoding; nothing when its code page cannot
// hold it.
std::optional<std::string> Utf8ToFile(const IniDocument& document, std::string_view text) {
  if (document.IsUtf8()) return std::string(text);
  return FromWideExactly(ToWide(text), CP_ACP);
}

// The whole file, or nothing with whether it is missing or could not be read.
std::optional<std::string> ReadWhole(const std::wstring& path, bool& missing) {
  const HANDLE opened = CreateFileW(path.c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (opened == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    missing = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    return std::nullopt;
  }
  missing = false;
  const OwnedFile file(opened);
  std::string bytes;
  char buffer[65536];
  DWORD read = 0;
  while (ReadFile(file.Get(), buffer, sizeof buffer, &read, nullptr)) {
    if (read == 0) return bytes;
    bytes.append(buffer, read);
  }
  return std::nullopt;
}

}  // namespace

TIniFile::TIniFile(std::wstring path) : path_(std::move(path)) {}

TIniFile::Loaded& TIniFile::Content() const {
  if (!content_) {
    bool missing = false;
    const std::optional<std::string> bytes = ReadWhole(path_, missing);
    const std::string original = bytes.value_or("");
    content_.emplace(
        Loaded{IniDocument(original, IsAnsiLeadByte), original, !missing, bytes.has_value()});
  }
  return *content_;
}

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& defaultValue) const {
  const IniDocument& document = Content().document;
  const std::optional<std::string> fileSection = Utf8ToFile(document, section);
  const std::optional<std::string> fileKey = Utf8ToFile(document, key);
  const std::optional<std::string> value =
      fileSection && fileKey ? document.Value(*fileSection, *fileKey) : std::nullopt;
  if (!value) return defaultValue;
  return FileToUtf8(document, *value);
}

void TIniFile::WriteString(const std::string& section, const std::string& key,
                           const std::string& value) {
  IniDocument& document = Content().document;
  const std::optional<std::string> fileSection = Utf8ToFile(document, section);
  const std::optional<std::string> fileKey = Utf8ToFile(document, key);
  const std::optional<std::string> fileValue = Utf8ToFile(document, value);
  if (fileSection && fileKey && fileValue) document.SetValue(*fileSection, *fileKey, *fileValue);
}

void TIniFile::Refuse() const {
  throw EIniFileException(ToUtf8(path_) + VANTREL_TEXT_CANNOT_WRITE);
}

void TIniFile::UpdateFile() {
  // A read-only file is refused up front: a privileged account could otherwise
  // replace it all the same. So is a file that is a link, so that a save never
  // lands somewhere the user did not see; and one that could not be read, whose
  // lines would otherwise be lost.
  const DWORD attributes = GetFileAttributesW(path_.c_str());
  const Loaded& content = Content();
  if ((attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) ||
      IsLinkedFile(path_) || (content.exists && !content.readable)) {
    Refuse();
  }
  if (content.document.Bytes() == content.original) return;
  TemporaryFile replacement(path_ + L".tmp");
  if (!replacement.Write(content.document.Bytes()) || !replacement.Replace(path_, content.exists)) {
    Refuse();
  }
  content_.reset();  // read again when asked: the file is the one now on the disk
}

}  // namespace vantrel
