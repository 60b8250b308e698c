#include <QApplication>
#include <QScreen>
#include <QTimer>

#include <cstdio>

#include "controls/Paleta.h"
#include "platform/Language.h"
#include "platform/Random.h"
#include "shell/CKorvoApp.h"
#include "shell/CMainFrame.h"
#include "shell/Recovery.h"
#include "shell/CommandLine.h"
#include "shell/about/CSplashWnd.h"

namespace {

// Prints the version or the usage when the line asks for one; true when it did.
bool AnswerRequest(const korvo::CommandLine& line)
{
    if (line.showVersion)
        std::fprintf(stdout, "%s\n", qPrintable(korvo::VersionText()));
    else if (line.showUsage)
        std::fprintf(stdout, "%s", qPrintable(korvo::CommandLineUsage()));
    return line.showVersion || line.showUsage;
}

void NameApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("Korvo"));
    QCoreApplication::setOrganizationName(QStringLiteral("DANTOR Soft"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KORVO_VERSION));
}

} // namespace

int main(int argc, char** argv)
{
    // The version and the usage need no display: they are answered before the window
    // system starts (the framework's own switches are read after it, below).
    QStringList raw;
    for (int i = 1; i < argc; ++i)
        raw << QString::fromLocal8Bit(argv[i]);
    if (const korvo::CommandLine early = korvo::ParseCommandLine(raw); early.showVersion || early.showUsage) {
        QCoreApplication core(argc, argv);
        NameApplication();
        korvo::InstallLanguage(korvo::ChooseLanguage(early.language));
        AnswerRequest(korvo::ParseCommandLine(raw));
        return 0;
    }
    QApplication app(argc, argv);
    NameApplication();

    // The user's language, the framework's own dialogs included; the line is read again
    // so that what it says is said in that language.
    korvo::InstallLanguage(korvo::ChooseLanguage(korvo::ParseCommandLine(QApplication::arguments().mid(1)).language));
    const korvo::CommandLine line = korvo::ParseCommandLine(QApplication::arguments().mid(1));
    if (!line.error.isEmpty()) {
        std::fprintf(stderr, "%s\n\n%s", qPrintable(line.error), qPrintable(korvo::CommandLineUsage()));
        return 2;
    }
    if (AnswerRequest(line))
        return 0;

    korvo::CSplashWnd::EnableSplashScreen(line.showSplash);
    // The bevelled buttons take their faces from the system's button colour.
    korvo::IniciarPaleta();

    // Bubbles and vapour particles take their randomness from here.
    korvo::SRandFromTime();

    // The practice, the bench and the busy flag, for the whole run; the window shows them.
    korvo::CKorvoApp korvoApp;
    korvo::CMainFrame frame(korvoApp);
    // Where no window manager maximises it, the window still takes the whole screen.
    if (const QScreen* screen = frame.screen())
        frame.setGeometry(screen->availableGeometry());
    frame.showMaximized();
    frame.SetStartupInsertionPoint();
    korvo::CSplashWnd::ShowSplashScreen(&frame);

    // The bench is autosaved while it is modified; a bench left by a laboratory that did
    // not end is offered first, then the file of the command line is opened.
    frame.StartRecovery(korvo::CRecovery::DefaultFolder(), korvo::CRecovery::IntervalSetting());
    // Ended by a logout, a shutdown or a closed terminal, it keeps the bench for next time.
    frame.WatchSessionEnd();
    QTimer::singleShot(0, &frame, [&frame, file = line.file, editor = line.editor] {
        const bool recovered = frame.OfferRecovery();
        if (editor)
            frame.OpenEditor(file);
        else if (!recovered && !file.isEmpty())
            frame.OpenFile(file);
    });
    // The document lets its pieces go before the practice they refer to.
    return QApplication::exec();
}
