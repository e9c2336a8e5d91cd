// The windows as a desktop shows them: each test runs on a private X server,
// bare or, with ZOVI_TEST_WINDOW_MANAGER=openbox, under that window manager,
// and reads what the window manager reads: the window properties and the
// frames on the screen.
#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <optional>
#include <xcb/xcb.h>

#include "app/program.h"
#include "platform/application.h"
#include "platform/message_box.h"
#include "temporary_folder.h"
#include "windows/readme_window.h"

namespace {

constexpr QSize kScreen(1280, 1024);

// An X server of its own, and the window manager when one is asked for.
class PrivateDesktop {
public:
  ~PrivateDesktop() {
    for (QProcess *process : {&windowManager_, &server_}) {
      process->terminate();
      process->waitForFinished(3000);
    }
  }

  // Empty when all is running, else why not.
  QString start(const QString &windowManager) {
    if (QStandardPaths::findExecutable("Xvfb").isEmpty())
      return "Xvfb is not installed";
    server_.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0",
                           QString("%1x%2x24").arg(kScreen.width()).arg(kScreen.height())});
    QByteArray number;
    while (!number.endsWith('\n') && server_.waitForReadyRead(10000))
      number += server_.readAllStandardOutput();
    if (!number.endsWith('\n'))
      return "Xvfb did not start";
    display_ = ":" + number.trimmed();
    qputenv("DISPLAY", display_.toLatin1());
    // The private desktop has no session bus: said so, D-Bus tries no other
    // (the host's) and starts none.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    if (windowManager.isEmpty())
      return {};
    if (QStandardPaths::findExecutable(windowManager).isEmpty())
      return windowManager + " is not installed";
    windowManager_.start(windowManager, {});
    return waitForWindowManager() ? QString() : windowManager + " did not start";
  }

private:
  // A window manager may announce itself before it handles windows, and a
  // window that it is asked to show at its start can be lost: it counts as
  // running once it has taken up a window of the test's own.
  bool waitForWindowManager() {
    xcb_connection_t *c = xcb_connect(display_.toLatin1().constData(), nullptr);
    if (xcb_connection_has_error(c)) {
      xcb_disconnect(c);
      return false;
    }
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t probe = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, screen->root, 0, 0, 10, 10, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    const char name[] = "WM_STATE";
    xcb_intern_atom_reply_t *state =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof name - 1, name), nullptr);
    bool managed = false;
    for (int attempt = 0; state && !managed && attempt < 100; ++attempt) {
      xcb_map_window(c, probe); // asked again for as long as it goes unanswered
      xcb_flush(c);
      QTest::qSleep(100);
      xcb_get_property_reply_t *reply = xcb_get_property_reply(
          c, xcb_get_property(c, 0, probe, state->atom, XCB_ATOM_ANY, 0, 2), nullptr);
      managed = reply && xcb_get_property_value_length(reply) > 0;
      free(reply);
    }
    free(state);
    xcb_destroy_window(c, probe);
    xcb_flush(c);
    xcb_disconnect(c);
    return managed;
  }

  QProcess server_, windowManager_;
  QString display_;
};

QString skipReason;
bool underWindowManager = false;

xcb_connection_t *connection() {
  return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// A text property of a window as the window manager reads it; nullopt when
// the window does not have it.
std::optional<QByteArray> textProperty(QWidget *window, const char *name) {
  xcb_connection_t *c = connection();
  xcb_intern_atom_reply_t *atom =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
  if (!atom)
    return std::nullopt;
  xcb_get_property_reply_t *reply = xcb_get_property_reply(
      c, xcb_get_property(c, 0, xcb_window_t(window->winId()), atom->atom, XCB_ATOM_ANY, 0, 1024),
      nullptr);
  free(atom);
  std::optional<QByteArray> value;
  if (reply && reply->type != XCB_ATOM_NONE)
    value = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)),
                       xcb_get_property_value_length(reply));
  free(reply);
  return value;
}

// Where a window stands on the screen with whatever frame the window manager
// put around it: the outermost window below the root that holds it.
QRect onScreen(QWidget *window) {
  xcb_connection_t *c = connection();
  xcb_window_t outer = xcb_window_t(window->winId());
  for (;;) {
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, outer), nullptr);
    if (!tree)
      return {};
    const bool top = tree->parent == tree->root;
    const xcb_window_t parent = tree->parent;
    free(tree);
    if (top)
      break;
    outer = parent;
  }
  xcb_get_geometry_reply_t *geometry =
      xcb_get_geometry_reply(c, xcb_get_geometry(c, outer), nullptr);
  if (!geometry)
    return {};
  const int border = geometry->border_width;
  QRect rect(geometry->x, geometry->y, geometry->width + 2 * border, geometry->height + 2 * border);
  free(geometry);
  return rect;
}

