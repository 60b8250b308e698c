// The wizard end to end: a setup file made by korvo-pack, clicked through from the
// processing panel to "Finalizar", with the files and the menu entry checked.
#include "setup/Asistente.h"

#include "controls/CArbolCarpetas.h"
#include "controls/CBotonEstados.h"
#include "platform/MessageBox.h"
#include "setup/Carga.h"
#include "setup/Instalacion.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using namespace korvo::setup;
using korvo::CBotonEstados;

namespace {

// Every test gets its own private root folder, with a home folder and a freshly packed setup file
// inside it, so a run leaves the user's own files alone.
class Wizard : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = CarpetaTemporalPrivada();
        // Stops before an empty root turns the paths below into ones at the top of the file
        // system.
        ASSERT_FALSE(root.empty());
        home = root + "/home";
        fs::create_directories(home);
        oldHome = qgetenv("HOME");
        // The packed folder starts with "~", so HOME must point into the private root before a
        // wizard opens. The old value is saved first for TearDown.
        qputenv("HOME", QByteArray::fromStdString(home));
        setupFile = Pack(root + "/setup", {});
    }
    void TearDown() override
    {
        qputenv("HOME", oldHome);
        fs::remove_all(root);
    }

    // Writes small input files under root, runs the real packer on them and returns the path of
    // the setup file. Entries in extra go after the standard arguments.
    std::string Pack(const std::string& out, const QStringList& extra)
    {
        EscribirArchivo(root + "/korvo-lab", std::string(70000, 'K'));
        EscribirArchivo(root + "/Korvo.qhc", "ayuda");
        EscribirArchivo(root + "/licencia.txt", "Primera línea\nSegunda línea\n");
        EscribirArchivo(root + "/prog", "ELF-de-prueba");
        // The arguments reach the packer as a list without a shell, so the spaces need no quoting
        // and "~" arrives unexpanded.
        QStringList args = {"--setup", QString::fromStdString(root + "/prog"),
                            "--out", QString::fromStdString(out),
                            "--program", QString::fromStdString(root + "/korvo-lab"),
                            "--file", QString::fromStdString(root + "/Korvo.qhc"),
                            "--licence", QString::fromStdString(root + "/licencia.txt"),
                            "--picture", QStringLiteral(SETUP_RESOURCES "/encabezado.bmp"),
                            "--folder", "~/Mis programas/Korvo",
                            "--description", "Korvo es un simulador de laboratorio de Química",
                            "--product", "Korvo"};
        args += extra;
        // execute waits for the packer to end and returns its exit code, or a negative value if it
        // could not start or crashed. The check is non-fatal because a fatal one cannot be used in
        // a function that returns a value.
        EXPECT_EQ(QProcess::execute(QStringLiteral(KORVO_PACK), args), 0);
        return out;
    }

    // The temporary folder lies under root and its path is kept so that a test can check its
    // removal. The group is passed as a plain pointer and may be null; tests that use one declare
    // it before the window, so it outlives it.
    std::unique_ptr<CVentanaInstalador> Open(const std::string& file, CGrupoProgramas* grupo)
    {
        tempDir = CarpetaTemporalPrivada(root);
        auto w = std::make_unique<CVentanaInstalador>(QString::fromStdString(file), QString::fromStdString(tempDir),
                                                      grupo);
        w->show();
        return w;
    }
    static bool WaitFor(const std::function<bool()>& ready)
    {
        // Events keep running while it waits, which the wizard needs to move on. After five
        // seconds it gives up and returns false.
        return QTest::qWaitFor(ready, 5000);
    }
    static void Click(QWidget* w)
    {
        // In this helper a fatal failure returns from Click only, so the calling test goes on to
        // its next line.
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
    }
    static void Shot(QWidget* w, const char* name)
    {
        const QString dir = qEnvironmentVariable("KORVO_SETUP_SHOTS");
        // Pictures are saved only when the variable names a folder, which must already exist.
        if (!dir.isEmpty()) w->grab().save(dir + "/" + name + ".png");
    }

    std::string root, home, setupFile, tempDir;
    QByteArray oldHome;
};

