// A class's practice in the laboratory window: the teacher's variants for five students,
// each opened, titrated to its end point and answered through the window, handed in with
// "Entregar…", and graded; the answers form and the submission's confirmation.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <fstream>
#include <map>

#include "bench/BenchFile.h"
#include "bench/LabNotebook.h"
#include "dialogs/CDlgRespuestas.h"
#include "dialogs/CDlgTitulacion.h"
#include "dialogs/CLlaveBureta.h"
#include "model/CIndicadores.h"
#include "practice/ClassKey.h"
#include "practice/FileIO.h"
#include "practice/PracticeFile.h"
#include "practice/ToolRunner.h"
#include "shell/Commands.h"
#include "shell/MainFrameFixture.h"
#include "shell/Titration.h"

namespace korvo::test {
namespace {

namespace fs = std::filesystem;

constexpr double kSampleMl = 25;
constexpr double kBaseMolar = 0.1;

class ClassWorkflow : public MainFrameTest {
protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        titration = InstallTitration(*frame);
        // The example practice with its sample made each student's unknown, and the
        // concentration asked for.
        // As the file stores it: references are the substances' identifiers.
        const FileBytes file = ReadWholeFile(fs::path(KORVO_EXAMPLES_OUT) / "titulacion-acido-acetico.krv", 1 << 20);
        ASSERT_EQ(file.status, FileBytes::Status::Ok) << file.error;
        PracticeTables practice = ParseTemplateRaw(file.bytes).tables.value();
        for (size_t i = 0; i < practice.reagents.size(); ++i) {
            CReactivos& r = practice.reagents[i];
            if (r.name.find("problema") != std::string::npos) {
                sample = r.name;
                r.contents.back().unknown = UnknownRange{0.06, 0.10};
            }
        }
        ASSERT_FALSE(sample.empty());
        practice.answers = {{"Concentración del problema", "mol/l", 2, 1, sample, 1, std::nullopt}};
        ASSERT_EQ(WriteFileReplacing(root / "vinagre.krv", WriteTemplate(practice)), std::nullopt);
        std::ofstream(root / "lista.csv") << "Dirección de correo,Apellido(s),Nombre\n"
                                             "ana@ies.es,Pérez,Ana\nluis@ies.es,López,Luis\neva@ies.es,Ruiz,Eva\n"
                                             "noa@ies.es,Gil,Noa\npau@ies.es,Vidal,Pau\n";
    }

    int32_t Reagent(const std::string& name) const
    {
        for (size_t i = 0; i < app->tables.reagents.size(); ++i)
            if (app->tables.reagents[i].name == name)
                return int32_t(i);
        ADD_FAILURE() << name;
        return -1;
    }
    int32_t Indicator(const std::string& name) const
    {
        for (size_t i = 0; i < app->tables.indicators.size(); ++i)
            if (app->tables.indicators[i].name == name)
                return int32_t(i);
        ADD_FAILURE() << name;
        return -1;
    }

    // `sampleMl` of the sample (and `waterMl` of water) with phenolphthalein under a
    // burette of 50 ml of the base, the stopcock opened wide through the titration window
    // until the pink shows: the volume delivered. The bench is cleared first, which closes
    // the titration window of a titration before.
    double Titrate(const std::string& base, const std::string& sampleName, double sampleMl, double waterMl = 0)
    {
        frame->ClearBench();
        const PracticeTables& t = app->tables;
        CRecipiente* burette = Put(code::kBureta50, 400, 300);
        CRecipiente* flask = Put(code::kErlenmeyer250, 400, 800);
        StandUnder(*burette, *flask);
        EXPECT_TRUE(burette->AddReagent(t, Reagent(base), 50));
        EXPECT_TRUE(flask->AddReagent(t, Reagent(sampleName), sampleMl));
        if (waterMl > 0)
            AddWater(flask, waterMl);
        flask->solution.liquid.AddIndicator(Indicator("Fenolftaleina"));
        EXPECT_TRUE(view->RunCommand(kCmdTitrate, *burette));
        CDlgTitulacion* dlg = titration->TitrationDialog();
        EXPECT_NE(dlg, nullptr);
        if (dlg == nullptr)
            return 0;
        CLlaveBureta* stopcock = dlg->Stopcock();
        const QPoint start(64, 47 - stopcock->Opening());
        QTest::mousePress(stopcock, Qt::LeftButton, {}, start);
        for (int i = 1; i <= 17; ++i)
            QTest::mouseMove(stopcock, start - QPoint(0, i));
        QTest::mouseRelease(stopcock, Qt::LeftButton, {}, start - QPoint(0, 17));
        for (int tick = 0; tick < 4000 && burette->deliveredVolume < 45; ++tick) {
            view->OnTimer();
            if (PhaseColour(t, flask->solution.liquid).colour != kColourless)
                return burette->deliveredVolume;
        }
        ADD_FAILURE() << "the indicator never turned";
        return 0;
    }
    double TitrateTheSample() { return Titrate("Hidróxido de sodio 0.1 Molar", sample, kSampleMl); }

