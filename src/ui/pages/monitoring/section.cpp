#include "ui/pages/monitoring/section.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/commons/icons.h"
#include "ui/commons/style.h"
#include "ui/commons/texts.h"
#include "ui/display_texts.h"

namespace {

// "• Client: " in bold, in front of a value that wraps in the rest of the line.
QWidget* subtitleRow(const QString& labelId, WrappingLabel* value)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(30, 0, 0, 0);
    layout->setSpacing(0);
    auto* label = new QLabel(QStringLiteral("• ") + displayText(labelId) + QStringLiteral(": "));
    label->setObjectName(QStringLiteral("_Subtitle"));
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(label, 0, Qt::AlignTop);
    layout->addWidget(value, 1);
    return row;
}

}  // namespace

Section::Section(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 8, 0, 0);
    layout->setSpacing(4);

    auto* title = new QWidget;
    auto* titleLayout = new QHBoxLayout(title);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    titleLayout->setSpacing(8);
    titleLayout->addWidget(new IconView(IconKind::checklist, Qt::black, 20), 0, Qt::AlignTop);
    _name = new WrappingLabel(Qt::black, true);
    _name->setMaxLines(3);
    QFont nameFont = _name->font();
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.1);
    _name->setFont(nameFont);
    titleLayout->addWidget(_name, 1);
    layout->addWidget(title);

    _client = new WrappingLabel(style::kAccent);
    _status = new WrappingLabel(style::kAccent);
    layout->addWidget(subtitleRow(QStringLiteral("Client"), _client));
    layout->addWidget(subtitleRow(QStringLiteral("Status"), _status));
    layout->addSpacing(6);
    layout->addWidget(makeRule(style::kDivider));
}

QString Section::statusWord(EventStatus status)
{
    switch (status) {
        case EventStatus::closed: return QStringLiteral("Closed");
        case EventStatus::ready: return QStringLiteral("Ready");
        case EventStatus::connecting: return QStringLiteral("Connecting");
        case EventStatus::established: return QStringLiteral("Established");
    }
    return QStringLiteral("Closed");
}

void Section::setService(const ServicePtr& service)
{
    _service = service;
    _name->setPlainText(service->name);
    _client->setPlainText(service->client);
    _status->setPlainText(statusWord(service->status));
}
