/*
 * Drives PreferencesModel against RecordingClock, whose display is recorded as the colour value
 * and whose settings file lives in a MemorySettingsStore. The tests check how settings become the
 * dialog's selection and how dialog values are copied into settings. They also check that Apply
 * shows without saving, that ApplyAndSave shows and then saves, and how an empty colour or a
 * refused save leaves things.
 */
#include "Pref/PreferencesModel.h"

#include <gtest/gtest.h>

#include <string>

#include "MemorySettingsStore.h"
#include "Pref/PreferencesClock.h"
#include "config/ClockSettings.h"
#include "config/ColorName.h"
#include "config/EConvertError.h"
#include "config/EIniFileException.h"
#include "framework/AsciiCase.h"

namespace vantrel {
namespace {

// A clock whose look is its colour's value and whose file is in memory.
class RecordingClock final : public PreferencesClock {
 public:
  ClockSettings& Settings() override { return settings; }
  void ShowSettings() override { shownColor = ColorFromName(settings.dispFontColor); }
  // The save always writes 40 and 50 into the first two settings fields, so a reload shows that a
  // save took place.
  void SaveSettings() override { SaveClockSettings(store, settings, 40, 50); }

  ClockSettings settings;
  std::optional<TColor> shownColor;
  // The file starts with clNavy, so a test can tell whether a save wrote a colour.
  MemorySettingsStore store{"[System]\r\nDispFontColor=clNavy\r\n"};
};

TEST(PreferencesModel, SelectsWhatTheSettingsSay) {
  struct Case {
    const char* what;
    ClockSettings settings;
    PreferenceSelection expected;
  };
  const Case cases[] = {
      {"the defaults", {}, {false, "Terminal", 15, 14, {false, true}}},
      {"any format but 0 is 12 hours",
       {0, 0, -1, "Arial", 8, "clBlack", 1},
       {true, "Arial", 0, 8, {true, false}}},
      {"a colour in capitals and each style bit on its own",
       {0, 0, 2, "", 72, "CLRED", 5},
       {true, "", 9, 72, {true, false}}},
      {"a colour that is not offered",
       {0, 0, 0, "Arial", 13, "clCream", 6},
       {false, "Arial", std::nullopt, 13, {false, true}}},
      {"an integer colour",
       {0, 0, 0, "Arial", -1, "$0000FF", 0},
       {false, "Arial", std::nullopt, -1, {false, false}}},
      {"an empty colour",
       {0, 0, 0, "Arial", 10, "", 3},
       {false, "Arial", std::nullopt, 10, {true, true}}},
  };
  for (const Case& c : cases) {
    RecordingClock clock;
    clock.settings = c.settings;
    const PreferencesModel model(clock, EqualsIgnoringAsciiCase);
    // Any format but 0 selects 12 hours. The colour becomes its index among the offered colours,
    // ignoring case, or nullopt. The size is taken as it is, and the style code is split into its
    // two bits.
    EXPECT_EQ(model.Selection(), c.expected) << c.what;
  }
}

TEST(PreferencesModel, TurnsTheValuesIntoSettings) {
  struct Case {
    const char* what;
    PreferenceValues values;
    ClockSettings expected;  // from {7, 8, 1, "Arial", 20, "clRed", 3}
  };
  const Case cases[] = {
      {"every box filled",
       {false, "Courier", "clBlue", "12", {false, true}},
       {7, 8, 0, "Courier", 12, "clBlue", 2}},
      {"empty face and size boxes keep the clock's",
       {true, "", "clRed", "", {true, false}},
       {7, 8, 1, "Arial", 20, "clRed", 1}},
      {"a typed 0 is kept",
       {true, "Arial", "clRed", "0", {false, false}},
       {7, 8, 1, "Arial", 0, "clRed", 0}},
      {"a size too long for 32 bits keeps the clock's",
       {true, "Arial", "clRed", "99999999999", {true, true}},
       {7, 8, 1, "Arial", 20, "clRed", 3}},
      {"a pasted size that is no number keeps the clock's",
       {true, "Arial", "clRed", "12pt", {true, true}},
       {7, 8, 1, "Arial", 20, "clRed", 3}},
      {"a size in the integer rule's other forms",
       {true, "Arial", "clRed", "0x10", {true, true}},
       {7, 8, 1, "Arial", 16, "clRed", 3}},
      {"no colour selected",
       {true, "Arial", "", "20", {true, true}},
       {7, 8, 1, "Arial", 20, "", 3}},
  };
  for (const Case& c : cases) {
    ClockSettings settings{7, 8, 1, "Arial", 20, "clRed", 3};
    // An empty face or size text keeps the current setting. Size text is read by the integer rule,
    // so "0x10" gives 16, while text that is not a number or too long keeps the current size. An
    // empty colour is copied as it is.
    PreferencesModel::CopyValues(c.values, settings);
    EXPECT_EQ(settings, c.expected) << c.what;
  }
}

const PreferenceValues kBlueBold{true, "Arial", "clBlue", "16", {true, false}};

TEST(PreferencesModel, ApplyShowsTheValuesWithoutSaving) {
  RecordingClock clock;
  PreferencesModel model(clock, EqualsIgnoringAsciiCase);
  model.Apply(kBlueBold);
  EXPECT_EQ(clock.settings, (ClockSettings{0, 0, 1, "Arial", 16, "clBlue", 1}));
  // The clock was redrawn with the colour named clBlue.
  EXPECT_EQ(clock.shownColor, 0xFF0000);
  EXPECT_EQ(clock.store.saves, 0);
}

TEST(PreferencesModel, OkShowsAndSavesTheValues) {
  RecordingClock clock;
  PreferencesModel model(clock, EqualsIgnoringAsciiCase);
  model.ApplyAndSave(kBlueBold);
  EXPECT_EQ(clock.shownColor, 0xFF0000);
  EXPECT_EQ(LoadClockSettings(clock.store), (ClockSettings{40, 50, 1, "Arial", 16, "clBlue", 1}));
}

TEST(PreferencesModel, OkWithoutAColourFailsBeforeSavingAndSavesOnceOneIsPicked) {
  RecordingClock clock;
  PreferencesModel model(clock, EqualsIgnoringAsciiCase);
  PreferenceValues values = kBlueBold;
  values.colorName.clear();
  try {
    model.ApplyAndSave(values);
    ADD_FAILURE() << "no error";
  } catch (const EConvertError& error) {
    EXPECT_EQ(error.Message(), "'' は整数ではありません");
  }
  // The error comes only after all five values have been copied and before any save, so the clock
  // keeps the values without a saved file.
  EXPECT_EQ(clock.settings, (ClockSettings{0, 0, 1, "Arial", 16, "", 1}));  // all five changed
  EXPECT_EQ(clock.store.saves, 0);
  // A later save, the end of a drag say, keeps the file's colour.
  clock.SaveSettings();
  // Saving with an empty colour name still leaves the file's colour as it was.
  EXPECT_EQ(LoadClockSettings(clock.store).dispFontColor, "clNavy");

  values.colorName = "clLime";
  model.ApplyAndSave(values);
  EXPECT_EQ(LoadClockSettings(clock.store).dispFontColor, "clLime");
}

TEST(PreferencesModel, ARefusedSaveLeavesTheClockShowingTheValues) {
  RecordingClock clock;
  clock.store.refuseSaves = true;
  PreferencesModel model(clock, EqualsIgnoringAsciiCase);
  // The save's EIniFileException reaches the caller, but the clock has already been updated and is
  // showing the new values.
  EXPECT_THROW(model.ApplyAndSave(kBlueBold), EIniFileException);
  EXPECT_EQ(clock.shownColor, 0xFF0000);
  EXPECT_EQ(clock.settings.dispFontColor, "clBlue");
}

}  // namespace
}  // namespace vantrel
