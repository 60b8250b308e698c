#pragma once
// Shared set-up of the help tests: an application object, a private work folder
// for the writable copy of the collection, and the collection compiled by the
// build (Korvo.qhc beside korvo).

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHelpEngine>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include "equipment/TestApp.h"
#include "shell/help/HelpWindow.h"

namespace korvo::test {

// Runs the event loop until `done` holds or `ms` milliseconds have passed.
inline bool WaitUntil(const std::function<bool()>& done, int ms = 20000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms)
            return false;
        QTest::qWait(20);
    }
    return true;
}

inline QString BuiltCollection()
{
    return QStringLiteral(KORVO_HELP_COLLECTION);
}

inline QString BuiltHelpFile()
{
    return QFileInfo(BuiltCollection()).dir().filePath(QStringLiteral("Korvo.qch"));
}

class HelpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureGuiApp();
        ASSERT_TRUE(work.isValid());
        ASSERT_TRUE(QFileInfo::exists(BuiltCollection())) << qPrintable(BuiltCollection());
        SetHelpWorkFolder(work.filePath(QStringLiteral("cache")));
        SetHelpCollectionPath(BuiltCollection());
    }

    void TearDown() override
    {
        delete CurrentHelpWindow();
        SetHelpCollectionPath(QString());
        SetHelpWorkFolder(QString());
    }

    // Copies Korvo.qhc and Korvo.qch into `folder` (an installation elsewhere).
    static bool Install(const QString& folder, bool withHelpFile = true)
    {
        QDir().mkpath(folder);
        if (!QFile::copy(BuiltCollection(), QDir(folder).filePath(QStringLiteral("Korvo.qhc"))))
            return false;
        return !withHelpFile ||
               QFile::copy(BuiltHelpFile(), QDir(folder).filePath(QStringLiteral("Korvo.qch")));
    }

    QTemporaryDir work;
};

} // namespace korvo::test
