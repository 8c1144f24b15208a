/*
 * Tries the desktop log, clock and link opener against the real file system, environment and child
 * processes. Each test gets a folder of its own, named by process id and removed afterwards. TZ
 * and PATH belong to the whole process, so a test that changes one puts it back.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "platform/desktop/desktop_system.h"
#include "platform/desktop/folders.h"
#include "platform/desktop/log_file.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class Desktop : public testing::Test {
 protected:
  Desktop() { fs::create_directories(folder); }
  ~Desktop() override { fs::remove_all(folder); }

  const fs::path folder = testing::TempDir() + fmt::format("dalvo-desktop-{}", getpid());
};

TEST_F(Desktop, TheLogStaysBoundedAndKeepsTheLatestLines) {
  const LogFile log(folder, 1000);
  for (int i = 0; i < 500; ++i) engine::Log::Info("line {}", i);
  // The 500 lines come to at least 4,390 bytes (10 of 7, 90 of 8 and 400 of 9), well over the
  // bound, so old text must have been dropped.
  uintmax_t bytes = 0;
  for (const auto& file : fs::directory_iterator(folder)) bytes += file.file_size();
  EXPECT_LE(bytes, 2000u);
  EXPECT_TRUE(ReadWholeFile(folder / "dalvo.log")->ends_with("line 499\n"));
}

TEST_F(Desktop, TheClockTellsTheOffsetFromUtcOfTheMomentThatItWasRead) {
  const char* former = std::getenv("TZ");
  // Copied, because setenv may invalidate the pointer that getenv returned.
  const std::string formerZone = former ? former : "";
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", true);
  tzset();
  const DesktopSystem system;
  const engine::Calendar& calendar = system;
  EXPECT_EQ(calendar.UtcOffsetAt(1704067200.5), 3600);  // 1 January 2024
  EXPECT_EQ(calendar.UtcOffsetAt(1719792000.5), 7200);  // 1 July 2024
  former ? setenv("TZ", formerZone.c_str(), true) : unsetenv("TZ");
  tzset();
}

TEST_F(Desktop, OnlyWebLinksAreOpenedAndNoShellSeesThem) {
  // A script in place of the real opener appends its first argument to a file. The stream is a
  // temporary, closed at the end of the statement, so the script is complete before it runs.
  std::ofstream(folder / "xdg-open") << "#!/bin/sh\necho \"$1\" >> " << folder / "opened";
  fs::permissions(folder / "xdg-open", fs::perms::owner_all);
  const std::string formerPath = std::getenv("PATH");
  setenv("PATH", folder.c_str(), true);

  DesktopSystem system;
  for (const char* link : {"file:///etc/passwd", "--help", "/bin/sh", "", "https://a.test/\nb", "mailto:a@b.test"}) {
    EXPECT_FALSE(system.OpenLink(link)) << link;
  }
  // A shell would expand or split this link at its special characters; it must arrive as one
  // unchanged argument.
  const std::string link = "https://a.test/?q=$(id);x&y='`z`";
  EXPECT_TRUE(system.OpenLink(link));
  // The child must have ended before its output is read.
  wait(nullptr);
  EXPECT_EQ(ReadWholeFile(folder / "opened"), link + "\n");
  setenv("PATH", formerPath.c_str(), true);
}

}  // namespace
}  // namespace platform
