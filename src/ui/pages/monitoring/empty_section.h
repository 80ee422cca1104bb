#pragma once

#include "screens_guard.h"

#include "ui/commons/readable_group.h"

// What the Monitoring page shows while nothing is listed.
class SelectableText;

// What the Monitoring page shows while nothing is listed: what to do next. With the engine
// meant to run, the program to share; else how to start the engine.
// Reached with Tab in place of the list, and read as its text.
class EmptySection : public ReadableGroup {
    Q_OBJECT
public:
    enum class Engine { running, stopped, failed };

    explicit EmptySection(QWidget* parent = nullptr);
    void setEngine(Engine engine);

private:
    SelectableText* _text = nullptr;
};
