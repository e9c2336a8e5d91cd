// Nothing is logged: the program writes nothing to its output or error
// stream for any damaged strip picture or readme.
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(QuietStreams, DamagedFilesWriteNothingToEitherStream) {
  QTemporaryDir runtime; // the session's runtime folder, as a desktop gives every program
  ASSERT_TRUE(runtime.isValid());
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("XDG_RUNTIME_DIR", runtime.path());
  environment.remove("QT_LOGGING_RULES"); // nothing may be silenced
  QProcess run;
  run.setProcessEnvironment(environment);
  run.start(QStringLiteral(ZOVI_QUIET_FILES), {});
  ASSERT_TRUE(run.waitForFinished(120000));
  EXPECT_EQ(run.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(run.exitCode(), 0);
  EXPECT_EQ(run.readAllStandardOutput().toStdString(), "");
  EXPECT_EQ(run.readAllStandardError().toStdString(), "");
}

} // namespace