    static std::string Number(double v)
    {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.4f", v);
        return buf;
    }
    void Shot(QWidget* w, const char* name)
    {
        w->grab().save(QStringLiteral(KORVO_TEST_OUTPUT_DIR "/") + QString::fromUtf8(name));
    }

    CTitrationController* titration = nullptr;
    std::string sample;
};

} // namespace

TEST_F(ClassWorkflow, FiveStudentsTitrateHandInAndAreGraded)
{
    using korvo::testing::RunTool;
    using korvo::testing::Slurp;
    ASSERT_EQ(RunTool(root, "variants vinagre.krv --class lista.csv --seed 2027 -o variantes").status, 0);
    const std::string keyText = Slurp(root / "variantes" / "clave.csv");
    const KeyRead key = ReadKey(std::vector<uint8_t>(keyText.begin(), keyText.end()));
    ASSERT_EQ(key.rows.size(), 5u) << key.error;
    const fs::path handIn = root / "entregas";
    fs::create_directories(handIn);

    std::vector<QString> offered;
    frame->askStudentName = [&](const QString& suggested) -> std::optional<QString> {
        offered.push_back(suggested);
        return suggested;
    };
    frame->chooseSubmitFolder = [&]() -> std::optional<QString> { return QString::fromStdString(handIn.string()); };
    for (size_t s = 0; s < key.rows.size(); ++s) {
        const KeyRow& row = key.rows[s];
        messages.SetDefaultAnswer(MsgAnswer::No);  // the bench of the student before is not saved
        ASSERT_TRUE(frame->OpenFile(QString::fromStdString((root / "variantes" / fs::u8path(row.file)).string())));
        // The name was asked once as the practice started, offering the student's own.
        ASSERT_EQ(offered.size(), s + 1);
        EXPECT_EQ(offered.back().toStdString(), row.name + " " + row.surnames);
        EXPECT_EQ(app->document.Work().student, row.name + " " + row.surnames);
        EXPECT_FALSE(app->document.IsModified()) << "the name alone is no change to save";
        EXPECT_TRUE(frame->Action(cmd::kAnswers)->isEnabled());

        const double delivered = TitrateTheSample();
        double concentration = kBaseMolar * delivered / kSampleMl;
        std::printf("%s: %.2f ml, %.4f mol/l (verdadero %.4f)\n", row.name.c_str(), delivered, concentration,
                    *row.answers[0].expected);
        if (s == 3)
            concentration *= 1.2;  // Noa slips when she works it out
        frame->askAnswers = [&](const StudentWork& current) -> std::optional<StudentWork> {
            StudentWork w = current;
            w.answers = {{"Concentración del problema", Number(concentration), "mol/l"}};
            return w;
        };
        ASSERT_TRUE(frame->EditAnswers());
        messages.Clear();
        ASSERT_TRUE(frame->Submit());
        ASSERT_EQ(messages.Messages().size(), 1u);
        const QString confirmation = messages.Messages().back().text;
        EXPECT_TRUE(confirmation.startsWith(QStringLiteral("Su práctica está entregada."))) << confirmation.toStdString();
        EXPECT_TRUE(confirmation.contains(QStringLiteral("Respuestas: 1 de 1")));
        EXPECT_TRUE(confirmation.contains(QString::fromStdString(row.surnames + " " + row.name + ".krs1")));
        // The submission reopens as the bench it was, with the name, the answers and the notebook.
        const BenchFileRead back = LoadBenchFile(frame->LastSubmission().toStdString());
        ASSERT_EQ(back.status, BenchFileRead::Status::Loaded) << back.error;
        EXPECT_EQ(back.extras.work, app->document.Work());
        EXPECT_NE(back.extras.notebook.find("Titulación"), std::string::npos);
        EXPECT_EQ(back.bench.size(), app->bench.Items().size());
    }

    const auto run = RunTool(root, "grade entregas --key variantes/clave.csv -o notas.csv --report informe.pdf");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Slurp(root / "notas.csv"),
              "Dirección de correo,Calificación,Comentarios\r\n"
              "ana@ies.es,10,Concentración del problema: correcta.\r\n"
              "luis@ies.es,10,Concentración del problema: correcta.\r\n"
              "eva@ies.es,10,Concentración del problema: correcta.\r\n"
              "noa@ies.es,0,Concentración del problema: fuera de la tolerancia.\r\n"
              "pau@ies.es,10,Concentración del problema: correcta.\r\n");
    ASSERT_EQ(std::system(("pdftotext '" + (root / "informe.pdf").string() + "' '" + (root / "informe.txt").string() + "'").c_str()), 0);
    const std::string pdf = Slurp(root / "informe.txt");
    for (const char* text : {"Ana Pérez", "Noa Gil", "Alumno: Pau Vidal", "Cuaderno de laboratorio", "Respuestas"})
        EXPECT_NE(pdf.find(text), std::string::npos) << text;
}

