#include "ui/pages/monitoring/empty_section.h"

#include "ui/commons/selectable_text.h"
#include <QVBoxLayout>

#include "ui/commons/icons.h"
#include "ui/commons/style.h"
#include "ui/display_texts.h"

EmptySection::EmptySection(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addSpacing(70);
    layout->addWidget(new IconView(IconKind::information, style::kAccent, 60), 0, Qt::AlignHCenter);
    auto* text = new SelectableText(displayText(TextId::ServiceEmpty));
    text->setObjectName(QStringLiteral("emptyText"));
    text->setAlignment(Qt::AlignHCenter);
    text->setColor(style::kAccent);
    layout->addWidget(text);
}
