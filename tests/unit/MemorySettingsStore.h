#pragma once

#include <optional>
#include <string>

#include "config/EIniFileException.h"
#include "config/IniDocument.h"
#include "config/SettingsStore.h"

namespace vantrel {

// A settings file in memory, in UTF-8: `file` holds what the last save put
// on the "disk"; a save fails while `refuseSaves` is set.
class MemorySettingsStore final : public SettingsStore {
 public:
  explicit MemorySettingsStore(std::string bytes = "")
      : file(bytes), document_(std::move(bytes), [](unsigned char) { return false; }) {}

  std::string ReadString(const std::string& section, const std::string& key,
                         const std::string& defaultValue) const override {
    return document_.Value(section, key).value_or(defaultValue);
  }
  void WriteString(const std::string& section, const std::string& key,
                   const std::string& value) override {
    document_.SetValue(section, key, value);
  }
  void UpdateFile() override {
    if (refuseSaves) throw EIniFileException("zuvirozo.ini に書き込めません");
    file = document_.Bytes();
    ++saves;
  }

  std::string file;
  int saves = 0;
  bool refuseSaves = false;

 private:
  IniDocument document_;
};

}  // namespace vantrel