TEST_F(ClassWorkflow, TheAnswersFormAndTheConfirmation)
{
    ASSERT_EQ(korvo::testing::RunTool(root, "variants vinagre.krv --class lista.csv --seed 1 -o v").status, 0);
    frame->askStudentName = [](const QString& suggested) -> std::optional<QString> { return suggested; };
    ASSERT_TRUE(frame->OpenFile(QString::fromStdString((root / "v" / "Pérez Ana.krv").string())));

    // The form: the name, then the answer with its unit; a value that is no number keeps it open.
    CDlgRespuestas form(app->tables, app->document.Work(), frame.get());
    form.show();
    EXPECT_EQ(form.NameEdit()->text(), QStringLiteral("Ana Pérez"));
    EXPECT_EQ(form.UnitBox(0)->currentText(), QStringLiteral("mol/l"));
    form.ValueEdit(0)->setText(QStringLiteral("ochenta"));
    form.accept();
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.Problem().contains(QStringLiteral("«ochenta» no es un número")));
    // The message takes its room: the rows are not squeezed under their own height.
    EXPECT_GE(form.height(), form.heightForWidth(form.width()));
    EXPECT_GE(form.NameEdit()->height(), form.NameEdit()->sizeHint().height());
    Shot(&form, "respuestas-error.png");
    form.ValueEdit(0)->setText(QStringLiteral("0,0834"));
    form.UnitBox(0)->setCurrentText(QStringLiteral("mol/L"));
    Shot(&form, "respuestas.png");
    form.accept();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    const StudentWork typed = form.Work();
    ASSERT_EQ(typed.answers.size(), 1u);
    EXPECT_EQ(typed.answers[0].value, "0,0834");
    EXPECT_EQ(typed.answers[0].unit, "mol/L");

    // Through the menu: the form fills the bench's work as one step that undo takes back.
    frame->askAnswers = [&](const StudentWork&) -> std::optional<StudentWork> { return typed; };
    ASSERT_TRUE(frame->EditAnswers());
    EXPECT_EQ(app->document.Work(), typed);
    EXPECT_TRUE(app->document.IsModified());
    app->document.Undo();
    EXPECT_TRUE(app->document.Work().answers.empty());
    app->document.Redo();
    EXPECT_EQ(app->document.Work(), typed);

    // Handing in: cancelling the folder writes nothing; a second hand-in asks before replacing.
    frame->chooseSubmitFolder = []() -> std::optional<QString> { return std::nullopt; };
    EXPECT_FALSE(frame->Submit());
    frame->chooseSubmitFolder = [&]() -> std::optional<QString> { return QString::fromStdString(root.string()); };
    ASSERT_TRUE(frame->Submit());
    EXPECT_EQ(frame->LastSubmission().toStdString(), (root / "Pérez Ana.krs1").string());
    messages.Clear();
    messages.Answer(MsgAnswer::No);
    EXPECT_FALSE(frame->Submit());
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].text, QStringLiteral("Ya hay una entrega «Pérez Ana.krs1» en esa carpeta. ¿Desea reemplazarla?"));

    // The confirmation as the student sees it.
    QMessageBox box(QMessageBox::Information, QStringLiteral("Entregar"),
                    QStringLiteral("Su práctica está entregada.\n\nAlumno: Ana Pérez\nArchivo: %1\nRespuestas: 1 de 1\n\n"
                                   "Si vuelve a entregarla, se reemplazará esta entrega.")
                        .arg(QString::fromStdString((root / "Pérez Ana.krs1").string())),
                    QMessageBox::Ok, frame.get());
    box.show();
    Shot(&box, "entregar.png");

    // A practice without answers neither asks the name nor offers the form.
    app->document.ReplacePractice(PracticeTables::Startup(OleDateNow()), {});
    frame->UpdateCommands();
    EXPECT_FALSE(frame->Action(cmd::kAnswers)->isEnabled());
}

