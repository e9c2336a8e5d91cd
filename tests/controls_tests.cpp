/*
 * Exercises the lookup of controls by name, both the calls that return a widget and those that
 * must end the process. Each test builds its controls from one shared table of six entries, on a
 * client widget made for the purpose. The death tests match what the child process writes to
 * stderr, while the last test compares returned widgets, captions and an object name in the test
 * process itself.
 */
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

#include "platform/controls.h"

using platform::ControlDesign;
using platform::ControlKind;
using platform::Controls;

namespace {

const ControlDesign kTable[] = {
    {.name = "Command1", .kind = ControlKind::Button, .caption = "OK"},
    {.name = "Label1", .kind = ControlKind::Label, .caption = "text"},
    {.name = "Text1", .kind = ControlKind::TextBox},
    {.name = "Text2", .kind = ControlKind::MultiLineTextBox},
    {.name = "Image1", .kind = ControlKind::Picture},
    {.name = "Line1", .kind = ControlKind::Line},
};

// A misspelt name or a control of the wrong kind stops the program, naming the
// control, in every build: the child process of a death test is a fresh run.
class ControlsDeath : public testing::Test {
protected:
  // googletest puts its flags back after each test, so the style is set anew for each one, before
  // its first death statement.
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(ControlsDeath, AMissingNameStopsTheProgramWithTheName) {
  const std::function<void(const Controls &)> lookups[] = {
      [](const Controls &c) { c.widget("Commnd1"); },
      [](const Controls &c) { c.button("Commnd1"); },
      [](const Controls &c) { c.label("Commnd1"); },
      [](const Controls &c) { c.textBox("Commnd1"); },
      [](const Controls &c) { c.multiLineTextBox("Commnd1"); },
      [](const Controls &c) { c.picture("Commnd1"); },
  };
  for (const auto &lookup : lookups) {
    // The child runs this test again from the top and dies at its own round of the loop. The
    // client widget is built inside the statement, so it exists in the child alone.
    EXPECT_DEATH(
        {
          QWidget client;
          lookup(Controls(&client, kTable));
        },
        "no control named \"Commnd1\" in the design table");
  }
}

TEST_F(ControlsDeath, AControlOfAnotherKindStopsTheProgramWithItsNameAndTheKindAskedFor) {
  const struct {
    std::function<void(const Controls &)> lookup;
    const char *message;
  } cases[] = {
      {[](const Controls &c) { c.button("Label1"); }, "\"Label1\" is not a button"},
      {[](const Controls &c) { c.label("Command1"); }, "\"Command1\" is not a label"},
      {[](const Controls &c) { c.textBox("Text2"); }, "\"Text2\" is not a text box"},
      {[](const Controls &c) { c.multiLineTextBox("Text1"); },
       "\"Text1\" is not a multi-line text box"},
      {[](const Controls &c) { c.picture("Line1"); }, "\"Line1\" is not a picture"},
  };
  for (const auto &each : cases) {
    // The message is a regular expression searched for within the stderr text, so a longer line
    // may surround it.
    EXPECT_DEATH(
        {
          QWidget client;
          each.lookup(Controls(&client, kTable));
        },
        each.message);
  }
}

TEST_F(ControlsDeath, ATabOrderNamingAMissingControlStopsTheProgramWithTheName) {
  // Command1 is in the table and Text3 is not, so the constructor has to check the second entry
  // too.
  const char *const order[] = {"Command1", "Text3"};
  EXPECT_DEATH(
      {
        QWidget client;
        Controls controls(&client, kTable, order);
      },
      "no control named \"Text3\"");
}

TEST(Controls, LooksUpEachControlByNameAsItsKind) {
  QWidget client;
  const Controls controls(&client, kTable);
  EXPECT_EQ(controls.button("Command1")->text(), "OK");
  EXPECT_EQ(controls.label("Label1")->caption(), "text");
  EXPECT_EQ(controls.widget("Text1"), controls.textBox("Text1"));
  EXPECT_EQ(controls.widget("Text2"), controls.multiLineTextBox("Text2"));
  EXPECT_EQ(controls.widget("Image1"), controls.picture("Image1"));
  EXPECT_EQ(controls.widget("Line1")->objectName(), "Line1");
}

} // namespace
