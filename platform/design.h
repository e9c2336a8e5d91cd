#pragma once

#include <span>

#include "colours.h"
#include "fonts.h"

namespace platform {

enum class ControlKind {
  Button,           // standard push button, drawn in the system's button colours
  GraphicalButton,  // push button that paints its own background colour
  Label,            // opaque label; a text longer than its box wraps inside it
  TextBox,          // single-line text box, input method off
  MultiLineTextBox, // multi-line text box with both scroll bars, no wrapping
  Picture,          // picture that takes the size of its picture
  Line,             // straight line; its place is (x1, y1, x2, y2)
};

enum class Align { Left, Centre, Right };

// How a control first shows.
enum class Initially { On, Off, Hidden };

struct Place {
  int left = 0, top = 0, width = 0, height = 0; // twips from the client area's top left
};

// One control of a window's design: a line of the window's design table.
struct ControlDesign {
  const char *name;
  ControlKind kind;
  const char *caption = ""; // exact text (UTF-8); a text box's text
  Place place = {};
  FontDesign font = {};
  DesignColour fore = kDefaultColour; // text, or a line's colour
  DesignColour back = kDefaultColour;
  Align align = Align::Left;
  Initially initially = Initially::On;
  bool tabStop = false;
  bool border = false;      // single-line border around a label
  const char *picture = ""; // resource path of a picture's design picture
  // Where a picture can be seen at all (width 0: everywhere). Moving a picture
  // then repaints only this part of the window, not the controls over the rest.
  Place clip = {};
  const char *tooltip = "";
  // A label whose spaces were typed to end its lines: the design font's wider
  // glyphs pushed the words after them onto the next line, which the substitute
  // font's narrower ones do not. Every run of two or more spaces inside the
  // caption is shown as a line break, and so is a single space where the word
  // after it would otherwise be split across two lines.
  bool spaceRunBreaks = false;
  // A one-line label whose spaces line its words up in columns between rules.
  // The toolkit widens a space only at the end of a run and never beside
  // Japanese text, which moves the columns of such labels apart from each
  // other; here every space is the same width.
  bool spaceColumns = false;
};

// A window's own design.
enum class Frame {
  FixedDialog,  // title bar with close box only; not resizable
  FixedNoTitle, // no title bar at all; not resizable
  Sizable,      // title bar, close, maximise and minimise; resizable
};

struct WindowDesign {
  const char *name;
  const char *caption;
  Frame frame;
  int clientWidth, clientHeight; // twips
  bool taskbarEntry;
  const char *icon; // resource path
};

} // namespace platform
