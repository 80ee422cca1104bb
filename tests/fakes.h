/*
 * Gives tests in-memory versions of three platform interfaces, which store what they are handed in
 * public fields. Some calls go as text into a list that keeps their order, while values such as
 * the icon or the menu overwrite a field, so a test sees just the latest. Events run the other
 * way: the test fires a stored handler, requestClose or set, and the program reacts.
 */
#pragma once

// Stand-ins for the platform seams that cannot run here: the notification area, the
// desktop's window manager, the system's light or dark setting. They record what the
// program asked of them.

#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/color_scheme.h"
#include "platform/tray_facility.h"
#include "platform/window_manager.h"

class FakeTrayFacility : public TrayFacility {
public:
    QStringList calls;
    QString iconPath;
    QString tooltip;
    QList<TrayMenuEntry> menu;
    std::function<void(const QString&)> handler;
    QStringList messages;
    bool shown = false;

    bool initIcon(const QString& path, const QString& title, const QString& tip) override {
        // The call text keeps the title alone: a title of "App" records "init:App".
        calls << QStringLiteral("init:") + title;
        iconPath = path;
        tooltip = tip;
        shown = true;
        return true;
    }
    // Leaves nothing in calls, so a test can read the last path but not count the updates.
    void setIcon(const QString& path) override { iconPath = path; }
    void setToolTip(const QString& tip) override { tooltip = tip; }
    void setContextMenu(const QList<TrayMenuEntry>& entries) override { menu = entries; }
    void popUpContextMenu() override { calls << QStringLiteral("popup"); }
    void remove() override {
        calls << QStringLiteral("remove");
        shown = false;
    }
    void setEventHandler(std::function<void(const QString&)> h) override { handler = std::move(h); }
    void showMessage(const QString& title, const QString& text) override {
        messages << title + ": " + text;
    }
    QRect iconGeometry;
    QRect geometry() const override { return iconGeometry; }
    bool available = true;
    bool isAvailable() const override { return available; }
};

class FakeWindowManager : public WindowManager {
public:
    QStringList calls;
    bool visible = false;

    void ensureInitialized() override { calls << QStringLiteral("init"); }
    // The flag is written as a number: true records "maximizable:1".
    void setMaximizable(bool m) override { calls << QStringLiteral("maximizable:%1").arg(m); }
    void setSize(int w, int h) override { calls << QStringLiteral("size:%1x%2").arg(w).arg(h); }
    void show() override {
        calls << QStringLiteral("show");
        visible = true;
    }
    void focus() override { calls << QStringLiteral("focus"); }
    bool isVisible() const override { return visible; }
    void close() override {
        calls << QStringLiteral("close");
        visible = false;
    }
    void destroy() override { calls << QStringLiteral("destroy"); }
    void hide() override {
        calls << QStringLiteral("hide");
        visible = false;
    }
    std::unique_ptr<QWidget> content;
    // Takes ownership: the widget held before is deleted here, and the last one with this object.
    void setContent(QWidget* c) override { content.reset(c); }
    std::function<void()> closeHandler;
    void setCloseHandler(std::function<void()> handler) override {
        closeHandler = std::move(handler);
    }
    // The user asks to close the window.
    void requestClose() {
        // Without a handler nothing happens, and visible stays as it is unless the handler calls
        // close or hide.
        if (closeHandler) closeHandler();
    }
};

// The system's light or dark choice, as a test sets it.
class FakeColorScheme : public ColorSchemeWatch {
public:
    bool isDark = false;
    bool dark() const override { return isDark; }
    // The value is stored before the signal, so a slot that calls dark() reads the new one.
    // Setting the same value again still emits.
    void set(bool dark) {
        isDark = dark;
        emit changed();
    }
};
