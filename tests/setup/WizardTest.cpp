// The wizard end to end: a setup file made by korvo-pack, clicked through from the
// processing panel to "Finalizar", with the files and the menu entry checked.
#include "setup/Asistente.h"

#include "controls/CArbolCarpetas.h"
#include "controls/CBotonEstados.h"
#include "platform/Language.h"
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
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using namespace korvo::setup;
using korvo::CBotonEstados;

namespace {

// Every test gets its own root folder, a HOME inside it and a setup file built by the real packer.
// The tests then open the window on that file and drive it through its buttons, waiting on the
// event loop for steps that finish later.
class Wizard : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = CarpetaTemporalPrivada();
        ASSERT_FALSE(root.empty());
        home = root + "/home";
        fs::create_directories(home);
        oldHome = qgetenv("HOME");
        // Replaced before any window is opened, so that "~" in the packed folder resolves inside
        // the test's root and nothing is installed in the real home.
        qputenv("HOME", QByteArray::fromStdString(home));
        setupFile = Pack(root + "/setup", {});
    }
    void TearDown() override
    {
        qputenv("HOME", oldHome);
        fs::remove_all(root);
    }

    // Writes the input files, runs the packer with a complete set of arguments plus the extra
    // ones, and returns the output path. The inputs stay in root, where the test of refused
    // translations uses them again.
    std::string Pack(const std::string& out, const QStringList& extra)
    {
        EscribirArchivo(root + "/korvo-lab", std::string(70000, 'K'));
        EscribirArchivo(root + "/Korvo.qhc", "ayuda");
        EscribirArchivo(root + "/licencia.txt", "Primera línea\nSegunda línea\n");
        EscribirArchivo(root + "/prog", "ELF-de-prueba");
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
        // Waits for the packer to end. A crash or a failure to start gives a negative value, so
        // comparing with 0 catches those as well.
        EXPECT_EQ(QProcess::execute(QStringLiteral(KORVO_PACK), args), 0);
        return out;
    }

    // The group is passed as a plain pointer, so the tests declare it before the window and it
    // outlives it. Tests that stop short of installing pass null.
    std::unique_ptr<CVentanaInstalador> Open(const std::string& file, CGrupoProgramas* grupo)
    {
        // Created under root, so TearDown removes whatever a window leaves. The member holds just
        // the latest folder: a test that opens several windows has to deal with each folder before
        // the next call.
        tempDir = CarpetaTemporalPrivada(root);
        auto w = std::make_unique<CVentanaInstalador>(QString::fromStdString(file), QString::fromStdString(tempDir),
                                                      grupo);
        w->show();
        return w;
    }
    static bool WaitFor(const std::function<bool()>& ready)
    {
        // Runs the event loop until the condition holds or five seconds have passed. A plain sleep
        // would not do, because the window's own work needs the loop to run.
        return QTest::qWaitFor(ready, 5000);
    }
    static void Click(QWidget* w)
    {
        // A fatal assertion leaves just this helper; the calling test carries on.
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
    }
    static void Shot(QWidget* w, const char* name)
    {
        // Pictures are saved only when the variable names a folder, so an ordinary run writes
        // none.
        const QString dir = qEnvironmentVariable("KORVO_SETUP_SHOTS");
        if (!dir.isEmpty()) w->grab().save(dir + "/" + name + ".png");
    }

    std::string root, home, setupFile, tempDir;
    QByteArray oldHome;
};

