#pragma once

#include <QString>
#include <QTest>

// Names from outside that a reader could end early, act on or reorder, and what every reader
// (the list, speech, a notification) is given of each: the controls as visible marks, the
// whole in an isolate of its own direction.
namespace testing {

inline void outsideNamesData() {
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("given");
    const QChar fsi(0x2068), pdi(0x2069), nul(0);
    QTest::newRow("NUL") << QString(QStringLiteral("Phone") + nul + QStringLiteral(" and the rest"))
                         << fsi + QStringLiteral("Phone\u2400 and the rest") + pdi;
    QTest::newRow("BEL and ESC") << QStringLiteral("Bell\a Esc\x1b[31m")
                                 << fsi + QStringLiteral("Bell\u2407 Esc\u241b[31m") + pdi;
    QTest::newRow("line feed and tab")
        << QStringLiteral("two\nlines\t") << fsi + QStringLiteral("two\u240alines\u2409") + pdi;
    QTest::newRow("DEL and C1") << QStringLiteral("del\x7f next\u0085line")
                                << fsi + QStringLiteral("del\u2421 next\ufffdline") + pdi;
    QTest::newRow("lone surrogates")
        << QString(QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b") + QChar(0xDC00))
        << fsi + QStringLiteral("a\ufffdb\ufffd") + pdi;
    QTest::newRow("a pair stays") << QStringLiteral("Cat \U0001F408")
                                  << fsi + QStringLiteral("Cat \U0001F408") + pdi;
    QTest::newRow("right to left")
        << QStringLiteral("هاتف علي") << fsi + QStringLiteral("هاتف علي") + pdi;
    QTest::newRow("ends in punctuation")
        << QStringLiteral("Game (Pro)!") << fsi + QStringLiteral("Game (Pro)!") + pdi;
    QTest::newRow("mixed") << QStringLiteral("2) تطبيق Game")
                           << fsi + QStringLiteral("2) تطبيق Game") + pdi;
    QTest::newRow("override") << QStringLiteral("report\u202etxt.exe")
                              << fsi + QStringLiteral("report\u202etxt.exe") + pdi;
}

}  // namespace testing
