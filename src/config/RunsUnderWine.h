#pragma once

namespace vantrel {

// Whether the program runs under Wine, whose files behave unlike Windows' in a
// few ways that saving the settings has to know.
bool RunsUnderWine();

}  // namespace vantrel