// Where the window's own client area stands on the screen.
QRect clientOnScreen(QWidget *window) {
  xcb_connection_t *c = connection();
  const xcb_window_t id = xcb_window_t(window->winId());
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  xcb_translate_coordinates_reply_t *place =
      xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, root, 0, 0), nullptr);
  xcb_get_geometry_reply_t *geometry = xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr);
  QRect rect;
  if (place && geometry)
    rect = QRect(place->dst_x, place->dst_y, geometry->width, geometry->height);
  free(place);
  free(geometry);
  return rect;
}

// Twice the distance of a rectangle's centre from the screen's, so that half
// pixels count whole.
QPoint offCentre(const QRect &rect) {
  return QPoint(2 * rect.x() + rect.width() - kScreen.width(),
                2 * rect.y() + rect.height() - kScreen.height());
}

class Desktop : public testing::Test {
protected:
  void SetUp() override {
    if (!skipReason.isEmpty())
      GTEST_SKIP() << skipReason.toStdString();
    ASSERT_TRUE(folder.isValid());
    program = std::make_unique<app::Program>();
  }
  void TearDown() override {
    program.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::setMessageHandler({});
  }

  // Shows the main window through the notice window's OK, as a user does.
  machine::riru *showMainWindow() {
    QWidget *notice = program->notice();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(notice));
    program->notice()->controls().button("Command1")->click();
    machine::riru *main = program->mainWindow();
    EXPECT_TRUE(main && QTest::qWaitForWindowExposed(main));
    return main;
  }

  // Waits until the window stands where it will stay: framed, when it has a
  // title bar and a window manager runs, and settled there.
  QRect settledOnScreen(QWidget *window, bool titleBar) {
    QRect last;
    int same = 0;
    (void)QTest::qWaitFor(
        [&] {
          const QRect now = onScreen(window);
          const bool framed = !(titleBar && underWindowManager) || now != clientOnScreen(window);
          same = now == last && framed ? same + 1 : 0;
          last = now;
          return same >= 5;
        },
        5000);
    return last;
  }

  TemporaryCurrentFolder folder;
  std::unique_ptr<app::Program> program;
};

TEST_F(Desktop, TheMainWindowsTitleBarIsEmptyAndTheOtherCaptionsStayAsSet) {
  machine::riru *main = showMainWindow();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(textProperty(main, "_NET_WM_NAME"), QByteArray());
  EXPECT_EQ(textProperty(main, "WM_NAME"), QByteArray());
  // A screen reader names the window by its caption, and the program "ZOVI".
  QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(main);
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->text(QAccessible::Name), QString());
  EXPECT_EQ(accessible->parent()->text(QAccessible::Name), "ZOVI");

  // The readme window's caption, and the message box's program title.
  QByteArray boxTitle;
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, [&] {
    if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
      if (box->windowHandle() && box->windowHandle()->isExposed()) {
        boxTitle = textProperty(box, "_NET_WM_NAME").value_or("(none)");
        box->done(0);
      }
    }
  });
  look.start(20);
  main->Command9_Click(); // no readme in the current folder: the message comes first
  look.stop();
  EXPECT_EQ(boxTitle, "ZOVI");
  QWidget *readme = main->secondaryWindows().readme();
  ASSERT_NE(readme, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(readme));
  EXPECT_EQ(textProperty(readme, "_NET_WM_NAME"), "Form1");
}

TEST_F(Desktop, TheNoticeAndTheMainWindowAreCentredFrameAndAll) {
  QWidget *notice = program->notice();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(notice));
  const QRect noticeFrame = settledOnScreen(notice, false);
  EXPECT_EQ(noticeFrame, clientOnScreen(notice)) << "the notice window has no frame";
  EXPECT_LE(std::abs(offCentre(noticeFrame).x()), 1);
  EXPECT_LE(std::abs(offCentre(noticeFrame).y()), 1);

  machine::riru *main = showMainWindow();
  ASSERT_NE(main, nullptr);
  const QRect frame = settledOnScreen(main, true);
  const QRect client = clientOnScreen(main);
  const QPoint off = offCentre(frame);
  EXPECT_LE(std::abs(off.x()), 1) << "frame " << frame.x() << "," << frame.y();
  EXPECT_LE(std::abs(off.y()), 1) << "frame " << frame.x() << "," << frame.y();
  if (underWindowManager)
    EXPECT_GT(client.top(), frame.top()) << "a title bar above the client area";
  else
    EXPECT_EQ(client, QRect(301, 299, 677, 425)) << "without a frame, where it always stood";
}

} // namespace

int main(int argc, char *argv[]) {
  testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests))
    return RUN_ALL_TESTS();

  const QString windowManager = qEnvironmentVariable("ZOVI_TEST_WINDOW_MANAGER");
  underWindowManager = !windowManager.isEmpty();
  PrivateDesktop desktop;
  skipReason = desktop.start(windowManager);
  qputenv("QT_QPA_PLATFORM", skipReason.isEmpty() ? "xcb" : "offscreen");
  int result = 0;
  {
    QApplication application(argc, argv);
    application.setApplicationName(QStringLiteral("ZOVI"));
    platform::setUpApplication(application);
    result = RUN_ALL_TESTS();
  }
  return result;
}
