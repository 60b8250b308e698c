// A laboratory for the recovery tests, run as a child process: it starts practice 900,
// puts a beaker of water on the bench (so the bench is modified), autosaves every second
// into the folder it is given and prints the recovery file's path once the file exists.
// Then it runs on until it is killed, or, with "salir", ends normally. With "señal" it does
// not autosave: it prints the path the file will have as soon as the bench is modified and
// waits for the system to ask it to end (SIGTERM, SIGHUP), as the program does.
#include <QApplication>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>
#include <cstring>

#include "bench/BenchDocument.h"
#include "equipment/CEquipo.h"
#include "equipment/CRecipiente.h"
#include "platform/MessageBox.h"
#include "shell/CKorvoApp.h"
#include "shell/CMainFrame.h"
#include "shell/Recovery.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc < 2)
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const bool leave = argc > 2 && std::strcmp(argv[2], "salir") == 0;
    const bool signalled = argc > 2 && std::strcmp(argv[2], "señal") == 0;
    korvo::MessageBoxRecorder quiet(korvo::MsgAnswer::No);
    korvo::CKorvoApp app;
    if (!app.StartBuiltinPractice(900).ok)
        return 3;
    korvo::CMainFrame frame(app);
    if (!frame.StartRecovery(folder, signalled ? 3600 : 1))
        return 4;
    if (signalled)
        frame.WatchSessionEnd();
    auto* beaker = korvo::AsVessel(app.document.InsertNew(korvo::code::kVaso250));
    app.document.Apply(*beaker, [&] {
        return beaker->AddWater(app.tables, korvo::kWater, 75, korvo::AmountUnit::Millilitres);
    }, QStringLiteral("Agregar agua"));
    if (signalled) {
        std::printf("%s\n", frame.Recovery().FilePath().toLocal8Bit().constData());
        std::fflush(stdout);
        return QApplication::exec();
    }
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!QFileInfo::exists(frame.Recovery().FilePath()))
            return;
        poll.stop();
        std::printf("%s\n", frame.Recovery().FilePath().toLocal8Bit().constData());
        std::fflush(stdout);
        if (leave)
            QTimer::singleShot(0, &application, &QApplication::quit);
    });
    poll.start(20);
    return QApplication::exec();
}
