#include "framework/SecondTickSchedule.h"

namespace vantrel {
namespace {

constexpr unsigned kSecondMs = 1000;

// Days from 1970-01-01 to a proleptic Gregorian date.
std::int64_t DaysFromCivil(std::int64_t year, unsigned month, unsigned day) {
  year -= month <= 2;
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const auto yearOfEra = static_cast<unsigned>(year - era * 400);
  const unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + static_cast<std::int64_t>(dayOfEra) - 719468;
}

// The local time as a count of seconds, so that neighbouring seconds differ
// by one across minutes, days and years.
std::int64_t SecondNumber(const LocalDateTime& at) {
  return DaysFromCivil(at.year, static_cast<unsigned>(at.month), static_cast<unsigned>(at.day)) *
             86400 +
         at.hour * 3600 + at.minute * 60 + at.second;
}

unsigned UntilNextSecond(const LocalDateTime& now) {
  return kSecondMs - static_cast<unsigned>(now.millisecond) + SecondTickSchedule::kMarginMs;
}

}  // namespace

unsigned SecondTickSchedule::Realign(const LocalDateTime& now) {
  nextSecond_ = SecondNumber(now) + 1;
  return UntilNextSecond(now);
}

TickDecision SecondTickSchedule::Tick(const LocalDateTime& now) {
  // Still in the second before the one this tick is for: the timer fired
  // early, so wait for the boundary. Any other second is shown, also after a
  // jump of the time that nobody announced.
  if (SecondNumber(now) == nextSecond_ - 1) return {false, UntilNextSecond(now)};
  return {true, Realign(now)};
}

}  // namespace vantrel
