#pragma once

#include "screens_guard.h"

#include <QWidget>

#include "ui/commons/icons.h"

class QVBoxLayout;
class SelectableText;

// The column of a Settings section: its title first.
QVBoxLayout* sectionColumn(QWidget* section, QWidget* title, int spacing = 10);

// An icon and a bold label heading a Settings section; optional text at the right end.
class SectionTitle : public QWidget {
    Q_OBJECT
public:
    SectionTitle(IconKind icon, const QString& label, QWidget* parent = nullptr);
    void setTrailingText(const QString& text);
    // Keeps room at the right end for the widest of `texts` on one line, whichever shows, so
    // that the title does not move as the text changes.
    void setTrailingRoom(const QStringList& texts);
    QString trailingText() const;

private:
    SelectableText* _trailing = nullptr;
};
