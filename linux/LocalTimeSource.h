#pragma once

#include "framework/LocalDateTime.h"

namespace vantrel {

// The machine's local time, in the time zone the C library reads from TZ and
// /etc/localtime.
class LocalTimeSource final : public TimeSource {
 public:
  LocalDateTime Now() override;
};

}  // namespace vantrel
