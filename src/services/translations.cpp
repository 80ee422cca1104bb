#include "services/translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

QString installTranslations() {
    auto* ours = new QTranslator(QCoreApplication::instance());
    if (!ours->load(QLocale::system(), QStringLiteral("varnoth"), QStringLiteral("_"),
                    QStringLiteral(":/i18n"))) {
        delete ours;
        return QStringLiteral("en");
    }
    QCoreApplication::installTranslator(ours);
    auto* qts = new QTranslator(QCoreApplication::instance());
    if (qts->load(QLocale(ours->language()), QStringLiteral("qtbase"), QStringLiteral("_"),
                  QStringLiteral(":/i18n"))) {
        QCoreApplication::installTranslator(qts);
    } else {
        delete qts;
    }
    return ours->language();
}
