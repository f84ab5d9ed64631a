/*
 * Integer helpers built on the store's virtual string read and write. A missing key reads as "",
 * which fails to parse and so gives the default, as unparsable text does.
 */
#include "config/SettingsStore.h"

#include "config/IntegerRule.h"

namespace vantrel {

std::int32_t SettingsStore::ReadInteger(const std::string& section, const std::string& key,
                                        std::int32_t defaultValue) const {
  return TryParseInteger(ReadString(section, key, "")).value_or(defaultValue);
}

void SettingsStore::WriteInteger(const std::string& section, const std::string& key,
                                 std::int32_t value) {
  WriteString(section, key, std::to_string(value));
}

}  // namespace vantrel
