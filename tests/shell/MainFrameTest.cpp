#include <gtest/gtest.h>

#include <QApplication>

#include "shell/CMainFrame.h"

namespace {
int argc = 1;
char arg0[] = "shell_tests";
char* argv[] = {arg0, nullptr};
}

TEST(MainFrame, Title)
{
    QApplication app(argc, argv);
    korvo::CMainFrame frame;
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("Korvo Vol. 1"));
}
