/*
 * Converts between the stored style code and the dialog's bold and underline boxes, bit by bit.
 */
#include "Pref/FontStyleBits.h"

namespace vantrel {
namespace {

constexpr int kBoldBit = 1;
constexpr int kUnderlineBit = 2;

}  // namespace

StyleChecks StyleChecksFromCode(int styleCode) {
  return {(styleCode & kBoldBit) != 0, (styleCode & kUnderlineBit) != 0};
}

StyleChecks ClockStyleFromCode(int styleCode) {
  const bool known = styleCode >= 1 && styleCode <= 3;
  // For example, 5 has bit 0 set but is outside 1..3, so the clock shows it plain.
  return known ? StyleChecksFromCode(styleCode) : StyleChecks{};
}

int StyleCodeFromChecks(StyleChecks checks) {
  // The bits never overlap, so the sum is 0, 1, 2 or 3.
  return (checks.bold ? kBoldBit : 0) + (checks.underline ? kUnderlineBit : 0);
}

}  // namespace vantrel
