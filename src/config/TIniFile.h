#pragma once

#include <optional>
#include <string>

#include "config/FileSteps.h"
#include "config/IniDocument.h"
#include "config/SettingsStore.h"

namespace vantrel {

// One settings file: read once when first asked, changed in memory, and put on
// the disk by UpdateFile in one step, whole or not at all. Constructing it
// touches no file. Its path is UTF-16, in any script; names and values go in
// and come out in UTF-8 and are held in the file's own encoding: UTF-8 in a
// file that starts with a UTF-8 byte-order mark, else the system's ANSI code
// page (Shift-JIS on Japanese systems), as earlier versions wrote it.
//
// What the file held at the last read or write is kept with the file's
// identity, so that a file nobody changed since is not read again. A file
// missing beside a save ended halfway is first taken back from its backup;
// one missing altogether is read from the copy the system kept for an
// earlier version in the user's VirtualStore folder, where there is one.
class TIniFile final : public SettingsStore {
 public:
  // The profile functions' buffer: a value keeps at most one byte less.
  static constexpr unsigned kReadBufferSize = 2048;

  explicit TIniFile(std::wstring path);
  TIniFile(std::wstring path, FileSteps& steps);
  TIniFile(const TIniFile&) = delete;
  TIniFile& operator=(const TIniFile&) = delete;

  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& defaultValue) const override;
  // Change the file's content in memory only. A text that the file's code
  // page cannot hold is not written, so that the file never holds one that
  // reads back as another: the key keeps what it had.
  void WriteString(const std::string& section, const std::string& key,
                   const std::string& value) override;

  // Replaces the file with its changed content, or leaves it exactly as it
  // was and throws EIniFileException "<path> に書き込めません". Content that
  // did not change touches no file and is never refused; otherwise a file
  // that is read-only, a link or unreadable is refused.
  void UpdateFile() override;

 private:
  struct Loaded {
    IniDocument document;
    std::string original;
    bool exists;
    bool readable;
  };

  Loaded& Content() const;
  Loaded Load() const;
  std::wstring BackupPath() const { return path_ + L".bak"; }
  [[noreturn]] void Refuse(bool folderClosed = false) const;

  std::wstring path_;
  FileSteps& steps_;
  mutable std::optional<Loaded> content_;
};

}  // namespace vantrel
