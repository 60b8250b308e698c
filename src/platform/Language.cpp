#include "platform/Language.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLibraryInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QSettings>
#include <QTranslator>

#include <memory>
#include <vector>

#include "model/Translate.h"
#include "platform/PracticeResources.h"

namespace korvo {

namespace {

const char* const kLanguageKey = "Idioma";

QString currentLanguage = QStringLiteral("es");
std::vector<std::unique_ptr<QTranslator>> installed;

QLocale LocaleOf(const QString& code)
{
    if (code == QLatin1String("en"))
        return QLocale(QLocale::English, QLocale::UnitedKingdom);
    if (code == QLatin1String("ca"))
        return QLocale(QLocale::Catalan, QLocale::Spain);
    if (code == QLatin1String("gl"))
        return QLocale(QLocale::Galician, QLocale::Spain);
    if (code == QLatin1String("eu"))
        return QLocale(QLocale::Basque, QLocale::Spain);
    return QLocale(QLocale::Spanish, QLocale::Spain);
}

QString ProcessEnvironment(const char* name) { return qEnvironmentVariable(name); }

// The core's texts through the installed translators.
std::string TranslateForCore(const char* context, const char* text)
{
    return QCoreApplication::translate(context, text).toStdString();
}

bool Load(const QString& name, const QString& code, const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(name + QLatin1Char('_') + code, folder))
        return false;
    QCoreApplication::installTranslator(translator.get());
    installed.push_back(std::move(translator));
    return true;
}

// The framework's file list writes sizes and dates in the system's locale, which is the
// environment's and not the program's language: this view of the list writes them in the
// language the user reads.
class FileListInLanguage : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (files == nullptr || role != Qt::DisplayRole)
            return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        if (index.column() == 1 && !files->isDir(source))
            return QLocale().formattedDataSize(files->size(source));
        if (index.column() == 3)
            return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
        return QIdentityProxyModel::data(index, role);
    }
};

// Gives every file dialog of the program, as it is first shown, the list above.
class FileDialogWatcher : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Polish)
            if (auto* dialog = qobject_cast<QFileDialog*>(watched);
                dialog != nullptr && dialog->proxyModel() == nullptr)
                dialog->setProxyModel(new FileListInLanguage(dialog));
        return false;
    }
};

void WatchFileDialogs()
{
    static QPointer<FileDialogWatcher> watcher;
    if (watcher.isNull() && qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
        watcher = new FileDialogWatcher(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(watcher);
    }
}

} // namespace

const QList<InterfaceLanguage>& InterfaceLanguages()
{
    static const QList<InterfaceLanguage> languages = {
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("ca"), QStringLiteral("Català")},
        {QStringLiteral("gl"), QStringLiteral("Galego")},
        {QStringLiteral("eu"), QStringLiteral("Euskara")},
    };
    return languages;
}

QString SupportedLanguage(const QString& name)
{
    // "ca_ES.UTF-8@valencia", "ca-ES", "ca": the language is what comes before the first
    // territory, encoding or modifier.
    QString code = name.trimmed().toLower();
    const qsizetype end = code.indexOf(QRegularExpression(QStringLiteral("[_.@-]")));
    if (end >= 0)
        code.truncate(end);
    for (const InterfaceLanguage& language : InterfaceLanguages())
        if (language.code == code)
            return code;
    return {};
}

QString LanguageFromEnvironment() { return LanguageFromEnvironment(ProcessEnvironment); }

QString LanguageFromEnvironment(QString (*get)(const char* name))
{
    // LANGUAGE is a list of preferences ("gl:es"); the others name one locale, the first
    // that is set winning. "C" and "POSIX" ask for no language.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = get(variable);
        if (value.isEmpty())
            continue;
        for (const QString& entry : value.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
            const QString code = SupportedLanguage(entry);
            if (!code.isEmpty())
                return code;
        }
        // A locale variable that is set decides even when the program does not speak its
        // language (then Spanish); LANGUAGE only adds preferences.
        if (qstrcmp(variable, "LANGUAGE") != 0)
            return {};
    }
    return {};
}

QString StoredLanguage() { return SupportedLanguage(QSettings().value(kLanguageKey).toString()); }

void StoreLanguage(const QString& code)
{
    if (code.isEmpty())
        QSettings().remove(kLanguageKey);
    else
        QSettings().setValue(kLanguageKey, code);
}

QString ChooseLanguage(const QString& commandLine)
{
    for (const QString& code : {SupportedLanguage(commandLine), StoredLanguage(), LanguageFromEnvironment()})
        if (!code.isEmpty())
            return code;
    return QStringLiteral("es");
}

bool InstallLanguage(const QString& requested)
{
    QString code = SupportedLanguage(requested);
    const bool known = !code.isEmpty();
    if (!known)
        code = QStringLiteral("es");
    for (const std::unique_ptr<QTranslator>& translator : installed)
        QCoreApplication::removeTranslator(translator.get());
    installed.clear();

    // The framework's own texts first, so that the program's (loaded after, searched
    // first) may mend those it lacks: the kinds of the file dialog's list.
    Load(QStringLiteral("qt"), code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    Load(QStringLiteral("korvo"), code, QStringLiteral(":/i18n"));

    currentLanguage = code;
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->setProperty(kInterfaceLanguageProperty, code);
    const QLocale locale = LocaleOf(code);
    QLocale::setDefault(locale);
    const QString point = locale.decimalPoint();
    SetDisplayDecimalSeparator(point.size() == 1 && point.at(0).unicode() < 0x80 ? char(point.at(0).unicode()) : '.');
    SetTranslateFunction(TranslateForCore);
    WatchFileDialogs();
    return known;
}

bool InstallExtraTranslation(const QString& qmPath)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(qmPath))
        return false;
    QCoreApplication::installTranslator(translator.get());
    installed.push_back(std::move(translator));
    return true;
}

QString CurrentLanguage() { return currentLanguage; }

QLocale CurrentLocale() { return LocaleOf(currentLanguage); }

} // namespace korvo
