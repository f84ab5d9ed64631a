#pragma once

#include <cstdint>
#include <string>

namespace vantrel {

// A settings file as the clock reads and writes it; texts in UTF-8. Each
// program has its own: the file's place, encoding and save differ by system.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  // The stored text, even when empty; the default when the key is absent.
  virtual std::string ReadString(const std::string& section, const std::string& key,
                                 const std::string& defaultValue) const = 0;
  // Changes the content in memory only.
  virtual void WriteString(const std::string& section, const std::string& key,
                           const std::string& value) = 0;
  // Puts the changes on the disk, whole or not at all; throws EIniFileException when it can't.
  virtual void UpdateFile() = 0;

  // The integer rule applied to the stored text; the default when it fails.
  std::int32_t ReadInteger(const std::string& section, const std::string& key,
                           std::int32_t defaultValue) const;
  // The value as decimal text.
  void WriteInteger(const std::string& section, const std::string& key, std::int32_t value);
};

}  // namespace vantrel
