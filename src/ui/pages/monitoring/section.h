#pragma once

#include "screens_guard.h"

#include <QWidget>

#include "models/service.h"

class SelectableText;

// One client entry: the service's name, its client and its status.
class Section : public QWidget {
    Q_OBJECT
public:
    // Inside the entry, on each side: where the list draws its focus frame.
    static constexpr int kFrameRoom = 8;
    explicit Section(QWidget* parent = nullptr);
    void setService(const ServicePtr& service);
    const ServicePtr& service() const { return _service; }

    static QString statusWord(EventStatus status);
    // The entry as a screen reader reads it: "Editor, client Laptop, Ready".
    static QString spokenText(const Service& service);

    SelectableText* nameLabel() const { return _name; }
    SelectableText* clientLabel() const { return _client; }
    SelectableText* statusLabel() const { return _status; }

private:
    ServicePtr _service;  // shared with the client list until the next rebuild
    SelectableText* _name;
    SelectableText* _client;
    SelectableText* _status;
};
