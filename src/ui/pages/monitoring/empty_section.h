#pragma once

#include "screens_guard.h"

#include <QWidget>

// What the Monitoring page shows while nothing is listed.
class EmptySection : public QWidget {
    Q_OBJECT
public:
    explicit EmptySection(QWidget* parent = nullptr);
};
