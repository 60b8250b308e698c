// For fuzz entry points whose readers need a GUI application.
#pragma once

#include <QGuiApplication>

namespace korvo::fuzz {

// For readers whose pieces load pictures or measure text: one GUI application, on the
// offscreen platform unless QT_QPA_PLATFORM names another, made on the first input.
inline void EnsureGuiApplication(const char* name)
{
    static int argc = 1;
    static char* argv[] = {const_cast<char*>(name), nullptr};
    if (QCoreApplication::instance() != nullptr)
        return;
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(argc, argv);
}

} // namespace korvo::fuzz
