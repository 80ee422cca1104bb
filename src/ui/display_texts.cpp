#include "ui/display_texts.h"

#include <QCoreApplication>
#include <QHash>

#define VARNOTH_TEXT_ROW(id, text) {QStringLiteral(#id), QStringLiteral(text)},

const QList<QPair<QString, QString>>& displayTexts() {
    static const QList<QPair<QString, QString>> table{VARNOTH_DISPLAY_TEXTS(VARNOTH_TEXT_ROW)};
    return table;
}

const QList<QPair<QString, QString>>& messageTexts() {
    static const QList<QPair<QString, QString>> table{VARNOTH_MESSAGE_TEXTS(VARNOTH_TEXT_ROW)};
    return table;
}

namespace {
// Both tables' English texts in id order, as the translations know them.
#define VARNOTH_TEXT_SOURCE(id, text) text,
const char* const kSources[] = {
    VARNOTH_DISPLAY_TEXTS(VARNOTH_TEXT_SOURCE) VARNOTH_MESSAGE_TEXTS(VARNOTH_TEXT_SOURCE)};
#undef VARNOTH_TEXT_SOURCE
static_assert(std::size(kSources) == kTextIdCount);

// Both tables in id order.
const QPair<QString, QString>& row(TextId id) {
    const qsizetype i = static_cast<qsizetype>(id);
    const qsizetype labels = displayTexts().size();
    return i < labels ? displayTexts()[i] : messageTexts()[i - labels];
}
}  // namespace

QString textIdName(TextId id) {
    return row(id).first;
}

QString displayText(TextId id) {
    // In the user's language where a translation is loaded; the table's own text otherwise.
    return QCoreApplication::translate("Texts", kSources[static_cast<int>(id)]);
}

QString displayTextByName(const QString& id) {
    static const QHash<QString, QString> byId = [] {
        QHash<QString, QString> map;
        for (const auto& [key, text] : displayTexts()) map.insert(key, text);
        for (const auto& [key, text] : messageTexts()) map.insert(key, text);
        return map;
    }();
    return byId.value(id, QStringLiteral("null"));
}
