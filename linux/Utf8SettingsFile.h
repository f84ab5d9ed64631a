#pragma once

#include <optional>
#include <string>

#include "config/IniDocument.h"
#include "config/SettingsStore.h"

namespace vantrel {

// The clock's settings file on Linux, in UTF-8: read when it is made, changed
// in memory, and put on the disk by UpdateFile in one step, whole or not at
// all.
class Utf8SettingsFile final : public SettingsStore {
 public:
  explicit Utf8SettingsFile(std::string path);
  Utf8SettingsFile(const Utf8SettingsFile&) = delete;
  Utf8SettingsFile& operator=(const Utf8SettingsFile&) = delete;

  // $XDG_CONFIG_HOME/vantrel/zuvirozo.ini; ~/.config stands in for a
  // missing or relative XDG_CONFIG_HOME.
  static std::string DefaultPath();

  // A byte of a broken UTF-8 sequence reads as U+FFFD, as on Windows, so that
  // every text handed out is well-formed UTF-8.
  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& defaultValue) const override;
  void WriteString(const std::string& section, const std::string& key,
                   const std::string& value) override;
  // Writes the new content to a temporary file in the same folder, puts it
  // on the disk, renames it over the old file and puts the folder on the
  // disk, so that the file is the old one or the new one even after a crash
  // or a power cut. Content that did not change is not written. A file that
  // is read-only, a symbolic link or could not be read is refused; every
  // failure leaves the file as it was and throws EIniFileException
  // "<path> に書き込めません".
  void UpdateFile() override;

  const std::string& path() const { return path_; }

 private:
  [[noreturn]] void Refuse() const;

  std::string path_;
  // The bytes on the disk (none for a missing file); nothing when the file
  // is there but could not be read.
  std::optional<std::string> onDisk_;
  IniDocument document_;
};

}  // namespace vantrel
