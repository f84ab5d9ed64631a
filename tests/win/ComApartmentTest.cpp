// COM as the shell asks for it: a single-threaded apartment for as long as the
// object lives, each initialization balanced, and a thread that runs another
// apartment left as it was.
#include <gtest/gtest.h>
#include <objbase.h>
#include <windows.h>

#include "framework/ComApartment.h"

namespace vantrel {
namespace {

TEST(ComApartment, HoldsASingleThreadedApartmentForItsLife) {
  {
    const ComApartment outer;
    ASSERT_TRUE(outer.Initialized());
    {
      const ComApartment inner;
      EXPECT_TRUE(inner.Initialized());
    }
    EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), RPC_E_CHANGED_MODE)
        << "the apartment ended with the inner object";
  }
  ASSERT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK)
      << "the apartment outlived the objects";
  {
    const ComApartment refused;
    EXPECT_FALSE(refused.Initialized());
  }
  EXPECT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_FALSE)
      << "the multithreaded apartment was ended by an object that did not start it";
  CoUninitialize();
  CoUninitialize();
}

}  // namespace
}  // namespace vantrel
