/*
 * Stacks an icon over a centred text, which setEngine() swaps to suit the engine's state. The
 * constructor starts with the text for a running engine, so the owner has to call setEngine() for
 * any other state.
 */
#include "ui/pages/monitoring/empty_section.h"

#include "ui/commons/selectable_text.h"
#include <QVBoxLayout>

#include "ui/commons/icons.h"
#include "ui/commons/style.h"
#include "ui/display_texts.h"

EmptySection::EmptySection(QWidget* parent) : ReadableGroup(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addSpacing(70);
    layout->addWidget(new IconView(IconKind::information, &style::Colors::accentText, 60), 0, Qt::AlignHCenter);
    _text = new SelectableText(displayText(TextId::ServiceEmpty));
    _text->setObjectName(QStringLiteral("emptyText"));
    _text->setAlignment(Qt::AlignHCenter);
    _text->setColor(&style::Colors::accentText);
    layout->addWidget(_text);
    setReading(_text->text().simplified());
}

void EmptySection::setEngine(Engine engine) {
    switch (engine) {
        case Engine::running:
            _text->setText(displayText(TextId::ServiceEmpty));
            break;
        case Engine::stopped:
            _text->setText(displayText(TextId::EngineStoppedHint));
            break;
        case Engine::failed:
            _text->setText(displayText(TextId::EngineFailedHint));
            break;
    }
    // simplified() makes a separate string, with line breaks turned into single spaces, so the
    // reading has to be set again after each change of text.
    setReading(_text->text().simplified());
}