// The library's vinegar practice handed to a class of five: two students titrate both
// samples and hand in through the window; the grades have theirs and leave the others
// empty, and the class PDF shows both.
TEST_F(ClassWorkflow, TwoStudentsOfFiveHandInTheVinegarPractice)
{
    using korvo::testing::RunTool;
    using korvo::testing::Slurp;
    const fs::path vinegar = fs::path(KORVO_LIBRARY_OUT) / "acidez-vinagre.krv";
    ASSERT_TRUE(fs::exists(vinegar));
    fs::copy_file(vinegar, root / "acidez-vinagre.krv");
    ASSERT_EQ(RunTool(root, "variants acidez-vinagre.krv --class lista.csv --seed 7 -o variantes").status, 0);
    const std::string keyText = Slurp(root / "variantes" / "clave.csv");
    const KeyRead key = ReadKey(std::vector<uint8_t>(keyText.begin(), keyText.end()));
    ASSERT_EQ(key.rows.size(), 5u) << key.error;
    ASSERT_EQ(key.rows[0].answers.size(), 2u);
    frame->askStudentName = [](const QString& suggested) -> std::optional<QString> { return suggested; };
    frame->chooseSubmitFolder = [&]() -> std::optional<QString> { return QString::fromStdString((root / "entregas").string()); };
    fs::create_directories(root / "entregas");
    for (size_t s : {size_t(0), size_t(2)}) {
        messages.SetDefaultAnswer(MsgAnswer::No);
        ASSERT_TRUE(frame->OpenFile(QString::fromStdString((root / "variantes" / fs::u8path(key.rows[s].file)).string())));
        StudentWork work = app->document.Work();
        for (const PracticeAnswer& a : app->tables.answers) {
            // 10 ml of the vinegar in 20 ml of water, titrated with 0.5 M sodium hydroxide.
            const double ml = Titrate("Hidróxido de sodio 0.5 Molar", a.unknown, 10, 20);
            const double percent = ml / 1000 * 0.5 * 60.05 * 100 / 10;
            std::printf("%s, %s: %.2f ml, %.2f %% (m/v)\n", key.rows[s].name.c_str(), a.unknown.c_str(), ml, percent);
            work.answers.push_back({a.name, Number(percent), a.unit});
        }
        frame->askAnswers = [&](const StudentWork&) -> std::optional<StudentWork> { return work; };
        ASSERT_TRUE(frame->EditAnswers());
        ASSERT_TRUE(frame->Submit());
    }
    const auto run = RunTool(root, "grade entregas --key variantes/clave.csv -o notas.csv --report informe.pdf");
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string grades = Slurp(root / "notas.csv");
    EXPECT_EQ(grades.substr(0, grades.find("\r\n")), "Dirección de correo,Calificación,Comentarios");
    EXPECT_NE(grades.find("\r\nana@ies.es,10,"), std::string::npos) << grades;
    EXPECT_NE(grades.find("\r\neva@ies.es,10,"), std::string::npos) << grades;
    for (const char* missing : {"luis@ies.es,,", "noa@ies.es,,", "pau@ies.es,,"})
        EXPECT_NE(grades.find(missing), std::string::npos) << grades;
    ASSERT_EQ(std::system(("pdftotext '" + (root / "informe.pdf").string() + "' '" + (root / "informe.txt").string() + "'").c_str()), 0);
    const std::string pdf = Slurp(root / "informe.txt");
    for (const char* text : {"Alumno: Ana Pérez", "Alumno: Eva Ruiz", "sin entrega", "Acidez del vinagre de vino"})
        EXPECT_NE(pdf.find(text), std::string::npos) << text;

    // Eva's submission opens in the laboratory as she handed it in: her name, her answers and
    // her notebook, then this session's entry for the practice.
    const std::vector<NotebookEntry> before = app->notebook.Entries();
    app->notebook.Replace({});
    messages.SetDefaultAnswer(MsgAnswer::No);
    ASSERT_TRUE(frame->OpenFile(frame->LastSubmission()));
    EXPECT_EQ(app->document.Work().student, "Eva Ruiz");
    EXPECT_EQ(app->document.Work().answers.size(), 2u);
    const std::vector<NotebookEntry>& reopened = app->notebook.Entries();
    ASSERT_GE(reopened.size(), 3u);
    int titrations = 0;
    for (const NotebookEntry& e : reopened)
        titrations += e.text.contains(QStringLiteral("itulación")) ? 1 : 0;
    EXPECT_GE(titrations, 2) << "both of her titrations";
    EXPECT_TRUE(reopened.back().text.startsWith(QStringLiteral("Práctica:"))) << reopened.back().text.toStdString();
    EXPECT_FALSE(before.empty());
}

} // namespace korvo::test
