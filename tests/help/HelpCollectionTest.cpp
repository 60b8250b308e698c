// The compiled help collection: contents headings, a page for every piece of
// equipment, dialog and built-in practice, keywords, and links that resolve.

#include <QHelpContentModel>
#include <QHelpEngineCore>
#include <QHelpLink>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include "help/HelpFixture.h"

namespace korvo::test {
namespace {

// Names the documentation in three places: the registration check in SetUp, the host part of every
// URL from PageUrl, and the file listing in EveryLinkResolves. It must equal the namespace
// registered in the installed collection character for character; a mismatch stops each test in
// SetUp instead of showing up later as empty pages.
const QString kNamespace = QStringLiteral("laboratorio.korvo.ayuda.1.0");

// Each test gets its own engine on a collection freshly installed below `work`, so no state passes
// from one test to the next.
class HelpCollection : public HelpTest {
protected:
    void SetUp() override
    {
        HelpTest::SetUp();
        // A fatal assertion in the base SetUp returns only from that function. Without this test
        // the code below would go on with a half-made fixture.
        if (HasFatalFailure())
            return;
        const QString folder = work.filePath(QStringLiteral("instalada"));
        // When an ASSERT here or below fails, SetUp returns at once and GoogleTest skips the test
        // body but still runs TearDown. The engine may then be null, which reset() accepts.
        ASSERT_TRUE(Install(folder));
        engine = std::make_unique<QHelpEngine>(QDir(folder).filePath(QStringLiteral("Korvo.qhc")));
        // Set before setupData() and before anything is read from the engine, so that all lookups
        // run with the same kind of filtering.
        engine->setUsesFilterEngine(true);
        ASSERT_TRUE(engine->setupData()) << qPrintable(engine->error());
        // setupData() can succeed on a collection that lacks this documentation, so the
        // registration is checked separately.
        ASSERT_TRUE(engine->registeredDocumentations().contains(kNamespace));
    }

    void TearDown() override
    {
        // The engine works on files below `work`, so it is let go before the base class tears its
        // part down.
        engine.reset();
        HelpTest::TearDown();
    }

    // The contents tree once it has been read (it is read in the background).
    QHelpContentModel* Contents()
    {
        QHelpContentModel* model = engine->contentModel();
        // Both conditions are needed: a model that has not begun reading is not "creating" either,
        // but it has no rows yet. A timeout is a non-fatal failure, and the caller still gets the
        // model, possibly empty.
        EXPECT_TRUE(WaitUntil([&] { return !model->isCreatingContents() && model->rowCount() > 0; }));
        return model;
    }

    QUrl PageUrl(const QString& file) const
    {
        return QUrl(QStringLiteral("qthelp://%1/doc/%2").arg(kNamespace, file));
    }

