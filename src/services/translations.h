#pragma once

#include <QString>

// Installs the user's language for the program's texts and Qt's own (its dialogs' buttons,
// the text fields' menus), from the catalogues built in (":/i18n"): the first of the
// system's languages that has one (QLocale::system().uiLanguages(): Windows' display
// language, LANGUAGE and LANG on Linux), English when none has. A right-to-left catalogue
// turns the application's layout. Answers the language installed ("en" for English).
QString installTranslations();
