#pragma once

#include <QString>
#include <QStringList>

// The language to show of the catalogues in `folder` (varnoth_<name>.qm): the first of the
// user's languages, in their order, that has one; English ("en", the source language) when
// English comes first or none has one.
QString translationLanguage(const QStringList& uiLanguages, const QString& folder);

// Installs the catalogues of `language` (a name translationLanguage() gives; "en": none) in
// place of those installed before, and lays the application out as the language is written.
void installLanguage(const QString& language, const QString& folder = QStringLiteral(":/i18n"));

// Installs the user's language (QLocale::system().uiLanguages(): Windows' display language,
// LANGUAGE and LANG on Linux) for the program's texts and Qt's own (its dialogs' buttons, the
// text fields' menus), from the catalogues built in, and lays the application out right to
// left where the language is written so. Needs the application object. Answers the language
// installed.
QString installTranslations(const QString& folder = QStringLiteral(":/i18n"));