TEST_F(Wizard, ClickedThroughEveryPageInstallsTheFilesAndTheMenuEntry)
{
    korvo::MessageBoxRecorder rec;
    // Both folders of the menu group lie under root, so the entry does not reach the real desktop
    // menu.
    CGrupoEscritorio grupo(root + "/datos", root + "/config");
    auto w = Open(setupFile, &grupo);
    // The next button appears only once the processing panel has given way to the first page.
    ASSERT_TRUE(WaitFor([&] { return w->Boton(kIdSiguiente) != nullptr; }));
    EXPECT_EQ(w->Titulo()->Texto(), "Korvo SETUP");
    EXPECT_EQ(w->Encabezado()->Titulo(), "Programa de instalación de Korvo");
    EXPECT_NE(dynamic_cast<CPaginaBienvenida*>(w->PaginaActual()), nullptr);
    // Lets pending layout and paint events run before the picture is taken.
    QTest::qWait(50);
    Shot(w.get(), "1-bienvenida");

    Click(w->Boton(kIdSiguiente));
    auto* licencia = dynamic_cast<CPaginaLicencia*>(w->PaginaActual());
    ASSERT_NE(licencia, nullptr);
    EXPECT_EQ(licencia->Texto()->toPlainText(), "Primera línea\nSegunda línea\n");
    QTest::qWait(20);
    Shot(w.get(), "2-licencia");

    Click(w->Boton(kIdSiguiente));
    auto* carpeta = dynamic_cast<CPaginaCarpeta*>(w->PaginaActual());
    ASSERT_NE(carpeta, nullptr);
    const QString dest = QString::fromStdString(home) + "/Mis programas/Korvo";
    EXPECT_EQ(carpeta->Carpeta(), dest);  // "~" stands for the home folder of whoever runs setup
    QTest::qWait(20);
    Shot(w.get(), "3-carpeta");

    Click(w->Boton(kIdSiguiente));
    // The click starts the installation; the finish button is the sign that it has ended.
    ASSERT_TRUE(WaitFor([&] { return w->Boton(kIdFinalizar) != nullptr; }));
    auto* inst = dynamic_cast<CPaginaInstalacion*>(w->PaginaActual());
    ASSERT_NE(inst, nullptr);
    EXPECT_EQ(inst->Estado(), "Instalación terminada. Presione 'Finalizar' para salir");
    // Two files were packed, the program and the help file, so a finished bar stands at 2 of 2.
    EXPECT_EQ(inst->Barra()->Maximo(), 2);
    EXPECT_EQ(inst->Barra()->Posicion(), 2);
    // Once the files are in place there is nothing left to continue or cancel, so both buttons
    // must be gone.
    EXPECT_EQ(w->Boton(kIdSiguiente), nullptr);
    EXPECT_EQ(w->Boton(kIdCancelar), nullptr);
    QTest::qWait(20);
    Shot(w.get(), "4-instalacion");

    std::string bytes;
    // The program was packed from korvo-lab but is installed under the product's name.
    ASSERT_TRUE(LeerArchivo(dest.toStdString() + "/Korvo", bytes));
    EXPECT_EQ(bytes, std::string(70000, 'K'));
    ASSERT_TRUE(LeerArchivo(dest.toStdString() + "/Korvo.qhc", bytes));
    EXPECT_EQ(bytes, "ayuda");
    ASSERT_TRUE(fs::exists(grupo.RutaEntrada("Korvo")));
    ASSERT_TRUE(LeerArchivo(grupo.RutaEntrada("Korvo"), bytes));
    // The path contains a space ("Mis programas"), so it must be quoted, while the %f field code
    // for the opened file stays outside the quotes.
    EXPECT_NE(bytes.find("Exec=\"" + dest.toStdString() + "/Korvo\" %f"), std::string::npos);
    // The outside check of the menu entry runs only where the build names a validator.
    if (!std::string(DESKTOP_FILE_VALIDATE).empty()) {
        EXPECT_EQ(QProcess::execute(QStringLiteral(DESKTOP_FILE_VALIDATE),
                                    {QString::fromStdString(grupo.RutaEntrada("Korvo"))}), 0);
    }
    EXPECT_TRUE(rec.Texts().empty());

    QSignalSpy salir(w.get(), &CVentanaInstalador::Salir);
    Click(w->Boton(kIdFinalizar));
    // wait counts only signals that arrive while it runs, so this also requires Salir to be
    // emitted from the event loop after the click has returned, not during it.
    EXPECT_TRUE(salir.wait(1000));
    w.reset();
    EXPECT_FALSE(fs::exists(tempDir));  // the temporary files go with the window
}

