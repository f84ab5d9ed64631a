#pragma once

#include <QObject>
#include <QTimer>

#include "framework/LocalDateTime.h"
#include "framework/SecondTickSchedule.h"

namespace vantrel {

// A once-a-second signal that lands just after each boundary of the local
// time: a precise single-shot timer armed afresh on every tick.
class SecondTicker final : public QObject {
  Q_OBJECT

 public:
  explicit SecondTicker(TimeSource& clock, QObject* parent = nullptr);

  // The second at hand has just been shown: the next tick is the next
  // boundary.
  void Realign();
  void Stop();
  // How far ahead the coming tick was set when it was armed.
  int armedDelayMs() const { return timer_.interval(); }

 signals:
  void newSecond();

 private:
  void Tick();

  TimeSource& clock_;
  SecondTickSchedule schedule_;
  QTimer timer_;
};

}  // namespace vantrel
