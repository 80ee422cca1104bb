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
class QVBoxLayout;
class Section;
class UIScrollView;

// Lists what the engine reports: one entry per service, or a placeholder.
class MonitoringPage : public QWidget {
    Q_OBJECT
public:
    // The client area is rebuilt at most once a frame, from the latest list.
    static constexpr int kFrameMs = 16;
    // A rebuild goes on in later turns of the loop past this much time, so that the window
    // keeps answering however long the list is.
    static constexpr int kBuildBudgetMs = 8;

    explicit MonitoringPage(const ScreenContext& context, QWidget* parent = nullptr);

    // What the client area shows now (for tests and tools).
    const ServiceListRef& shownList() const { return _shown; }
    QList<Section*> sections() const;
    EmptySection* emptySection() const { return _empty; }
    UIScrollView* scrollView() const { return _scroll; }
    FailureLines* failureLines() const { return _failures; }
    int rebuildCount() const { return _rebuilds; }

signals:
    // The client area shows the whole of `shownList()`.
    void rebuilt();

private:
    void _initWidget(const ScreenContext& context);
    void onPublished(const ServiceListRef& list);
    void rebuild();

    QPointer<BlocServices> _blocServices;
    QPointer<BlocStart> _blocStart;
    ServiceListRef _latest;
    ServiceListRef _shown;
    QTimer _rebuildTimer;
    QElapsedTimer _sinceRebuild;
    UIScrollView* _scroll = nullptr;
    QVBoxLayout* _clientLayout = nullptr;
    EmptySection* _empty = nullptr;
    FailureLines* _failures = nullptr;
    QList<Section*> _pool;
    int _rebuilds = 0;
    qsizetype _next = 0;  // the first entry not brought up to date in this pass
    bool _passOpen = false;
};
