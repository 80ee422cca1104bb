// The catalogues as shipped: each one built in and current, complete, its placeholders kept;
// the language chosen from the user's list as a desktop user expects.
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include "services/translations.h"

namespace {
// One message element of a catalogue. A null or empty type means the translation element had no
// type attribute, which is how a finished translation looks.
struct Message {
    QString context, source, comment, translation, type;
};

// Writes to error only on failure, so the caller passes in an empty string and tests it
// afterwards. After an XML error the messages completed so far are still returned.
QList<Message> readCatalogue(const QString& path, QString* error) {
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            // readElementText below consumes the end tag of the element it reads, so a message is
            // complete, with all its children read, when its own end tag arrives here.
            if (xml.isEndElement() && xml.name() == QLatin1String("message")) messages << m;
            continue;
        }
        const auto name = xml.name();
        if (name == QLatin1String("message")) {
            // Starts afresh, so a message without a comment cannot inherit the previous one's. The
            // context's name comes before its messages and stays in force until the next name.
            m = Message{context, {}, {}, {}, {}};
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("source")) {
            m.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            m.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            // The attribute must be taken first: readElementText moves the reader on to the end
            // tag, which has no attributes. It also raises an XML error if the translation holds
            // child elements.
            m.type = xml.attributes().value(QLatin1String("type")).toString();
            m.translation = xml.readElementText();
        }
    }
    if (xml.hasError()) *error = xml.errorString();
    return messages;
}

// Sorted, so a translation may reorder its placeholders, but repeats are kept: "%2 of %1" matches
// "%1 of %2", while "%1 %1" does not match "%1". Only one digit is read, so "%10" counts as "%1".
QStringList placeholders(const QString& text) {
    QStringList found;
    auto it = QRegularExpression(QStringLiteral("%\\d")).globalMatch(text);
    while (it.hasNext()) found << it.next().captured();
    found.sort();
    return found;
}

const QString kSources = QStringLiteral(VARNOTH_TRANSLATIONS_DIR);
}  // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    // The first of the user's languages with a catalogue shows; English is the source
    // language, so a user who puts it first gets it.
    void languageFollowsTheUsersOrder_data() {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("shown");
        QTest::newRow("German") << QStringList{"de-DE", "de"} << "de";
        QTest::newRow("Austrian German") << QStringList{"de-AT"} << "de";
        QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR"} << "pt_BR";
        // A shared language is not enough here: pt_BR must not stand in for pt-PT.
        QTest::newRow("Portuguese of Portugal, none") << QStringList{"pt-PT"} << "en";
        QTest::newRow("Simplified Chinese") << QStringList{"zh-Hans-CN"} << "zh_CN";
        QTest::newRow("Dutch, then French") << QStringList{"nl-NL", "fr-FR"} << "fr";
        // The search has to stop at English, although German further down the list has a
        // catalogue.
        QTest::newRow("English first") << QStringList{"en-GB", "de-DE"} << "en";
        QTest::newRow("C") << QStringList{"C"} << "en";
        QTest::newRow("none") << QStringList{} << "en";
        QTest::newRow("Arabic of Egypt") << QStringList{"ar-EG"} << "ar";
    }
    void languageFollowsTheUsersOrder() {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, shown);
        QCOMPARE(translationLanguage(uiLanguages, QStringLiteral(":/i18n")), shown);
    }

    // Every catalogue of the repository is built in, with Qt's own for the same language
    // (built in on Windows, the system's elsewhere).
    void everyCatalogueIsBuiltIn() {
        QStringList sources = QDir(kSources).entryList({QStringLiteral("varnoth_*.ts")});
        // Without this floor, a wrong directory and an empty resource folder would compare as
        // equal.
        QVERIFY(sources.size() >= 10);
        // Both suffixes are three characters long, so "varnoth_de.ts" and "varnoth_de.qm" both
        // become "varnoth_de". entryList sorts by name, so the two lists can be compared directly.
        for (QString& name : sources) name = name.chopped(3);
        QStringList builtIn =
            QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("varnoth_*.qm")});
        for (QString& name : builtIn) name = name.chopped(3);
        QCOMPARE(builtIn, sources);
#ifdef Q_OS_WIN
        const QString qts = QStringLiteral(":/i18n");
#else
        const QString qts = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
        for (const QString& name : std::as_const(sources)) {
            // Drops the eight characters of "varnoth_", leaving for example "pt_BR"; below, Qt's
            // file for plain "pt" is accepted too.
            const QString language = name.mid(8);
            QVERIFY2(QFile::exists(qts + "/qtbase_" + language + ".qm") ||
                         QFile::exists(qts + "/qtbase_" + language.section(u'_', 0, 0) + ".qm"),
                     qPrintable(qts + ": " + language));
        }
    }

    // Each catalogue: every text translated, with the same placeholders and line ends as its
    // source; the built-in copy gives exactly these translations.
    void catalogueIsCompleteAndKeepsPlaceholders_data() {
        QTest::addColumn<QString>("language");
        for (const QString& name : QDir(kSources).entryList({QStringLiteral("varnoth_*.ts")}))
            QTest::newRow(qPrintable(name)) << name.mid(8).chopped(3);
    }
    void catalogueIsCompleteAndKeepsPlaceholders() {
        QFETCH(QString, language);
        QString error;
        const QList<Message> messages =
            readCatalogue(kSources + "/varnoth_" + language + ".ts", &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // The loop below would pass on an empty catalogue, so a minimum is required first.
        QVERIFY(messages.size() > 100);
        QTranslator builtIn;
        QVERIFY(builtIn.load(":/i18n/varnoth_" + language + ".qm"));
        // Faults are gathered rather than failing at the first, so one run lists all those of a
        // language.
        QStringList faults;
        for (const Message& m : messages) {
            const QString where = m.context + " \"" + m.source.left(40) + "\": ";
            if (!m.type.isEmpty()) faults << where + m.type;
            if (m.translation.trimmed().isEmpty()) faults << where + "empty";
            // Qt reads this entry as the layout direction, not as text to show, so only the two
            // values pass and the remaining checks are skipped.
            if (m.source == QLatin1String("QT_LAYOUT_DIRECTION")) {
                if (m.translation != QLatin1String("LTR") && m.translation != QLatin1String("RTL"))
                    faults << where + m.translation;
                continue;
            }
            if (placeholders(m.source) != placeholders(m.translation))
                faults << where + "placeholders " + placeholders(m.translation).join(u' ');
            if (m.source.endsWith(u'\n') != m.translation.endsWith(u'\n'))
                faults << where + "line end";
            // The temporary UTF-8 arrays live until the full call has ended, so the raw pointers
            // stay valid. A message not found gives a null string, which shows up as a mismatch.
            const QString loaded =
                builtIn.translate(m.context.toUtf8(), m.source.toUtf8(),
                                  m.comment.isEmpty() ? nullptr : m.comment.toUtf8().constData());
            if (loaded != m.translation) faults << where + "built in as \"" + loaded + "\"";
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
