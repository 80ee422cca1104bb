#pragma once

#include "screens_guard.h"

#include <QObject>
#include <QPointer>
#include <QProcess>
#include <memory>

#include "blocs/screen_context.h"
#include "platform/window_channel.h"

// The main window's side of the tray popup: it starts the popup as an instance of its own
// (on a double or middle click of the tray icon; the right click keeps its menu), answers
// its calls, and tells it when the engine starts or stops.
class PopupHost : public QObject {
    Q_OBJECT
public:
    static constexpr int kPopupId = 1;

    PopupHost(const ScreenContext& context, WindowChannel* channel, QObject* parent = nullptr);
    ~PopupHost() override;

    // Opens the popup beside the tray icon (or at the screen's corner), in place of any
    // earlier one.
    void openPopup();
    bool popupRunning() const { return _popup && _popup->state() != QProcess::NotRunning; }
    // Where the popup opens: beside the icon where the tray says where it is, else beside the
    // pointer, else at the corner of the screen nearest the panel.
    QPoint popupPosition() const;

private:
    void handle(const WindowChannel::Call& call);

    ScreenContext _context;
    QPointer<WindowChannel> _channel;
    std::unique_ptr<QProcess> _popup;
};
