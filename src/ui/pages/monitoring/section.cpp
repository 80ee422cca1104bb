#include "ui/pages/monitoring/section.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLayout>
#include <QVBoxLayout>

#include "ui/commons/icons.h"
#include "ui/commons/style.h"
#include "ui/commons/util.h"
#include "ui/commons/page.h"
#include "ui/commons/selectable_text.h"
#include "ui/display_texts.h"

namespace {

// "• Client: " in bold, in front of a value that wraps in the rest of the line. A layout, not
// a widget: a page of entries is built in one go, and every widget costs there.
QHBoxLayout* subtitleRow(TextId labelId, SelectableText* value) {
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(30, 0, 0, 0);
    layout->setSpacing(0);
    auto* label =
        new SelectableText(QStringLiteral("• ") + displayText(labelId) + QStringLiteral(": "));
    label->setObjectName(QStringLiteral("_Subtitle"));
    label->setBold(true);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    label->setFixedWidth(label->sizeHint().width());
    label->setToldByHolder(true);
    layout->addWidget(label, 0, Qt::AlignTop);
    layout->addWidget(value, 1);
    return layout;
}

}  // namespace

Section::Section(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    // Room at the sides for the keyboard's focus frame around the entry (the page's margin
    // is that much narrower, so the texts stay in line with the heading).
    layout->setContentsMargins(kFrameRoom, 8, kFrameRoom, 0);
    layout->setSpacing(4);

    auto* titleLayout = new QHBoxLayout;
    titleLayout->setContentsMargins(0, 0, 0, 0);
    titleLayout->setSpacing(8);
    titleLayout->addWidget(new IconView(IconKind::checklist, &style::Colors::ink, 20), 0,
                           Qt::AlignTop);
    _name = new SelectableText;
    _name->setBold(true);
    _name->setPointSizeFactor(1.1);
    _name->setMaxLines(3);
    titleLayout->addWidget(_name, 1);
    layout->addLayout(titleLayout);

    _client = new SelectableText;
    _client->setColor(&style::Colors::accentText);
    _status = new SelectableText;
    _status->setColor(&style::Colors::accentText);
    // The list reads an entry as one line and tells a reader when it changes.
    for (SelectableText* text : {_name, _client, _status}) text->setToldByHolder(true);
    layout->addLayout(subtitleRow(TextId::Client, _client));
    layout->addLayout(subtitleRow(TextId::Status, _status));
    layout->addSpacing(6);
    layout->addWidget(makeRule(&style::Colors::divider));
}

QString Section::statusWord(EventStatus status) {
    switch (status) {
        case EventStatus::closed:
            return QCoreApplication::translate("Texts", "Closed", "a connection's state");
        case EventStatus::ready:
            return QCoreApplication::translate("Texts", "Ready", "a connection's state");
        case EventStatus::connecting:
            return QCoreApplication::translate("Texts", "Connecting", "a connection's state");
        case EventStatus::established:
            return QCoreApplication::translate("Texts", "Established", "a connection's state");
    }
    return QCoreApplication::translate("Texts", "Closed", "a connection's state");
}

QString Section::spokenText(const Service& service) {
    // The engine names no client "-", as the entry shows it: a dash read aloud is a word.
    if (service.client.trimmed().isEmpty() || service.client == QLatin1String("-")) {
        return QCoreApplication::translate(
                   "Texts", "%1, no client, %2",
                   "What a screen reader says of a list entry without a client: program, state")
            .arg(isolatedOutside(service.name), statusWord(service.status));
    }
    return QCoreApplication::translate(
               "Texts", "%1, client %2, %3",
               "What a screen reader says of a list entry: program, client, state")
        .arg(isolatedOutside(service.name), isolatedOutside(service.client),
             statusWord(service.status));
}

void Section::setService(const ServicePtr& service) {
    _service = service;
    _name->setText(isolatedOutside(service->name));
    _client->setText(isolatedOutside(service->client));
    _status->setText(statusWord(service->status));
    // A row keeps the height it worked out for a width until told; the entry's height is
    // asked for at once, before the layout's own pass.
    for (QLayout* row : findChildren<QLayout*>()) row->invalidate();
}