    std::unique_ptr<QHelpEngine> engine;
};

// One row ties a page to its place in the contents and to the index. The texts are compared
// exactly, accents and capitals included, so renaming an entry in the help means changing its row
// here too.
struct ExpectedPage {
    const char* heading;   // top-level heading of the contents it belongs under
    const char* title;     // its entry in the contents
    const char* file;
    // Often not the title: "Tarar" must lead to eq-balanza.html and "Nivel 5" to eq-parrilla.html.
    const char* keyword;   // an index entry that leads to it
};

// Every piece of equipment (the 25 of the "Equipo" menu and the 7 assembly
// parts), every dialog, every built-in practice and the main topics.
const ExpectedPage kPages[] = {
    {"Equipo de laboratorio", "Vaso de precipitados 100 ml", "eq-vaso-100.html", "Vaso de presipitados 100 ml"},
    {"Equipo de laboratorio", "Vaso de precipitados 250 ml", "eq-vaso-250.html", "Vaso pp 250 ml"},
    {"Equipo de laboratorio", "Vaso de precipitados 600 ml", "eq-vaso-600.html", "Vaso de precipitados 600 ml"},
    {"Equipo de laboratorio", "Matraz Erlenmeyer 100 ml", "eq-erlenmeyer-100.html", "Matraz Erlenmeyer 100 ml"},
    {"Equipo de laboratorio", "Matraz Erlenmeyer 250 ml", "eq-erlenmeyer-250.html", "Matraz 250 ml"},
    {"Equipo de laboratorio", "Matraz bola", "eq-matraz-bola.html", "Matraz de balón 250 ml"},
    {"Equipo de laboratorio", "Reactor", "eq-reactor.html", "Matraz para reacciones entre gases"},
    {"Equipo de laboratorio", "Bureta de 50 ml", "eq-bureta-50.html", "Bureta de 50 ml"},
    {"Equipo de laboratorio", "Bureta de 10 ml", "eq-bureta-10.html", "Bureta de 10 ml"},
    {"Equipo de laboratorio", "Probeta 10 ml", "eq-probeta-10.html", "Probeta 10 ml"},
    {"Equipo de laboratorio", "Probeta 100 ml", "eq-probeta-100.html", "Probeta 100 ml"},
    {"Equipo de laboratorio", "Pipeta volumétrica de 10 ml", "eq-pipeta-volumetrica.html", "Pipeta volumetrica 10 ml"},
    {"Equipo de laboratorio", "Pipeta graduada de 10 ml", "eq-pipeta-graduada.html", "Pipeta graduada 10 ml"},
    {"Equipo de laboratorio", "Tubo de ensaye", "eq-tubo-ensaye.html", "Tubo de ensaye de 50 ml"},
    {"Equipo de laboratorio", "Vidrio de reloj", "eq-vidrio-reloj.html", "Vidrio de relog 50 ml"},
    {"Equipo de laboratorio", "Cápsula de porcelana", "eq-capsula-porcelana.html", "Crisol de porcelana"},
    {"Equipo de laboratorio", "Calorímetro", "eq-calorimetro.html", "Calorimetro"},
    {"Equipo de laboratorio", "Termómetro", "eq-termometro.html", "Termometro"},
    {"Equipo de laboratorio", "pHmetro", "eq-phmetro.html", "Phmitro"},
    {"Equipo de laboratorio", "Conductímetro", "eq-conductimetro.html", "Conductimetro"},
    {"Equipo de laboratorio", "Balanza", "eq-balanza.html", "Tarar"},
    {"Equipo de laboratorio", "Agitador de vidrio", "eq-agitador.html", "Agitador"},
    {"Equipo de laboratorio", "Mechero Bunsen", "eq-mechero.html", "Mechero Bunsen"},
    {"Equipo de laboratorio", "Parrilla", "eq-parrilla.html", "Nivel 5"},
    {"Equipo de laboratorio", "Baño de hielo", "eq-bano-hielo.html", "Baño de hielo"},
    {"Equipo de laboratorio", "Cabeza de destilación", "eq-cabeza-destilacion.html", "Cabeza de destilación"},
    {"Equipo de laboratorio", "Condensador", "eq-condensador.html", "Condensador"},
    {"Equipo de laboratorio", "Codo de destilación", "eq-codo-destilacion.html", "Take Off"},
    {"Equipo de laboratorio", "Condensador de reflujo", "eq-condensador-reflujo.html", "Condensador de reflujo"},
    {"Equipo de laboratorio", "Embudo Buchner", "eq-embudo-buchner.html", "Filtro Buchner"},
    {"Equipo de laboratorio", "Tubo de desprendimiento", "eq-tubo-desprendimiento.html", "Tubo de vidrio"},
    {"Equipo de laboratorio", "Tapa del calorímetro", "eq-tapa-calorimetro.html", "Tapa calorímetro"},
    {"Equipo de laboratorio", "Propiedades", "propiedades.html", "Mostrar Iones"},
    {"Reactivos", "Adicionar Agua", "dlg-agua.html", "Adicionar Agua"},
    {"Reactivos", "Adicionar reactivo", "dlg-reactivo.html", "Adicionar reactivo"},
    {"Reactivos", "Adicionar indicador", "dlg-indicador.html", "Adicionar indicador"},
    {"Procesos", "Volumen a pipetear", "dlg-volumen.html", "Volumen a pipetear"},
    {"Procesos", "Lado de salida", "dlg-salida.html", "Salida a la izquierda"},
    {"Procesos", "Titulación", "titulacion.html", "Titulación"},
    {"Procesos", "Grafica de titulación", "grafica.html", "Grafica de titulación"},
    {"Procesos", "Gráficas de los instrumentos", "graficas-lecturas.html", "Gráfica"},
    {"Procesos", "Gráfica de destilación", "grafica-destilacion.html", "Gráfica de destilación"},
    {"Simulaciones", "Cuaderno de laboratorio", "cuaderno.html", "Anotar lecturas"},
    {"Simulaciones", "Informe de la práctica", "informe.html", "korvo-practice report"},
    {"Procesos", "Decantar y transferir", "decantar.html", "Decantar"},
    {"Simulaciones", "Elegir una práctica", "elegir-practica.html", "Seleccione la práctica a iniciar"},
    {"Simulaciones", "La mesa de trabajo", "mesa.html", "Ctrl+arrastrar"},
    {"Simulaciones", "Menús y barra de herramientas", "menus.html", "Barra de herramientas"},
    {"Simulaciones", "La ventana principal", "ventana-principal.html", "Ventana principal"},
    {"Simulaciones", "Guardar y abrir prácticas", "archivos.html", "Guardar práctica"},
    {"Simulaciones", "El panel de notas", "notas.html", "Marco teórico"},
    {"Simulaciones", "Conservación de la materia", "practica-conservacion.html", "Conservación de la materia"},
    {"Simulaciones", "Destilación simple", "practica-destilacion.html", "Destilación simple"},
    {"Simulaciones", "Reversibilidad de las reacciones", "practica-reversibilidad.html", "Reversibilidad de las reacciones"},
    {"Simulaciones", "Titulación ácido-base", "practica-titulacion.html", "Titulación ácido-base"},
    {"Simulaciones", "Calor específico", "practica-calor-especifico.html", "Calor específico"},
    {"Simulaciones", "Crear prácticas", "crear-practicas.html", "korvo-practice"},
    {"Simulaciones", "Editor de prácticas", "editor-practicas.html", "Probar en el laboratorio"},
    {"Simulaciones", "Una práctica para toda la clase", "clase.html", "korvo-practice grade"},
};

// All entries below `parent`, depth first: (title, url).
void Collect(QHelpContentModel* model, const QModelIndex& parent, QList<QPair<QString, QUrl>>& out)
{
    // An entry without children has no rows, which ends the recursion. An invalid `parent` stands
    // for the root, so passing QModelIndex() collects the whole tree, top-level headings included.
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        QHelpContentItem* item = model->contentItemAt(index);
        out.append({item->title(), item->url()});
        Collect(model, index, out);
    }
}

// The last part of the path, so ".../doc/mesa.html#x" gives "mesa.html": path() leaves the
// fragment out. Folders are dropped as well, so files are told apart by name alone.
QString FileOf(const QUrl& url)
{
    return url.path().section(QLatin1Char('/'), -1);
}

TEST_F(HelpCollection, ContentsHaveExactlyTheFourHeadings)
{
    QHelpContentModel* model = Contents();
    QStringList headings;
    for (int row = 0; row < model->rowCount(); ++row)
        headings << model->contentItemAt(model->index(row, 0))->title();
    // List equality also covers the order and the count, so an extra, missing or moved heading
    // fails.
    EXPECT_EQ(headings, (QStringList{QStringLiteral("Simulaciones"), QStringLiteral("Equipo de laboratorio"),
                                     QStringLiteral("Reactivos"), QStringLiteral("Procesos")}));
}

TEST_F(HelpCollection, EveryEquipmentDialogAndPracticeHasItsPageInContentsAndIndex)
{
    QHelpContentModel* model = Contents();
    QHash<QString, QList<QPair<QString, QUrl>>> byHeading;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex heading = model->index(row, 0);
        // operator[] creates the empty list that Collect then fills. The heading's own entry is
        // not in it, only what lies below, at whatever depth.
        Collect(model, heading, byHeading[model->contentItemAt(heading)->title()]);
    }
    for (const ExpectedPage& page : kPages) {
        SCOPED_TRACE(page.file);
        // A heading missing from the contents yields an empty list, so its rows fail below with a
        // message instead of stopping the test.
        const auto& entries = byHeading.value(QString::fromUtf8(page.heading));
        bool inContents = false;
        // Title and file must match in the same entry; a right title that opens another page does
        // not count.
        for (const auto& [title, url] : entries)
            inContents |= title == QString::fromUtf8(page.title) && FileOf(url) == QLatin1String(page.file);
        EXPECT_TRUE(inContents) << "no entry \"" << page.title << "\" under \"" << page.heading << "\"";

        // A keyword may lead to several pages; it is enough that the expected one is among them.
        const QList<QHelpLink> links = engine->documentsForKeyword(QString::fromUtf8(page.keyword));
        bool inIndex = false;
        for (const QHelpLink& link : links)
            inIndex |= FileOf(link.url) == QLatin1String(page.file);
        EXPECT_TRUE(inIndex) << "keyword \"" << page.keyword << "\" does not lead to the page";

        // fileData() returns no bytes for a file the help does not hold, so this catches entries
        // that point to a page left out.
        EXPECT_FALSE(engine->fileData(PageUrl(QString::fromLatin1(page.file))).isEmpty());
    }
}

