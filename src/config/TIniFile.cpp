#include "config/TIniFile.h"

#include <windows.h>

#include "config/EIniFileException.h"
#include "config/FileReplacer.h"
#include "config/IsLinkedFile.h"
#include "config/SettingsPath.h"
#include "config/TemporaryFile.h"
#include "config/Win32FileSteps.h"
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

// Which file a path named when it was read: a file changed or replaced since
// differs in one of them.
struct FileIdentity {
  DWORD volume;
  DWORD indexHigh;
  DWORD indexLow;
  DWORD sizeHigh;
  DWORD sizeLow;
  DWORD lastWriteLow;
  DWORD lastWriteHigh;
  bool operator==(const FileIdentity&) const = default;
  bool SizeAndTimeAre(const WIN32_FILE_ATTRIBUTE_DATA& data) const {
    return sizeHigh == data.nFileSizeHigh && sizeLow == data.nFileSizeLow &&
           lastWriteLow == data.ftLastWriteTime.dwLowDateTime &&
           lastWriteHigh == data.ftLastWriteTime.dwHighDateTime;
  }
};

std::optional<FileIdentity> IdentityOf(HANDLE file) {
  BY_HANDLE_FILE_INFORMATION information{};
  if (!GetFileInformationByHandle(file, &information)) return std::nullopt;
  return FileIdentity{information.dwVolumeSerialNumber,
                      information.nFileIndexHigh,
                      information.nFileIndexLow,
                      information.nFileSizeHigh,
                      information.nFileSizeLow,
                      information.ftLastWriteTime.dwLowDateTime,
                      information.ftLastWriteTime.dwHighDateTime};
}

// What a settings file held at the last read or write: the clock has one
// settings file, and a button release asks for it again and again.
struct Snapshot {
  std::wstring path;
  FileIdentity identity;
  IniDocument document;
};

std::optional<Snapshot>& LastSeen() {
  static std::optional<Snapshot> snapshot;
  return snapshot;
}

// An open file, or none with the system's last error telling why.
OwnedFile OpenToRead(const std::wstring& path) {
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  return OwnedFile(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

// The rest of an open file, or nothing when it could not be read.
std::optional<std::string> ReadRest(const OwnedFile& file) {
  std::string bytes;
  char buffer[65536];
  DWORD read = 0;
  while (ReadFile(file.Get(), buffer, sizeof buffer, &read, nullptr)) {
    if (read == 0) return bytes;
    bytes.append(buffer, read);
  }
  return std::nullopt;
}

std::wstring LocalAppData() {
  wchar_t folder[MAX_PATH];
  const DWORD length = GetEnvironmentVariableW(L"LOCALAPPDATA", folder, MAX_PATH);
  return length > 0 && length < MAX_PATH ? std::wstring(folder, length) : std::wstring();
}

}  // namespace

TIniFile::TIniFile(std::wstring path) : TIniFile(std::move(path), Win32FileSteps::Instance()) {}

TIniFile::TIniFile(std::wstring path, FileSteps& steps) : path_(std::move(path)), steps_(steps) {}

TIniFile::Loaded& TIniFile::Content() const {
  if (!content_) content_.emplace(Load());
  return *content_;
}

TIniFile::Loaded TIniFile::Load() const {
  const auto loaded = [](std::string bytes, bool exists) {
    IniDocument document(bytes, IsAnsiLeadByte);
    return Loaded{std::move(document), std::move(bytes), exists, true};
  };
  FileReplacer(steps_).Recover(path_, BackupPath());
  const OwnedFile file(OpenToRead(path_));
  std::optional<Snapshot>& seen = LastSeen();
  if (!file) {
    if (Win32FileSteps::LastOutcome() != FileOutcome::Missing) {
      // Held by another program for now: what it held at the last read is
      // still good while its size and time say that nobody changed it.
      WIN32_FILE_ATTRIBUTE_DATA data{};
      if (seen && seen->path == path_ &&
          GetFileAttributesExW(path_.c_str(), GetFileExInfoStandard, &data) &&
          seen->identity.SizeAndTimeAre(data)) {
        return Loaded{seen->document, seen->document.Bytes(), true, true};
      }
      return Loaded{IniDocument("", IsAnsiLeadByte), "", true, false};
    }
    const std::wstring copy = VirtualStorePath(path_, LocalAppData());
    const OwnedFile kept = copy.empty() ? OwnedFile(nullptr) : OpenToRead(copy);
    // Kept as what the file held, so that only a real change writes it here.
    const std::optional<std::string> bytes = kept ? ReadRest(kept) : std::nullopt;
    return loaded(bytes.value_or(""), false);
  }
  const std::optional<FileIdentity> identity = IdentityOf(file.Get());
  if (identity && seen && seen->path == path_ && seen->identity == *identity) {
    return Loaded{seen->document, seen->document.Bytes(), true, true};
  }
  const std::optional<std::string> bytes = ReadRest(file);
  if (!bytes) return Loaded{IniDocument("", IsAnsiLeadByte), "", true, false};
  Loaded read = loaded(*bytes, true);
  if (identity) seen = Snapshot{path_, *identity, read.document};
  return read;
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

void TIniFile::Refuse(bool folderClosed) const {
  std::string message = ToUtf8(path_) + VANTREL_TEXT_CANNOT_WRITE;
  // The settings live beside the program, so the program has to move.
  if (folderClosed) {
    message += VANTREL_TEXT_FOLDER_CLOSED_BEFORE + ToUtf8(LocalAppData()) +
               VANTREL_TEXT_FOLDER_CLOSED_AFTER;
  }
  throw EIniFileException(message);
}

void TIniFile::UpdateFile() {
  Loaded& content = Content();
  if (content.document.Bytes() == content.original) return;
  // A read-only file is refused: a privileged account could otherwise
  // replace it all the same. So is a file that is a link, so that a save never
  // lands somewhere the user did not see; and one that could not be read, whose
  // lines would otherwise be lost.
  const DWORD attributes = GetFileAttributesW(path_.c_str());
  if ((attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) ||
      IsLinkedFile(path_) || (content.exists && !content.readable)) {
    Refuse();
  }
  {
    TemporaryFile replacement(path_ + L".tmp", steps_);
    if (replacement.FolderClosed()) Refuse(true);
    if (!replacement.Write(content.document.Bytes()) || !replacement.Replace(path_, BackupPath())) {
      Refuse();
    }
  }
  content.original = content.document.Bytes();
  content.exists = true;
  const OwnedFile file(OpenToRead(path_));
  const std::optional<FileIdentity> identity = file ? IdentityOf(file.Get()) : std::nullopt;
  if (identity) {
    LastSeen() = Snapshot{path_, *identity, content.document};
  } else {
    LastSeen().reset();
  }
}

}  // namespace vantrel
