#pragma once
// One application object for the whole test program (fonts and message boxes need it).

#include <QApplication>

namespace korvo::test {

inline void EnsureApp()
{
    static int argc = 1;
    static char arg0[] = "platform_tests";
    static char* argv[] = {arg0, nullptr};
    if (QCoreApplication::instance() == nullptr)
        new QApplication(argc, argv);
}

} // namespace korvo::test
