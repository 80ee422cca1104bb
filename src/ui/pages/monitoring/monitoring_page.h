#pragma once

#include "screens_guard.h"

#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "blocs/screen_context.h"
#include "models/service.h"

class BlocServices;
class BlocStart;
class EmptySection;
class FailureLines;
class Section;
class ServiceListView;
class UIScrollView;

// Lists what the engine reports: one entry per service, or a placeholder.
class MonitoringPage : public QWidget {
    Q_OBJECT
public:
    // The client area is rebuilt at most once a frame, from the latest list.
    static constexpr int kFrameMs = 16;

    explicit MonitoringPage(const ScreenContext& context, QWidget* parent = nullptr);

    // What the client area shows now (for tests and tools).
    const ServiceListRef& shownList() const { return _shown; }
    // The entries in view, top to bottom (the others have no widget).
    QList<Section*> sections() const;
    ServiceListView* listView() const { return _list; }
    EmptySection* emptySection() const { return _empty; }
    UIScrollView* scrollView() const { return _scroll; }
    FailureLines* failureLines() const { return _failures; }
    int rebuildCount() const { return _rebuilds; }

signals:
    // The client area shows `shownList()`.
    void rebuilt();

private:
    void _initWidget(const ScreenContext& context);
    void onPublished();
    void rebuild();

    QPointer<BlocServices> _blocServices;
    QPointer<BlocStart> _blocStart;
    ServiceListRef _shown;
    QTimer _rebuildTimer;
    QElapsedTimer _sinceRebuild;
    UIScrollView* _scroll = nullptr;
    ServiceListView* _list = nullptr;
    EmptySection* _empty = nullptr;
    FailureLines* _failures = nullptr;
    int _rebuilds = 0;
};
