#pragma once

#include <string>

namespace vantrel {

// The full path of the running executable, however long, in any script.
std::wstring ModulePath();

}  // namespace vantrel
