#pragma once
// One application object for a whole test or benchmark program: pictures, text and
// message boxes need it. Made once, on the offscreen platform when no other is chosen.

#include <QApplication>

namespace korvo::test {

inline void EnsureGuiApp()
{
    static int argc = 1;
    static char arg0[] = "korvo-tests";
    static char* argv[] = {arg0, nullptr};
    if (QCoreApplication::instance() == nullptr) {
        if (qgetenv("QT_QPA_PLATFORM").isEmpty())
            qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
    }
}

} // namespace korvo::test