TEST_F(Wizard, ClickedThroughEveryPageInstallsTheFilesAndTheMenuEntry)
{
    // Message boxes go to the recorder instead of stopping the test in a modal dialog. At the end
    // it must still be empty.
    korvo::MessageBoxRecorder rec;
    CGrupoEscritorio grupo(root + "/datos", root + "/config");
    auto w = Open(setupFile, &grupo);
    // The button does not exist while the payload is being processed, so its appearance marks the
    // first page.
    ASSERT_TRUE(WaitFor([&] { return w->Boton(kIdSiguiente) != nullptr; }));
    EXPECT_EQ(w->Titulo()->Texto(), "Korvo SETUP");
    EXPECT_EQ(w->Encabezado()->Titulo(), "Programa de instalación de Korvo");
    EXPECT_NE(dynamic_cast<CPaginaBienvenida*>(w->PaginaActual()), nullptr);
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
    // The space in "Mis programas" is useful: it shows that the path survives intact, also within
    // the menu entry's command.
    const QString dest = QString::fromStdString(home) + "/Mis programas/Korvo";
    EXPECT_EQ(carpeta->Carpeta(), dest);  // "~" stands for the home folder of whoever runs setup
    QTest::qWait(20);
    Shot(w.get(), "3-carpeta");

    Click(w->Boton(kIdSiguiente));
    // The files are copied after the click has returned; the finish button appears only when the
    // installation has succeeded.
    ASSERT_TRUE(WaitFor([&] { return w->Boton(kIdFinalizar) != nullptr; }));
    auto* inst = dynamic_cast<CPaginaInstalacion*>(w->PaginaActual());
    ASSERT_NE(inst, nullptr);
    EXPECT_EQ(inst->Estado(), "Instalación terminada. Presione 'Finalizar' para salir");
    // One step for each packed file: the program and the help file.
    EXPECT_EQ(inst->Barra()->Maximo(), 2);
    EXPECT_EQ(inst->Barra()->Posicion(), 2);
    EXPECT_EQ(w->Boton(kIdSiguiente), nullptr);
    EXPECT_EQ(w->Boton(kIdCancelar), nullptr);
    QTest::qWait(20);
    Shot(w.get(), "4-instalacion");

    std::string bytes;
    // The program was packed from a file called korvo-lab but is installed as Korvo.
    ASSERT_TRUE(LeerArchivo(dest.toStdString() + "/Korvo", bytes));
    EXPECT_EQ(bytes, std::string(70000, 'K'));
    ASSERT_TRUE(LeerArchivo(dest.toStdString() + "/Korvo.qhc", bytes));
    EXPECT_EQ(bytes, "ayuda");
    ASSERT_TRUE(fs::exists(grupo.RutaEntrada("Korvo")));
    ASSERT_TRUE(LeerArchivo(grupo.RutaEntrada("Korvo"), bytes));
    // The path is quoted because of its space. In a desktop entry %f stands for one file to open,
    // and it stays outside the quotes.
    EXPECT_NE(bytes.find("Exec=\"" + dest.toStdString() + "/Korvo\" %f"), std::string::npos);
    // The external validator is run only when the build supplied its path.
    if (!std::string(DESKTOP_FILE_VALIDATE).empty()) {
        EXPECT_EQ(QProcess::execute(QStringLiteral(DESKTOP_FILE_VALIDATE),
                                    {QString::fromStdString(grupo.RutaEntrada("Korvo"))}), 0);
    }
    EXPECT_TRUE(rec.Texts().empty());

    // The spy is connected before the click. Its wait counts just the signals that arrive after it
    // is called, so the window has to emit Salir later, from the event loop, and not within the
    // click itself.
    QSignalSpy salir(w.get(), &CVentanaInstalador::Salir);
    Click(w->Boton(kIdFinalizar));
    EXPECT_TRUE(salir.wait(1000));
    w.reset();
    EXPECT_FALSE(fs::exists(tempDir));  // the temporary files go with the window
}