TEST_F(Wizard, CancelWithNoLeavesTheWizardAsItWasAndYesQuits)
{
    // The recorder answers No to the question until the test changes the answer.
    korvo::MessageBoxRecorder rec(korvo::MsgAnswer::No);
    auto w = Open(setupFile, nullptr);
    ASSERT_TRUE(WaitFor([&] { return w->Boton(kIdCancelar) != nullptr; }));
    QWidget* page = w->PaginaActual();
    QSignalSpy salir(w.get(), &CVentanaInstalador::Salir);
    Click(w->Boton(kIdCancelar));
    EXPECT_EQ(rec.Texts(), std::vector<QString>{QStringLiteral("¿Está seguro de cancelar la instalación?")});
    // Gives a late Salir time to arrive, so that the count of zero means something.
    QTest::qWait(20);
    EXPECT_EQ(salir.count(), 0);
    // The same page object must still be shown, not a new one of the same kind.
    EXPECT_EQ(w->PaginaActual(), page);
    ASSERT_NE(w->Boton(kIdSiguiente), nullptr);

    rec.Answer(korvo::MsgAnswer::Yes);
    // Escape on the window must lead to the same exit as the cancel button, now with Yes as the
    // answer.
    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_TRUE(salir.wait(1000));
}

// An empty folder, or one typed without its full path (the files would land under setup's
// own working folder), is refused on the folder page before anything is written.
TEST_F(Wizard, FolderThatCannotBeInstalledIntoIsRefusedOnTheFolderPage)
{
    korvo::MessageBoxRecorder rec;
    auto w = Open(setupFile, nullptr);
    ASSERT_TRUE(WaitFor([&] { return w->Boton(kIdSiguiente) != nullptr; }));
    // Calls the button handler directly, once to leave the welcome page and once to leave the
    // licence, since the mouse path is tested elsewhere.
    w->BotonPulsado(kIdSiguiente);
    w->BotonPulsado(kIdSiguiente);
    auto* carpeta = dynamic_cast<CPaginaCarpeta*>(w->PaginaActual());
    ASSERT_NE(carpeta, nullptr);
    // The example in the message is built from the current home folder, so the expected text has
    // to be put together at run time.
    const QString relative = QStringLiteral("Escriba la ruta completa de la carpeta de instalación, por ejemplo «%1».")
                                 .arg(QString::fromStdString(home + "/Korvo"));
    // Blanks alone count as an empty folder. The other three are relative paths: a bare name, one
    // with a subfolder and one starting with a dot.
    const struct {
        const char* typed;
        QString message;
    } cases[] = {
        {"  ", QStringLiteral("Elija una carpeta de instalación.")},
        {"Korvo", relative},
        {"programas/Korvo", relative},
        {"./Korvo", relative},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Clears the previous case's message, so each comparison sees only its own.
        rec.Clear();
        carpeta->SetCarpeta(QString::fromLatin1(c.typed));
        Click(w->Boton(kIdSiguiente));
        EXPECT_EQ(rec.Texts(), std::vector<QString>{c.message});
        EXPECT_EQ(w->PaginaActual(), carpeta);
        // QDir resolves a relative path against the working folder, which is where a wrongly
        // accepted path would have been created.
        if (c.message == relative)
            EXPECT_FALSE(QDir(QString::fromLatin1(c.typed)).exists());
    }
}

TEST_F(Wizard, FolderDialogTakesTheTreeSelectionAndATypedPath)
{
    auto w = Open(setupFile, nullptr);
    ASSERT_TRUE(WaitFor([&] { return w->Boton(kIdSiguiente) != nullptr; }));
    w->BotonPulsado(kIdSiguiente);
    w->BotonPulsado(kIdSiguiente);
    auto* carpeta = dynamic_cast<CPaginaCarpeta*>(w->PaginaActual());
    ASSERT_NE(carpeta, nullptr);
    // The folder has to exist before the dialog opens, for the tree to be able to select it.
    fs::create_directories(home + "/Escuela");
    // A marker that differs from the expected empty text, so the check after the dialog fails if
    // the timer code never got that far.
    QString seenEmpty = QStringLiteral("unset");
    // The click on the browse button does not return until the modal dialog closes. The timer is
    // therefore set beforehand and fires inside the dialog's own event loop.
    QTimer::singleShot(100, [&] {
        auto* dlg = dynamic_cast<CDialogoRuta*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->windowTitle(), "Ruta de instalación");
        dlg->Arbol()->setCurrentItem(dlg->Arbol()->ElementoDrives());
        // The drives entry is not a folder, so selecting it must leave the path empty.
        seenEmpty = dlg->Edit()->text();
        ASSERT_TRUE(dlg->Arbol()->SeleccionarRuta(QString::fromStdString(home + "/Escuela")));
        // Selecting a folder proposes a product subfolder in it, not the folder itself.
        EXPECT_EQ(dlg->Edit()->text(), QString::fromStdString(home + "/Escuela/Korvo"));
        Shot(dlg, "5-dialogo");
        dlg->Edit()->setText(QStringLiteral("/opt/escrita"));
        // Return accepts the dialog with the typed path, which wins over the earlier tree
        // selection.
        QTest::keyClick(dlg->Edit(), Qt::Key_Return);
    });
    Click(carpeta->BotonExplorar());
    EXPECT_EQ(seenEmpty, "");
    EXPECT_EQ(carpeta->Carpeta(), "/opt/escrita");
}