// Every href and src of every page (and every contents and index entry) names a
// file of the help, and every #anchor exists in its page. The help is offline:
// no page points outside it.
TEST_F(HelpCollection, EveryLinkResolves)
{
    const QList<QUrl> pages = engine->files(kNamespace, QString(), QStringLiteral("html"));
    // Guards the loops below, which would pass without checking anything on an empty list.
    ASSERT_GT(pages.size(), 50);
    const QRegularExpression linkPattern(QStringLiteral("(?:href|src)=\"([^\"]*)\""));
    // Failures are gathered here and reported together at the end, so one run shows every broken
    // link.
    QStringList broken;
    QSet<QString> linkedTo;
    // Checks one link in three steps: its scheme, then its file, then its anchor. The first two
    // return on failure, since the later steps need the file's data.
    auto check = [&](const QUrl& from, const QUrl& target, bool fromPage) {
        if (!target.scheme().isEmpty() && target.scheme() != QLatin1String("qthelp")) {
            broken << from.toString() + QStringLiteral(" -> external ") + target.toString();
            return;
        }
        QUrl file = target;
        // The file is looked up without its anchor; `target` keeps the anchor for the check
        // further down.
        file.setFragment(QString());
        const QByteArray data = engine->fileData(file);
        if (data.isEmpty()) {
            broken << from.toString() + QStringLiteral(" -> ") + target.toString();
            return;
        }
        // Links from the contents are left out, so that a page listed only there still fails the
        // reachability check.
        if (fromPage)
            linkedTo.insert(FileOf(file));
        if (target.hasFragment()) {
            const QString text = QString::fromUtf8(data);
            const QString id = target.fragment();
            if (!text.contains(QStringLiteral("id=\"%1\"").arg(id)) &&
                !text.contains(QStringLiteral("name=\"%1\"").arg(id)))
                broken << from.toString() + QStringLiteral(" -> missing anchor ") + target.toString();
        }
    };
    for (const QUrl& page : pages) {
        const QString text = QString::fromUtf8(engine->fileData(page));
        EXPECT_FALSE(text.contains(QStringLiteral("&amp;"))) << "menu text with its '&' in " << qPrintable(page.toString());
        // Relative links are resolved against their page: "#x" on mesa.html becomes mesa.html#x,
        // so anchors within a page go through the same check.
        for (const QRegularExpressionMatch& match : linkPattern.globalMatch(text))
            check(page, page.resolved(QUrl(match.captured(1))), true);
    }
    QList<QPair<QString, QUrl>> entries;
    // Starting at the root takes in the four headings too, so each of them must also open an
    // existing page.
    Collect(Contents(), QModelIndex(), entries);
    // The "contents:" address is never opened; it only labels the entry in the failure message.
    for (const auto& [title, url] : entries)
        check(QUrl(QStringLiteral("contents:") + title), url, false);
    // Every page is reached from another page, not only from the contents.
    for (const QUrl& page : pages) {
        // The index page is exempt: it need not be linked from any page.
        if (FileOf(page) != QLatin1String("index.html")) {
            EXPECT_TRUE(linkedTo.contains(FileOf(page))) << "no link leads to " << qPrintable(FileOf(page));
        }
    }
    EXPECT_TRUE(broken.isEmpty()) << qPrintable(broken.join(QLatin1Char('\n')));
}

TEST_F(HelpCollection, EquipmentPicturesAreInTheHelp)
{
    for (const char* picture : {"imagenes/130.png", "imagenes/133.png", "imagenes/178.png", "imagenes/185.png"}) {
        QImage image;
        // Missing data fails here without ending the loop; the null image then has no pixels, and
        // the counts below fail as well.
        EXPECT_TRUE(image.loadFromData(engine->fileData(PageUrl(QString::fromLatin1(picture)))))
            << picture;
        EXPECT_FALSE(image.isNull());
        // The bench around the piece is transparent, the piece itself is not.
        int clear = 0;
        // Every pixel that is not fully transparent counts as solid, soft edges included. A
        // picture without an alpha channel therefore has no clear pixels and fails.
        int solid = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                (qAlpha(image.pixel(x, y)) == 0 ? clear : solid) += 1;
        }
        EXPECT_GT(clear, 0) << picture;
        // Asks for more than two full rows' worth of pixels, over 200 for a picture 100 wide, so a
        // few stray dots do not pass for a piece.
        EXPECT_GT(solid, image.width() * 2) << picture;
    }
}

} // namespace
} // namespace korvo::test