TEST_F(Wizard, CancelWithNoLeavesTheWizardAsItWasAndYesQuits)
{
    korvo::MessageBoxRecorder rec(korvo::MsgAnswer::No);
    auto w = Open(setupFile, nullptr);
    ASSERT_TRUE(WaitFor([&] { return w->Boton(kIdCancelar) != nullptr; }));
    // Kept to compare by address: after a "No" the very same page object must still be shown, not
    // a rebuilt one.
    QWidget* page = w->PaginaActual();
    QSignalSpy salir(w.get(), &CVentanaInstalador::Salir);
    Click(w->Boton(kIdCancelar));
    EXPECT_EQ(rec.Texts(), std::vector<QString>{QStringLiteral("¿Está seguro de cancelar la instalación?")});
    // Gives a queued signal time to arrive, since the count would be zero straight after the click
    // in any case.
    QTest::qWait(20);
    EXPECT_EQ(salir.count(), 0);
    EXPECT_EQ(w->PaginaActual(), page);
    ASSERT_NE(w->Boton(kIdSiguiente), nullptr);

    // The recorder's answer can be changed while the window is open. Escape has to take the same
    // path as the cancel button.
    rec.Answer(korvo::MsgAnswer::Yes);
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
    // Calls the button's handler directly to pass the welcome and licence pages, whose clicks are
    // tested elsewhere.
    w->BotonPulsado(kIdSiguiente);
    w->BotonPulsado(kIdSiguiente);
    auto* carpeta = dynamic_cast<CPaginaCarpeta*>(w->PaginaActual());
    ASSERT_NE(carpeta, nullptr);
    // The message gives an example path under the current home folder, so it has to be built at
    // run time.
    const QString relative = QStringLiteral("Escriba la ruta completa de la carpeta de instalación, por ejemplo «%1».")
                                 .arg(QString::fromStdString(home + "/Korvo"));
    // Two spaces count as an empty folder, which has its own message. The other three are relative
    // in different forms: a bare name, a name with a slash and one that starts with a dot.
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
        // Cleared for each case, so that exactly one new message is expected.
        rec.Clear();
        carpeta->SetCarpeta(QString::fromLatin1(c.typed));
        Click(w->Boton(kIdSiguiente));
        EXPECT_EQ(rec.Texts(), std::vector<QString>{c.message});
        EXPECT_EQ(w->PaginaActual(), carpeta);
        // Qt resolves these paths against the working folder too, so the check looks where a
        // wrongly accepted folder would have been made.
        if (c.message == relative)
            EXPECT_FALSE(QDir(QString::fromLatin1(c.typed)).exists());
    }
}

// The strip as stored for `language` ("es": the plain one), read straight from the resources.
QImage StoredStrip(int id, const char* language)
{
    // Spanish has no suffix: strip 135 is 135.bmp for "es" and 135_en.bmp for "en".
    const QString name = QString::fromLatin1(language) == QLatin1String("es")
                             ? QStringLiteral(":/setup/bitmaps/%1.bmp").arg(id)
                             : QStringLiteral(":/setup/bitmaps/%1_%2.bmp").arg(id).arg(QLatin1String(language));
    // Both sides of a comparison are brought to one pixel format, so that colours can be compared
    // directly whatever the depth of the stored file.
    return QImage(name).convertToFormat(QImage::Format_RGB32);
}

// How many of the button's opaque face pixels (inside the focus frame) differ from row 0 of
// `strip`; -1 when the button is not the strip's size.
int FaceDifferences(CBotonEstados* button, const QImage& strip)
{
    const QImage shot = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // A strip has two halves side by side, the faces on the left and their mask on the right, with
    // four states stacked in rows. The button is therefore half the width and a quarter of the
    // height.
    const int w = strip.width() / 2;
    if (shot.size() != QSize(w, strip.height() / 4)) return -1;
    int differ = 0;
    // The two outermost pixels on each side are left out because the focus frame may be drawn
    // there. A black mask pixel marks an opaque one; the AND drops the alpha byte, which RGB32
    // sets to 0xFF.
    for (int y = 2; y < shot.height() - 2; ++y)
        for (int x = 2; x < w - 2; ++x)
            if ((strip.pixel(w + x, y) & 0xFFFFFF) == 0) differ += shot.pixel(x, y) != strip.pixel(x, y);
    return differ;
}