TEST_F(Wizard, DamagedPayloadStaysOnTheProcessingPanelWithAMessage)
{
    korvo::MessageBoxRecorder rec;
    std::string bytes;
    LeerArchivo(setupFile, bytes);
    // The last four bytes of the setup file hold the payload length, low byte first. The uint8_t
    // casts matter where char is signed: a byte of 0x80 or more would otherwise extend its sign
    // over the higher bits.
    const uint32_t n = uint8_t(bytes[bytes.size() - 4]) | uint8_t(bytes[bytes.size() - 3]) << 8 |
                       uint8_t(bytes[bytes.size() - 2]) << 16 | uint32_t(uint8_t(bytes[bytes.size() - 1])) << 24;
    // The payload starts at size - 4 - n. With a size of 10000 and n = 3000 that is 6996, and
    // bytes 7096 to 7395 change. XOR with a non-zero value alters each byte it touches, so the
    // damage is certain.
    for (std::size_t i = 100; i < 400; ++i) bytes[bytes.size() - 4 - n + i] ^= 0x5A;  // the compressed data
    EscribirArchivo(root + "/danado", bytes);
    auto w = Open(root + "/danado", nullptr);
    ASSERT_TRUE(WaitFor([&] { return !rec.Texts().empty(); }));
    // The processing panel is still there and no page with a next button has replaced it.
    EXPECT_NE(w->Proceso(), nullptr);
    EXPECT_EQ(w->Boton(kIdSiguiente), nullptr);
    // The close box still leaves, without a question.
    QSignalSpy salir(w.get(), &CVentanaInstalador::Salir);
    // The close box belongs to the title bar, so it is looked up among that widget's children by
    // its id.
    auto boxes = w->Titulo()->findChildren<CBotonEstados*>();
    for (auto* b : boxes)
        if (b->ControlId() == kIdCerrar) Click(b);
    EXPECT_TRUE(salir.wait(1000));
    // Still only the damage message: closing asked nothing.
    EXPECT_EQ(rec.Texts().size(), 1u);
}

TEST_F(Wizard, InstallationFailureClaimsNoSuccessAndMakesNoMenuEntry)
{
    korvo::MessageBoxRecorder rec;
    CGrupoEscritorio grupo(root + "/datos", root + "/config");
    auto w = Open(setupFile, &grupo);
    ASSERT_TRUE(WaitFor([&] { return w->Boton(kIdSiguiente) != nullptr; }));
    w->BotonPulsado(kIdSiguiente);
    w->BotonPulsado(kIdSiguiente);
    auto* carpeta = dynamic_cast<CPaginaCarpeta*>(w->PaginaActual());
    ASSERT_NE(carpeta, nullptr);
    // A file stands where the folder should be.
    EscribirArchivo(root + "/ocupado", "x");
    // The path is absolute, so the folder page accepts it. Creating it must fail because one of
    // its parents is a regular file, whatever rights the user running the test has.
    carpeta->SetCarpeta(QString::fromStdString(root + "/ocupado/Korvo"));
    w->BotonPulsado(kIdSiguiente);
    ASSERT_TRUE(WaitFor([&] { return !rec.Texts().empty(); }));
    // Leaves time for a finish button to appear by mistake after the message.
    QTest::qWait(50);
    auto* inst = dynamic_cast<CPaginaInstalacion*>(w->PaginaActual());
    ASSERT_NE(inst, nullptr);
    EXPECT_EQ(inst->Estado(), "La instalación no se ha completado.");
    EXPECT_EQ(w->Boton(kIdFinalizar), nullptr);
    EXPECT_FALSE(fs::exists(grupo.RutaEntrada("Korvo")));
}

TEST(WizardWindow, IsCentredWithIntegerDivision)
{
    // (1024 - 600) / 2 = 212 and (768 - 400) / 2 = 184. One pixel more each way gives 425 / 2 and
    // 369 / 2, which round down to the same corner.
    EXPECT_EQ(CVentanaInstalador::Centrada(QSize(1024, 768)), QRect(212, 184, 600, 400));
    EXPECT_EQ(CVentanaInstalador::Centrada(QSize(1025, 769)), QRect(212, 184, 600, 400));
}

} // namespace

int main(int argc, char** argv)
{
    // The wizard's widgets, timers and modal dialog all need this application object, so it is
    // made before the first test and outlives the last.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
