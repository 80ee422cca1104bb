#pragma once

#include <QCoreApplication>
#include <QString>

// A sentence of the program's own for two readers: the log, in English whatever the user's
// language (it is read by whoever helps and searched by its words), and the user, in theirs.
struct Phrase {
    QString english;
    QString shown;

    // A text marked where it is written with QT_TRANSLATE_NOOP("Texts", …).
    static Phrase texts(const char* source) {
        return {QString::fromUtf8(source), QCoreApplication::translate("Texts", source)};
    }
    // The same for both readers: a path, a number, a text from outside.
    static Phrase same(const QString& text) { return {text, text}; }

    // All at once, so that a "%2" inside an argument stays as it is.
    Phrase arg(const Phrase& a) const { return {english.arg(a.english), shown.arg(a.shown)}; }
    Phrase arg(const Phrase& a, const Phrase& b) const {
        return {english.arg(a.english, b.english), shown.arg(a.shown, b.shown)};
    }
    Phrase arg(const Phrase& a, const Phrase& b, const Phrase& c) const {
        return {english.arg(a.english, b.english, c.english), shown.arg(a.shown, b.shown, c.shown)};
    }

    bool isEmpty() const { return english.isEmpty(); }
};