// In each language the wizard's buttons show their captions in it: each face is that
// language's strip pixel for pixel, and (where the word differs) not the Spanish one.
TEST_F(Wizard, ButtonsShowTheirCaptionsInTheInterfaceLanguage)
{
    for (const char* language : {"es", "en", "ca", "gl", "eu"}) {
        SCOPED_TRACE(language);
        // Set before the window is created, since the window takes its captions and strips from
        // the language in force.
        ASSERT_TRUE(korvo::InstallLanguage(QString::fromLatin1(language)));
        auto w = Open(setupFile, nullptr);
        ASSERT_TRUE(WaitFor([&] { return w->Boton(kIdSiguiente) != nullptr; }));
        QTest::qWait(20);
        Shot(w.get(), (std::string("botones-") + language).c_str());
        // Compares one button with its strip. The fatal assertions inside end just this lambda, so
        // the remaining buttons are still checked.
        const auto check = [&](CBotonEstados* button, int strip) {
            SCOPED_TRACE(strip);
            ASSERT_NE(button, nullptr);
            const QImage own = StoredStrip(strip, language), spanish = StoredStrip(strip, "es");
            ASSERT_FALSE(own.isNull());
            EXPECT_EQ(FaceDifferences(button, own), 0);
            // Galician's "Cancelar" and "Explorar" are the Spanish words.
            if (own != spanish) {
                // More than 20 pixels must differ, so a few stray ones do not pass for another
                // caption.
                EXPECT_GT(FaceDifferences(button, spanish), 20);
            }
        };
        // The numbers are the resource ids of the strips: 135 for next, 134 for cancel and, below,
        // 136 for explore.
        check(w->Boton(kIdSiguiente), 135);
        check(w->Boton(kIdCancelar), 134);
        w->BotonPulsado(kIdSiguiente);
        w->BotonPulsado(kIdSiguiente);
        auto* carpeta = dynamic_cast<CPaginaCarpeta*>(w->PaginaActual());
        ASSERT_NE(carpeta, nullptr);
        check(carpeta->BotonExplorar(), 136);
        // The window goes before its folder is removed and before the next language is installed.
        w.reset();
        fs::remove_all(tempDir);
    }
    // The language belongs to the whole process, so it is put back for the tests that expect
    // Spanish texts.
    korvo::InstallLanguage(QStringLiteral("es"));
}

