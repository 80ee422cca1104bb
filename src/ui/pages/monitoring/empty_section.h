#pragma once

#include <QWidget>

// What the Monitoring page shows while nothing is listed.
class EmptySection : public QWidget {
    Q_OBJECT
public:
    explicit EmptySection(QWidget* parent = nullptr);
};
