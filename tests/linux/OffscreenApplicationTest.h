#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

namespace vantrel {

// For tests of code that needs Qt's application: fonts, widgets, socket
// notifiers. It runs on the offscreen platform so that no test reaches a
// display, and goes before the process exits: Qt cannot take it down from a
// static destructor.
class OffscreenApplicationTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application_ = std::make_unique<QApplication>(argc_, argv_);
  }
  static void TearDownTestSuite() { application_.reset(); }

 private:
  static inline int argc_ = 1;
  static inline char name_[] = "linux_tests";
  static inline char* argv_[] = {name_, nullptr};
  static inline std::unique_ptr<QApplication> application_;
};

}  // namespace vantrel