// Every captioned strip in every language keeps the Spanish strip's size and mask (the
// buttons' shape and place do not change with the language), at 1× and at 2×, and its
// caption stays clear of the outline: the columns next to the edge are the Spanish ones.
TEST(TranslatedStrips, KeepTheSpanishSizeMaskAndMargins)
{
    for (const char* language : {"en", "ca", "gl", "eu"})
        for (int id : {134, 135, 136, 137, 140})
            for (int scale : {1, 2}) {
                SCOPED_TRACE(std::string(language) + " " + std::to_string(id) + " @" + std::to_string(scale));
                // The 2x strips are asked for by their full name, so each scale is compared with
                // its own Spanish file.
                const QString suffix = scale == 1 ? QStringLiteral(".bmp") : QStringLiteral("@2x.png");
                const QImage spanish =
                    QImage(QStringLiteral(":/setup/bitmaps/%1").arg(id) + suffix).convertToFormat(QImage::Format_RGB32);
                const QImage own = QImage(QStringLiteral(":/setup/bitmaps/%1_%2").arg(id).arg(QLatin1String(language)) +
                                          suffix).convertToFormat(QImage::Format_RGB32);
                ASSERT_FALSE(own.isNull());
                // This also catches a missing Spanish strip, which would load as a null image of
                // size zero.
                ASSERT_EQ(own.size(), spanish.size());
                // The margin is 5 pixels at 1x and 10 at 2x, the same width on screen.
                const int w = own.width() / 2, margin = 5 * scale;
                int maskDiffers = 0, edgeDiffers = 0;
                for (int y = 0; y < own.height(); ++y)
                    for (int x = 0; x < w; ++x) {
                        // The mask is compared over its whole area and the faces only in the
                        // margins, in all four states. Differences are counted and checked once,
                        // which gives one failure per strip instead of one per pixel.
                        maskDiffers += own.pixel(w + x, y) != spanish.pixel(w + x, y);
                        if (x < margin || x >= w - margin) edgeDiffers += own.pixel(x, y) != spanish.pixel(x, y);
                    }
                EXPECT_EQ(maskDiffers, 0);
                EXPECT_EQ(edgeDiffers, 0);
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
    // Made before the dialog opens, so that the tree can find it.
    fs::create_directories(home + "/Escuela");
    // A value the dialog never gives, so the check at the end fails if the timer's function did
    // not get that far.
    QString seenEmpty = QStringLiteral("unset");
    // The click below opens a modal dialog and does not return until it closes. The steps inside
    // it must be scheduled beforehand and run from the dialog's own event loop.
    QTimer::singleShot(100, [&] {
        auto* dlg = dynamic_cast<CDialogoRuta*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->windowTitle(), "Ruta de instalación");
        // The drives node is not a folder, so selecting it must leave the edit field empty.
        dlg->Arbol()->setCurrentItem(dlg->Arbol()->ElementoDrives());
        seenEmpty = dlg->Edit()->text();
        ASSERT_TRUE(dlg->Arbol()->SeleccionarRuta(QString::fromStdString(home + "/Escuela")));
        // Choosing a folder in the tree proposes a Korvo subfolder in it, not the folder itself.
        EXPECT_EQ(dlg->Edit()->text(), QString::fromStdString(home + "/Escuela/Korvo"));
        Shot(dlg, "5-dialogo");
        // A typed path wins over the tree's selection and is taken as written, with no subfolder
        // added. Return accepts the dialog.
        dlg->Edit()->setText(QStringLiteral("/opt/escrita"));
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
    // The last four bytes hold the payload's length, low byte first: 10 27 00 00 would be 0x2710,
    // or 10000. The casts to uint8_t keep a negative char from spreading its sign, and the top
    // byte is widened to uint32_t so that the shift by 24 cannot reach the sign bit of an int.
    const uint32_t n = uint8_t(bytes[bytes.size() - 4]) | uint8_t(bytes[bytes.size() - 3]) << 8 |
                       uint8_t(bytes[bytes.size() - 2]) << 16 | uint32_t(uint8_t(bytes[bytes.size() - 1])) << 24;
    // The payload starts n bytes before the length field. Changing its bytes 100 to 399 leaves the
    // zip's local header readable, so the failure comes from the data and not from an unrecognised
    // file. The payload has to be at least 400 bytes long.
    for (std::size_t i = 100; i < 400; ++i) bytes[bytes.size() - 4 - n + i] ^= 0x5A;  // the compressed data
    EscribirArchivo(root + "/danado", bytes);
    auto w = Open(root + "/danado", nullptr);
    ASSERT_TRUE(WaitFor([&] { return !rec.Texts().empty(); }));
    // The panel is still there and no page has replaced it, so there is no next button either.
    EXPECT_NE(w->Proceso(), nullptr);
    EXPECT_EQ(w->Boton(kIdSiguiente), nullptr);
    // The close box still leaves, without a question.
    QSignalSpy salir(w.get(), &CVentanaInstalador::Salir);
    // The close box is a child of the title bar, so it is found there by its control id.
    auto boxes = w->Titulo()->findChildren<CBotonEstados*>();
    for (auto* b : boxes)
        if (b->ControlId() == kIdCerrar) Click(b);
    EXPECT_TRUE(salir.wait(1000));
    // Still the one error message: closing has added no confirmation question.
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
    // The path is absolute, so the folder page accepts it and the failure comes during the
    // installation. A file in the way blocks the folder even for root, whom missing permissions
    // would not stop.
    carpeta->SetCarpeta(QString::fromStdString(root + "/ocupado/Korvo"));
    w->BotonPulsado(kIdSiguiente);
    ASSERT_TRUE(WaitFor([&] { return !rec.Texts().empty(); }));
    // Time for a wizard that carried on after the error to show its finish button or write the
    // menu entry, which the checks below would then see.
    QTest::qWait(50);
    auto* inst = dynamic_cast<CPaginaInstalacion*>(w->PaginaActual());
    ASSERT_NE(inst, nullptr);
    EXPECT_EQ(inst->Estado(), "La instalación no se ha completado.");
    EXPECT_EQ(w->Boton(kIdFinalizar), nullptr);
    EXPECT_FALSE(fs::exists(grupo.RutaEntrada("Korvo")));
}

// Reads in binary, so line endings reach the comparison unchanged. A file that cannot be opened
// gives an empty string and no error.
std::string ReadText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The licence's paragraphs by their leading clause number ("" for the title and the
// opening one), so that a translation that drops, splits or reorders a clause shows.
std::vector<std::string> ClauseNumbers(const std::string& licence)
{
    std::vector<std::string> numbers;
    std::istringstream in(licence);
    std::string line;
    // True when the next non-empty line opens a paragraph. Several blank lines in a row count as
    // one break. The text needs plain LF endings, because a line holding a lone CR is not empty.
    bool start = true;
    while (std::getline(in, line)) {
        if (line.empty()) {
            start = true;
            continue;
        }
        if (start) {
            // A clause number is digits from the start of the line up to the first ". ". For "12.
            // Texto" the dot and the first non-digit are both at 2, which gives "12"; for "Korvo
            // 2. x" the first non-digit is at 0 and the dot at 7, so the paragraph counts as
            // unnumbered.
            const std::size_t dot = line.find(". ");
            const bool numbered = dot != std::string::npos && dot > 0 &&
                                  line.find_first_not_of("0123456789") == dot;
            numbers.push_back(numbered ? line.substr(0, dot) : "");
        }
        // Later lines of a paragraph are skipped, so a wrapped line that happens to begin with a
        // number is not taken for a clause.
        start = false;
    }
    return numbers;
}

// Run in each language, the wizard shows the payload's licence and description in it,
// and the payload's own Spanish ones where the payload has no text for the language.
TEST_F(Wizard, LicenceAndDescriptionFollowTheInterfaceLanguage)
{
    const std::string data = SETUP_RESOURCES;
    const std::string spanish = "Primera línea\nSegunda línea\n";  // the fixture's own
    const std::string description = "Korvo es un simulador de laboratorio de Química";
    // Each option takes a language code and a value. Galician gets a licence but no description,
    // which tests the fallback for one text alone.
    const QStringList translated = {
        "--licence-in", "en", QString::fromStdString(data + "/licencia_en.txt"),
        "--licence-in", "ca", QString::fromStdString(data + "/licencia_ca.txt"),
        "--licence-in", "gl", QString::fromStdString(data + "/licencia_gl.txt"),
        "--licence-in", "eu", QString::fromStdString(data + "/licencia_eu.txt"),
        "--description-in", "en", "Korvo is a chemistry laboratory simulator",
        "--description-in", "ca", "Korvo és un simulador de laboratori de química",
        "--description-in", "eu", "Korvo kimikako laborategi-simulagailu bat da",
    };
    // Written to its own path, because the last case still needs the fixture's Spanish-only setup
    // file.
    const std::string full = Pack(root + "/setup-idiomas", translated);
    struct Case {
        const char* language;
        std::string file;
        std::string licence, description;
    };
    const Case cases[] = {
        {"es", full, spanish, description},
        {"en", full, ReadText(data + "/licencia_en.txt"), "Korvo is a chemistry laboratory simulator"},
        {"ca", full, ReadText(data + "/licencia_ca.txt"), "Korvo és un simulador de laboratori de química"},
        {"gl", full, ReadText(data + "/licencia_gl.txt"), description},  // no Galician description packed
        {"eu", full, ReadText(data + "/licencia_eu.txt"), "Korvo kimikako laborategi-simulagailu bat da"},
        {"ca", setupFile, spanish, description},  // a payload with Spanish only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + (c.file == full ? " translated" : " Spanish only"));
        ASSERT_TRUE(korvo::InstallLanguage(QString::fromLatin1(c.language)));
        auto w = Open(c.file, nullptr);
        ASSERT_TRUE(WaitFor([&] { return w->Boton(kIdSiguiente) != nullptr; }));
        auto* welcome = dynamic_cast<CPaginaBienvenida*>(w->PaginaActual());
        ASSERT_NE(welcome, nullptr);
        EXPECT_EQ(welcome->Descripcion(), QString::fromStdString(c.description));
        QTest::qWait(20);
        // The Spanish-only run is also in "ca", and its pictures would overwrite those of the
        // translated one under the same name.
        if (c.file == full) Shot(w.get(), (std::string("bienvenida-") + c.language).c_str());
        Click(w->Boton(kIdSiguiente));
        auto* licence = dynamic_cast<CPaginaLicencia*>(w->PaginaActual());
        ASSERT_NE(licence, nullptr);
        EXPECT_EQ(licence->Texto()->toPlainText(), QString::fromStdString(c.licence));
        QTest::qWait(20);
        if (c.file == full) Shot(w.get(), (std::string("licencia-") + c.language).c_str());
        w.reset();
        fs::remove_all(tempDir);
    }
    korvo::InstallLanguage(QStringLiteral("es"));

    // Each translation keeps the Spanish licence's paragraphs and numbered clauses.
    const std::vector<std::string> clauses = ClauseNumbers(ReadText(data + "/licencia.txt"));
    // The expected list is written out, so an unreadable licence, which would give an empty list,
    // cannot match the translations by chance. The two empty entries are the title and the opening
    // paragraph.
    ASSERT_EQ(clauses, (std::vector<std::string>{"", "", "1", "2", "3", "4", "5", "6", "7"}));
    for (const char* language : {"en", "ca", "gl", "eu"}) {
        SCOPED_TRACE(language);
        EXPECT_EQ(ClauseNumbers(ReadText(data + "/licencia_" + language + ".txt")), clauses);
    }
}

// The packer refuses a translation it could not name or read, and writes no installer.
TEST_F(Wizard, PackerRefusesATranslationItCannotCarry)
{
    const QString licence = QString::fromStdString(root + "/licencia.txt");
    // The extra arguments go at the end of the command, which is what leaves the option of the
    // "missing code" case with nothing after it.
    const struct {
        const char* what;
        QStringList extra;
    } cases[] = {
        {"code in capitals", {"--licence-in", "CA", licence}},
        {"code with a path", {"--licence-in", "../ca", licence}},
        {"missing code", {"--description-in"}},
        {"missing licence file", {"--licence-in", "ca", QString::fromStdString(root + "/no-existe.txt")}},
        {"given twice", {"--description-in", "en", "A", "--description-in", "en", "B"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string out = root + "/rechazado";
        // Apart from the extra ones the arguments are complete and name files that SetUp has
        // already written, so a refusal can be put down to the translation.
        QStringList args = {"--setup", QString::fromStdString(root + "/prog"), "--out", QString::fromStdString(out),
                            "--program", QString::fromStdString(root + "/korvo-lab"), "--licence", licence,
                            "--picture", QStringLiteral(SETUP_RESOURCES "/encabezado.bmp"), "--folder", "~/Korvo",
                            "--description", "Korvo", "--product", "Korvo"};
        args += c.extra;
        QProcess pack;
        // The packer's complaints are expected here and are kept out of the test output.
        pack.setStandardErrorFile(QProcess::nullDevice());
        pack.start(QStringLiteral(KORVO_PACK), args);
        ASSERT_TRUE(pack.waitForFinished(10000));
        EXPECT_NE(pack.exitCode(), 0);
        // All cases share this output path and none may create it, so no clean-up is needed
        // between them.
        EXPECT_FALSE(fs::exists(out));
    }
}

TEST(WizardWindow, IsCentredWithIntegerDivision)
{
    EXPECT_EQ(CVentanaInstalador::Centrada(QSize(1024, 768)), QRect(212, 184, 600, 400));
    // With an odd remainder the half pixel is dropped: (1025 - 600) / 2 is 212 and (769 - 400) / 2
    // is 184, the same corner as for 1024 by 768.
    EXPECT_EQ(CVentanaInstalador::Centrada(QSize(1025, 769)), QRect(212, 184, 600, 400));
}

} // namespace

int main(int argc, char** argv)
{
    // Widgets need an application object before the first one is created, so the tests have their
    // own main. It lives until the last test has finished.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
