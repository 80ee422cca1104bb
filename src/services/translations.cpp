#include "services/translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>
#include <utility>

namespace {
// Every catalogue says which way its language is written; Qt's own catalogue for the language
// may be missing, ours never is.
//: LTR for a language written left to right, RTL for one written right to left
const char kDirection[] = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

QString catalogueFor(const QString& uiLanguage, const QString& folder) {
    // "pt-BR" is looked for as pt_BR, then pt; "zh-Hans-CN" as zh_Hans_CN, zh_CN... as QLocale
    // names it.
    const QLocale locale(uiLanguage);
    QStringList names{QString(uiLanguage).replace(u'-', u'_'), locale.name()};
    names << uiLanguage.section(u'-', 0, 0);
    for (const QString& name : std::as_const(names)) {
        const QString path = folder + QStringLiteral("/varnoth_") + name + QStringLiteral(".qm");
        if (QFile::exists(path)) return name;
    }
    return QString();
}

// The first of the names found in the first folder that has one.
bool loadFirst(QTranslator& translator, const QString& base, const QStringList& names,
               const QStringList& folders) {
    for (const QString& folder : folders) {
        for (const QString& name : names)
            if (translator.load(base + name, folder)) return true;
    }
    return false;
}
}  // namespace

QString translationLanguage(const QStringList& uiLanguages, const QString& folder) {
    for (const QString& language : uiLanguages) {
        // English is the source language: preferred before any other, it is what shows.
        if (language == QLatin1String("C") || language.startsWith(QLatin1String("en")))
            return QStringLiteral("en");
        if (const QString name = catalogueFor(language, folder); !name.isEmpty()) return name;
    }
    return QStringLiteral("en");
}

void installLanguage(const QString& language, const QString& folder) {
    // Owned by the application, so that they go with it; remembered to be replaced.
    static QList<QPointer<QTranslator>> installed;
    for (const QPointer<QTranslator>& translator : std::as_const(installed)) {
        if (!translator) continue;
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    installed.clear();
    if (language != QLatin1String("en")) {
        // Qt's own catalogue is built in on Windows and the system's elsewhere; it is named by
        // the bare language where no regional one exists.
        const QStringList names{language, language.section(u'_', 0, 0)};
        const QStringList qtFolders{folder, QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
        for (const auto& catalogue : {std::pair{QStringLiteral("varnoth_"), QStringList{folder}},
                                      std::pair{QStringLiteral("qtbase_"), qtFolders}}) {
            auto* translator = new QTranslator(QCoreApplication::instance());
            if (loadFirst(*translator, catalogue.first, names, catalogue.second)) {
                QCoreApplication::installTranslator(translator);
                installed << translator;
            } else {
                delete translator;
            }
        }
    }
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        // Set now, not when the language change is delivered: the first window is laid out
        // the right way round from the start.
        QGuiApplication::setLayoutDirection(
            QCoreApplication::translate("QGuiApplication", kDirection) == QLatin1String("RTL")
                ? Qt::RightToLeft
                : Qt::LeftToRight);
    }
}

QString installTranslations(const QString& folder) {
    const QString language = translationLanguage(QLocale::system().uiLanguages(), folder);
    installLanguage(language, folder);
    return language;
}
