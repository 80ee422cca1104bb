// The Monitoring page with a real client list, on the offscreen platform.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QTextLayout>

#include "blocs/screen_context.h"
#include "blocs/services_bloc.h"
#include "blocs/start_bloc.h"
#include "services/core.h"
#include "services/user_preferences.h"
#include "support/outside_names.h"
#include "support/reader_spy.h"
#include "test_support.h"
#include "ui/commons/icons.h"
#include "ui/client_announcer.h"
#include "ui/display_texts.h"
#include "ui/failure_board.h"
#include "ui/commons/style.h"
#include "ui/commons/selectable_text.h"
#include "ui/commons/ui_scroll_view.h"
#include "ui/pages/monitoring/empty_section.h"
#include "ui/pages/monitoring/monitoring_page.h"
#include "ui/pages/monitoring/section.h"
#include "ui/pages/monitoring/service_list_view.h"

#include <QScrollBar>

namespace {

QStringList shownNames(const MonitoringPage& page) {
    QStringList names;
    for (Section* s : page.sections()) names << s->nameLabel()->text();
    return names;
}

}  // namespace

class TestMonitoring : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ScreenRoot> root;
    ScreenContext context;

    BlocServices& bloc() { return root->blocServices(); }
    void settle(const MonitoringPage& page) {
        QTRY_VERIFY(!bloc().hasPendingEvents());
        QTRY_COMPARE(page.shownList(), bloc().state());
    }

private slots:
    void init() {
        ServiceConfig::instance().removeAll();
        root = std::make_unique<ScreenRoot>();
        context = ScreenContext(root.get());
    }

    void placeholderThenEntriesThenPlaceholder() {
        MonitoringPage page(context);
        page.resize(430, 480);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QVERIFY(page.emptySection()->isVisible());
        QVERIFY(page.sections().isEmpty());
        auto* text = page.emptySection()->findChild<SelectableText*>("emptyText");
        QCOMPARE(text->color(), style::colors().accentText);
        QCOMPARE(text->lineCount(), 2);

        bloc().add(AddService{"Game", "-", "closed"});
        settle(page);
        QVERIFY(!page.emptySection()->isVisible());
        // The entry's widget comes with the layout pass after the rebuild.
        QTRY_COMPARE(shownNames(page), QStringList{testing::isolated("Game")});

        bloc().add(RemoveAllService{});
        settle(page);
        QVERIFY(page.emptySection()->isVisible());
        QTRY_VERIFY(page.sections().isEmpty());
    }

    // The page's first list is the model's own object, which the model grows in place; until
    // the next frame a screen reader must read what the view laid out, not the grown list.
    void readersSeeTheViewsSnapshotUntilTheNextFrame() {
        MonitoringPage page(context);
        page.resize(430, 480);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QCOMPARE(page.shownList(), ServiceConfig::instance().services);
        bloc().add(AddService{"Game", "-", "closed"});
        QVERIFY(bloc().settle());  // handled now, before the page's next frame
        QCOMPARE(ServiceConfig::instance().services->size(), 1);
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(page.listView());
        QVERIFY(list);
        const auto readAll = [&] {
            QStringList read;
            for (int i = 0; i < list->childCount(); ++i) {
                QAccessibleInterface* entry = list->child(i);
                if (!entry || !entry->isValid() || entry->rect().height() <= 0)
                    read << QStringLiteral("(unreadable entry %1)").arg(i);
                else
                    read << entry->text(QAccessible::Name);
            }
            return read;
        };
        QCOMPARE(page.shownList(), ServiceConfig::instance().services);  // no frame yet
        QCOMPARE(readAll(), QStringList());
        settle(page);
        // The engine's "-" for no client is not read as a dash.
        QCOMPARE(readAll(), QStringList{testing::isolated("Game") + ", no client, Closed"});
        QCOMPARE(list->child(0)->rect().height(), page.listView()->entryRect(0).height());
    }

    // The placeholder says what to do next: share a program while the engine is meant to
    // run, else start it (after a failure, with a pointer to the foot that says why).
    void placeholderSaysWhatToDo_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QString>("shown");
        QTest::newRow("stopped") << "stopped"
                                 << "The engine is stopped.\nTurn it on with the switch at the "
                                    "top right.";
        QTest::newRow("meant to run") << "on"
                                      << "Please run the program \n you'd like to share.";
        QTest::newRow("could not start")
            << "failed"
            << "The engine could not run (see below).\nTry again with the switch at the top "
               "right.";
    }
    void placeholderSaysWhatToDo() {
        QFETCH(QString, engine);
        QFETCH(QString, shown);
        MonitoringPage page(context);
        auto* text = page.emptySection()->findChild<SelectableText*>("emptyText");
        // The start state begins on (the window starts the engine); a stop or a failure turns
        // it off, and a failure leaves its line at the foot.
        if (engine != "on") {
            if (!Core::instance().isInitialised()) {
                UserPreferences::instance().init();
                Core::instance().init();
            }
            root->blocStart().add(StartToggle{context, false});
        }
        if (engine == "failed")
            FailureBoard::instance().set(FailureBoard::Kind::engineStart, QStringLiteral("x"));
        QTRY_COMPARE(text->text(), shown);
        FailureBoard::instance().clear(FailureBoard::Kind::engineStart);
    }

    void entryShowsItsServiceExactly() {
        bloc().add(AddService{"Game", "-", "closed"});
        bloc().add(AddService{"Chat", "-", "closed"});
        bloc().add(SetService{"Chat", "Pixel 8", EventStatus::established});
        QTRY_VERIFY(!bloc().hasPendingEvents());
        // Built after the publications: shows the current list at once.
        MonitoringPage page(context);
        page.resize(430, 480);
        page.show();
        QCOMPARE(shownNames(page),
                 (QStringList{testing::isolated("Chat"), testing::isolated("Game")}));
        const QList<Section*> sections = page.sections();
        QCOMPARE(sections[0]->clientLabel()->text(), testing::isolated("Pixel 8"));
        QCOMPARE(sections[0]->statusLabel()->text(), QStringLiteral("Established"));
        QCOMPARE(sections[1]->clientLabel()->text(), testing::isolated("-"));
        QCOMPARE(sections[1]->statusLabel()->text(), QStringLiteral("Closed"));
        QCOMPARE(sections[1]->clientLabel()->color(), style::colors().accentText);
        QCOMPARE(sections[1]->statusLabel()->color(), style::colors().accentText);
        QCOMPARE(sections[1]->nameLabel()->color(), style::colors().ink);
        QVERIFY(sections[1]->nameLabel()->font().bold());
        QStringList subtitles;
        for (SelectableText* l : sections[1]->findChildren<SelectableText*>("_Subtitle")) {
            subtitles << l->text();
            QVERIFY(l->font().bold());
        }
        QCOMPARE(subtitles, (QStringList{"• Client: ", "• Status: "}));
        QCOMPARE(Section::statusWord(EventStatus::ready), QStringLiteral("Ready"));
        QCOMPARE(Section::statusWord(EventStatus::connecting), QStringLiteral("Connecting"));
    }

    void longNameIsCutAfterThreeLinesAndClientTextWraps() {
        const QString longName = QStringLiteral("A very long service name ").repeated(12);
        const QString longClient = QStringLiteral("Device-").repeated(40);
        bloc().add(AddService{longName, "-", "closed"});
        bloc().add(SetService{longName, longClient, std::nullopt});
        QTRY_VERIFY(!bloc().hasPendingEvents());
        MonitoringPage page(context);
        page.resize(430, 530);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        Section* section = page.sections().first();
        // The ellipsis stands inside the name's isolate, which still ends it.
        QTRY_VERIFY(
            section->nameLabel()->shownText().endsWith(QStringLiteral("…") + QChar(0x2069)));
        QCOMPARE(section->nameLabel()->lineCount(), 3);
        // the entry keeps the whole name
        QCOMPARE(section->nameLabel()->text(), testing::isolated(longName));
        QVERIFY(section->clientLabel()->lineCount() > 3);  // no limit for the client
        QCOMPARE(section->clientLabel()->shownText(), testing::isolated(longClient));
        QVERIFY(section->clientLabel()->width() <= page.width());
    }

    void burstEndsInOneCorrectScreen() {
        MonitoringPage page(context);
        page.resize(430, 480);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        for (int i = 0; i < 20; ++i)
            bloc().add(
                AddService{QStringLiteral("Service %1").arg(i, 2, 10, QChar('0')), "-", "closed"});
        QTRY_VERIFY(!bloc().hasPendingEvents());
        const int before = page.rebuildCount();
        QElapsedTimer burst;
        burst.start();
        // 10,000 publications in one go: a change, then an empty and a full list, over and over.
        for (int i = 0; i < 3333; ++i) {
            bloc().add(SetService{QStringLiteral("Service %1").arg(i % 20, 2, 10, QChar('0')),
                                  QStringLiteral("client %1").arg(i), EventStatus(i % 4)});
            bloc().add(ResetService{});
            bloc().add(RestoreService{});
        }
        bloc().add(RestoreService{});
        settle(page);
        // At most one rebuild a frame while the burst lasted.
        const qint64 frames = burst.elapsed() / MonitoringPage::kFrameMs + 2;
        QTest::qWait(3 * MonitoringPage::kFrameMs);
        QVERIFY2(page.rebuildCount() - before <= frames,
                 qPrintable(QStringLiteral("%1 rebuilds in %2 frames")
                                .arg(page.rebuildCount() - before)
                                .arg(frames)));
        QCOMPARE(page.shownList(), bloc().state());
        QStringList expected;
        for (const ServicePtr& s : *bloc().state()) expected << testing::isolated(s->name);
        // The entries in view are the list's first (placed within a frame or two where the
        // measuring was spread over frames), and the list reads all of it.
        QTRY_VERIFY2(shownNames(page) == expected.mid(0, shownNames(page).size()),
                     qPrintable(shownNames(page).join(" / ")));
        const QStringList inView = shownNames(page);
        QVERIFY(inView.size() >= 3 && inView.size() < 20);
        QStringList read;
        for (int i = 0; i < page.listView()->entryCount(); ++i)
            read << page.listView()->entryText(i);
        QStringList spoken;
        for (const ServicePtr& s : *bloc().state()) spoken << Section::spokenText(*s);
        QCOMPARE(read, spoken);
    }

    // Thousands of entries: widgets only for those in view, each at the place and with the
    // height of a laid-out entry, whatever its texts (short, wrapping, cut after three lines,
    // with line breaks of their own, a megabyte long), at two widths and scrolled to the end.
    void onlyEntriesInViewHaveWidgets() {
        const QStringList names{
            QStringLiteral("Editor"),
            QStringLiteral("A service name long enough to wrap onto a second line"),
            QStringLiteral("A very long service name ").repeated(12),
            QStringLiteral("two\nlines"),
            QStringLiteral("表計算ソフト"),
            QString()};
        const QStringList clients{QStringLiteral("-"), QStringLiteral("Laptop"),
                                  QStringLiteral("Device-").repeated(40),
                                  QStringLiteral("Pixel\t8")};
        for (int i = 0; i < 3000; ++i) {
            const QString name = names[i % names.size()] + QString::number(i);
            bloc().add(AddService{name, "-", "closed"});
            bloc().add(SetService{name, clients[i % clients.size()], EventStatus(i % 4)});
        }
        bloc().add(AddService{QString(1 << 20, QLatin1Char('m')), "-", "closed"});
        MonitoringPage page(context);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        settle(page);
        ServiceListView* view = page.listView();
        QScrollBar* bar = page.scrollView()->verticalScrollBar();
        for (int width : {430, 260}) {
            page.resize(width, 480);
            QTRY_COMPARE(view->width(),
                         page.scrollView()->viewport()->width() - 54 + 2 * Section::kFrameRoom);
            QTRY_VERIFY(view->measured());
            // The layout follows the last measuring in a later turn of the loop.
            QTRY_COMPARE(view->height(), view->sizeHint().height());
            QTRY_COMPARE(page.scrollView()->widget()->height(), view->height() + 50);
            Section ruler;
            const int count = view->entryCount();
            QCOMPARE(count, 3001);
            QCOMPARE(view->entryRect(0).top(), ServiceListView::kTopMargin);
            for (int i = 0; i < count; ++i) {
                ruler.setService(page.shownList()->at(i));
                const QRect r = view->entryRect(i);
                QVERIFY2(r.height() == ruler.heightForWidth(view->width()),
                         qPrintable(QStringLiteral("entry %1 at %2: %3, laid out %4")
                                        .arg(i)
                                        .arg(width)
                                        .arg(r.height())
                                        .arg(ruler.heightForWidth(view->width()))));
                if (i > 0) QCOMPARE(r.top(), view->entryRect(i - 1).bottom() + 1);
            }
            QCOMPARE(view->height(), view->entryRect(count - 1).bottom() + 1);
            for (int value : {0, bar->maximum() / 2, bar->maximum()}) {
                bar->setValue(value);
                const QList<Section*> shown = page.sections();
                QVERIFY(!shown.isEmpty() && shown.size() < 20);
                for (Section* section : shown) {
                    const int at = int(page.shownList()->indexOf(section->service()));
                    QCOMPARE(section->geometry(), view->entryRect(at));
                    QVERIFY(!section->visibleRegion().isEmpty());
                }
            }
            QCOMPARE(page.sections().last()->service(), page.shownList()->last());
        }
        // A widget for each entry ever in view at once, and one that measures.
        QVERIFY(view->findChildren<Section*>().size() < 40);
    }

    // From the keyboard the list is one stop whose entries Up/Down, Home/End and the page
    // keys walk, each told to a reader as it takes the focus and scrolled into view. The
    // entry keeps the focus by its service while others come, go and move it; when its own
    // service leaves, the entry that takes its place has it. At 5,000 entries, with widgets
    // only for those in view.
    void keyboardWalksTheEntriesAndKeepsItsService() {
        testing::ReaderSpy reader;
        MonitoringPage page(context);
        page.resize(430, 400);
        page.show();
        page.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        for (int i = 0; i < 5000; ++i)
            bloc().add(
                AddService{QStringLiteral("S%1").arg(i, 4, 10, QLatin1Char('0')), "-", "closed"});
        settle(page);
        ServiceListView* view = page.listView();
        QTRY_COMPARE(view->entryCount(), 5000);
        QCOMPARE(view->focusPolicy(), Qt::StrongFocus);
        QVERIFY(!page.emptySection()->isVisible());
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(view);
        const auto current = [&] { return view->current() ? view->current()->name : QString(); };
        const auto spoken = [&] { return Section::spokenText(*view->current()); };
        const auto inView = [&] {
            QWidget* viewport = page.scrollView()->viewport();
            const QRect seen(view->mapFrom(viewport, QPoint(0, 0)), viewport->size());
            return seen.contains(view->entryRect(view->currentEntry()));
        };

        view->setFocus(Qt::TabFocusReason);
        QCOMPARE(current(), QStringLiteral("S0000"));
        QTRY_VERIFY(!reader.focused.isEmpty() && reader.focused.last() == spoken());
        QAccessibleInterface* focusedEntry = list->focusChild();
        QVERIFY(focusedEntry);
        QCOMPARE(focusedEntry->role(), QAccessible::ListItem);
        QVERIFY(focusedEntry->state().focused && focusedEntry->state().selected);
        QCOMPARE(list->indexOfChild(focusedEntry), 0);

        struct Step {
            Qt::Key key;
            int at;  // -1: somewhere a page away from the last
        };
        int before = 0;
        for (const Step& step :
             {Step{Qt::Key_Down, 1}, Step{Qt::Key_Down, 2}, Step{Qt::Key_Up, 1},
              Step{Qt::Key_PageDown, -1}, Step{Qt::Key_End, 4999}, Step{Qt::Key_Down, 4999},
              Step{Qt::Key_PageUp, -1}, Step{Qt::Key_Home, 0}, Step{Qt::Key_Up, 0}}) {
            QTest::keyClick(view, step.key);
            const int at = view->currentEntry();
            if (step.at >= 0) {
                QCOMPARE(at, step.at);
            } else {
                QVERIFY2(qAbs(at - before) > 1, qPrintable(QString::number(at)));  // a page
            }
            before = at;
            // In view once the area knows the list's new height (entries measured on the way).
            QTRY_VERIFY2(inView(), qPrintable(current()));
            QCOMPARE(reader.focused.last(), spoken());
            QCOMPARE(list->indexOfChild(list->focusChild()), at);
            QVERIFY(page.sections().size() < 40);
        }

        // Entries come above it and its own moves it: it keeps the focus, as the same object.
        view->setCurrentEntry(2500);
        QCOMPARE(current(), QStringLiteral("S2500"));
        focusedEntry = list->focusChild();
        const qsizetype told = reader.focused.size();
        for (int i = 0; i < 10; ++i)
            bloc().add(AddService{QStringLiteral("A%1").arg(i), "-", "closed"});
        settle(page);
        QTRY_COMPARE(view->entryCount(), 5010);
        QCOMPARE(current(), QStringLiteral("S2500"));
        QCOMPARE(view->currentEntry(), 2510);
        QCOMPARE(list->focusChild(), focusedEntry);
        QCOMPARE(list->indexOfChild(focusedEntry), 2510);
        QCOMPARE(reader.focused.size(), told);  // nothing to say: the focus did not move
        bloc().add(
            SetService{QStringLiteral("S2500"), QStringLiteral("Phone"), EventStatus::established});
        settle(page);
        QTRY_COMPARE(view->currentEntry(), 0);  // established entries come first
        QCOMPARE(current(), QStringLiteral("S2500"));
        QCOMPARE(list->focusChild(), focusedEntry);
        QCOMPARE(focusedEntry->text(QAccessible::Name), spoken());
        QTRY_VERIFY(inView());
        // Its service leaves: the entry now in its place has the focus, and the reader hears it;
        // the object the reader had is gone with it.
        const QAccessible::Id gone = QAccessible::uniqueId(focusedEntry);
        bloc().add(RemoveService{QStringLiteral("S2500")});
        settle(page);
        QTRY_VERIFY(current() != QStringLiteral("S2500"));
        QCOMPARE(view->currentEntry(), 0);
        QCOMPARE(reader.focused.last(), spoken());
        QVERIFY(!QAccessible::accessibleInterface(gone));

        // Emptied, the page's hint takes the keyboard and is read in the list's place.
        bloc().add(RemoveAllService{});
        settle(page);
        QTRY_VERIFY(page.emptySection()->hasFocus());
        QCOMPARE(view->focusPolicy(), Qt::NoFocus);
        QCOMPARE(
            QAccessible::queryAccessibleInterface(page.emptySection())->text(QAccessible::Name),
            displayText(TextId::ServiceEmpty).simplified());
    }

    // A reader with its focus on the list, having read every entry, while 3,000 changes a
    // second come and the entry it is on keeps leaving: the list changes at most once a
    // frame, each change reaches the reader as at most a screenful of events (whatever the
    // churn), and its focus moves at most once a change.
    void churnReachesAReaderAFrameAtATime() {
        struct Told {
            int change;  // the page's rebuild it came with
            QAccessible::Event type;
        };
        QList<Told> told;
        MonitoringPage page(context);
        const auto note = [&](QAccessible::Event type) { told << Told{page.rebuildCount(), type}; };
        setReaderListensForTesting(true, [&](QAccessibleEvent* event) { note(event->type()); });
        const auto quiet = qScopeGuard([] { setReaderListensForTesting(false); });
        // Qt tells a reader of every widget shown or hidden.
        testing::EventTap shownOrHidden([&](QObject* watched, QEvent* event) {
            if ((event->type() == QEvent::Show || event->type() == QEvent::Hide) &&
                watched->isWidgetType() && page.isAncestorOf(static_cast<QWidget*>(watched)))
                note(event->type() == QEvent::Show ? QAccessible::ObjectShow
                                                   : QAccessible::ObjectHide);
        });
        page.resize(430, 480);
        page.show();
        page.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&page));
        constexpr int kListed = 300;
        for (int i = 0; i < kListed; ++i)
            bloc().add(AddService{QStringLiteral("S%1").arg(i), "-", "closed"});
        settle(page);
        ServiceListView* view = page.listView();
        view->setFocus(Qt::TabFocusReason);
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(view);
        for (int i = 0; i < list->childCount(); ++i) QVERIFY(list->child(i));
        QTest::qWait(3 * MonitoringPage::kFrameMs);
        told.clear();

        const int before = page.rebuildCount();
        QElapsedTimer churn;
        churn.start();
        int added = kListed;
        quint32 seed = 7;
        const auto pick = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return int(seed >> 8);
        };
        while (churn.elapsed() < 1500) {
            // 50 changes a frame: clients come and go, and the entry in focus leaves.
            if (view->current()) bloc().add(RemoveService{view->current()->name});
            bloc().add(AddService{QStringLiteral("S%1").arg(added++), "-", "closed"});
            for (int i = 0; i < 48; ++i) {
                bloc().add(SetService{QStringLiteral("S%1").arg(added - 1 - pick() % kListed),
                                      QStringLiteral("Phone %1").arg(pick() % 1000),
                                      EventStatus(pick() % 4)});
            }
            QTest::qWait(MonitoringPage::kFrameMs);
        }
        settle(page);
        const int changes = page.rebuildCount() - before;
        QVERIFY2(changes <= churn.elapsed() / MonitoringPage::kFrameMs + 2,
                 qPrintable(QString::number(changes)));
        QHash<int, int> perChange;
        QHash<int, int> focusPerChange;
        for (const Told& t : std::as_const(told)) {
            ++perChange[t.change];
            if (t.type == QAccessible::Focus) ++focusPerChange[t.change];
        }
        const int inView = int(page.sections().size());
        int most = 0;
        for (int n : std::as_const(perChange)) most = qMax(most, n);
        int mostFocus = 0;
        for (int n : std::as_const(focusPerChange)) mostFocus = qMax(mostFocus, n);
        // A screenful: each entry in view renamed and its widget shown anew (when the view
        // is measured again within the change), the focus and the list's own change.
        QVERIFY2(most <= 2 * inView + 4,
                 qPrintable(
                     QStringLiteral(
                         "%1 events for one change, %2 entries in view, %3 in all over %4 changes")
                         .arg(most)
                         .arg(inView)
                         .arg(told.size())
                         .arg(changes)));
        QVERIFY2(mostFocus <= 1, qPrintable(QString::number(mostFocus)));
        QVERIFY(!focusPerChange.isEmpty());  // the entry it was on left, and it was told
        // What it reads is the list as it is now.
        QCOMPARE(list->childCount(), view->entryCount());
        QCOMPARE(list->focusChild()->text(QAccessible::Name),
                 Section::spokenText(*view->current()));
    }

    // An entry's object deleted by someone else (Qt's cache owns them all) is made anew when
    // read, and a change of the list goes on without it.
    void entryDeletedElsewhereIsMadeAnew() {
        testing::ReaderSpy reader;
        MonitoringPage page(context);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        bloc().add(AddService{"Game", "-", "closed"});
        bloc().add(AddService{"Editor", "-", "closed"});
        settle(page);
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(page.listView());
        QAccessibleInterface* first = list->child(0);
        QVERIFY(first);
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(first));
        bloc().add(SetService{"Game", "Phone", EventStatus::established});
        settle(page);
        QAccessibleInterface* again = list->child(0);
        QVERIFY(again && again->isValid());
        QCOMPARE(again->text(QAccessible::Name),
                 Section::spokenText(*page.listView()->entries().at(0)));
    }

    // A reader hears who came and who went whatever has the focus: clients by name when a
    // few come together, a count in a burst (one announcement, not one each), a client's
    // text from outside cut short; nothing for what was listed when the announcer came.
    void clientsComingAndGoingAreAnnounced() {
        testing::ReaderSpy reader;
        const auto connectClient = [this](const QString& service, const QString& client) {
            bloc().add(AddService{service, "-", "closed"});
            bloc().add(SetService{service, client, EventStatus::established});
        };
        connectClient("Editor", "Laptop");
        bloc().add(AddService{"Game", "-", "closed"});
        QVERIFY(bloc().settle());
        MonitoringPage page(context);
        ClientAnnouncer announcer(context, &page);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        settle(page);
        announcer.compareNow();
        flushAnnouncements();
        QCOMPARE(reader.announced, QStringList());

        struct Case {
            const char* what;
            std::function<void()> change;
            QStringList said;
        };
        const QString longClient(1000, QLatin1Char('x'));
        using testing::isolated;
        const QList<Case> cases{
            {"a client connects",
             [&] {
                 bloc().add(SetService{"Game", "Pixel 8", EventStatus::established});
             },
             {isolated("Pixel 8") + " is connected to " + isolated("Game") + "."}},
            {"one leaves, one connects, unnamed",
             [&] {
                 bloc().add(SetService{"Game", std::nullopt, EventStatus::closed});
                 connectClient("Music", "-");
             },
             // in the list's order: those connected come first
             {"A client is connected to " + isolated("Music") + ". " + isolated("Pixel 8") +
              " left " + isolated("Game") + "."}},
            {"a burst",
             [&] {
                 for (int i = 0; i < 40; ++i) connectClient(QStringLiteral("B%1").arg(i), "Tablet");
             },
             {"40 clients connected."}},
            {"all go", [&] { bloc().add(RemoveAllService{}); }, {"42 clients left."}},
            {"a long client",
             [&] { connectClient("Editor", longClient); },
             {isolated(QString(ClientAnnouncer::kSpokenTextLimit, QLatin1Char('x')) + "…") +
              " is connected to " + isolated("Editor") + "."}},
        };
        for (const Case& c : cases) {
            reader.announced.clear();
            c.change();
            settle(page);
            announcer.compareNow();
            flushAnnouncements();
            QVERIFY2(reader.announced == c.said, qPrintable(QStringLiteral("%1: %2").arg(
                                                     c.what, reader.announced.join(" / "))));
        }

        // A stream that goes on is summed up at most once a second, never entry by entry.
        reader.announced.clear();
        QElapsedTimer streaming;
        streaming.start();
        int added = 0;
        while (streaming.elapsed() < 1500) {
            for (int i = 0; i < 20; ++i) connectClient(QStringLiteral("C%1").arg(added++), "Phone");
            settle(page);
        }
        QTest::qWait(1200);
        QVERIFY2(!reader.announced.isEmpty() && reader.announced.size() <= 3,
                 qPrintable(reader.announced.join(" / ")));
        QVERIFY(reader.announced.first().endsWith(QLatin1String("clients connected.")));
    }

    // What the entry shows, what a reader reads of it and what is announced hold a client's
    // whole name, whatever it holds; a NUL ends neither it nor what is said after it.
    void outsideNamesReachEveryReaderWhole_data() { testing::outsideNamesData(); }
    void outsideNamesReachEveryReaderWhole() {
        QFETCH(QString, sent);
        QFETCH(QString, given);
        testing::ReaderSpy reader;
        MonitoringPage page(context);
        ClientAnnouncer announcer(context, &page);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        settle(page);
        announcer.compareNow();
        flushAnnouncements();
        reader.announced.clear();
        bloc().add(AddService{"Prog", "-", "closed"});
        bloc().add(SetService{"Prog", sent, EventStatus::established});
        bloc().add(AddService{"Prog2", "-", "closed"});
        bloc().add(SetService{"Prog2", "Tablet", EventStatus::established});
        settle(page);
        announcer.compareNow();
        flushAnnouncements();
        using testing::isolated;
        QCOMPARE(reader.announced,
                 QStringList{given + " is connected to " + isolated("Prog") + ". " +
                             isolated("Tablet") + " is connected to " + isolated("Prog2") + "."});
        QCOMPARE(page.sections().first()->clientLabel()->text(), given);
        QCOMPARE(page.listView()->entryText(0),
                 isolated("Prog") + ", client " + given + ", Established");
    }

    // In a mirrored window a name still reads as it was written: "Game (Pro)!" is drawn as
    // in a left-to-right window, its "!" at the end, not moved to the front.
    void namesKeepTheirOrderInAMirroredWindow_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("punctuation at the end") << QStringLiteral("Game (Pro)!");
        QTest::newRow("a parenthesis") << QStringLiteral("2)");
    }
    void namesKeepTheirOrderInAMirroredWindow() {
        QFETCH(QString, name);
        // Seen there: every character, the isolates too, drawn as the same box.
        if (testing::underWine()) QSKIP("Wine's offscreen platform draws no glyphs");
        // The ink of a drawing, cut to its bounds: dark pixels on the light ground.
        const auto ink = [](QWidget& drawn) {
            const QImage image = drawn.grab().toImage().convertToFormat(QImage::Format_Grayscale8);
            QRect bounds;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (image.pixelColor(x, y).value() < 128) bounds |= QRect(x, y, 1, 1);
            QImage mask(bounds.size(), QImage::Format_Mono);
            for (int y = 0; y < bounds.height(); ++y)
                for (int x = 0; x < bounds.width(); ++x)
                    mask.setPixel(x, y,
                                  image.pixelColor(bounds.x() + x, bounds.y() + y).value() < 128);
            return mask;
        };
        const auto drawnIn = [&](Qt::LayoutDirection direction) {
            Section section;
            section.setLayoutDirection(direction);
            section.resize(430, 100);
            section.setService(std::make_shared<Service>(Service{name, "Phone"}));
            section.show();
            section.layout()->activate();
            return ink(*section.nameLabel());
        };
        const QImage written = drawnIn(Qt::LeftToRight);
        const QImage mirrored = drawnIn(Qt::RightToLeft);
        QVERIFY(!written.isNull());
        QCOMPARE(mirrored.size(), written.size());
        int differ = 0, inked = 0;
        for (int y = 0; y < written.height(); ++y) {
            for (int x = 0; x < written.width(); ++x) {
                inked += written.pixelIndex(x, y);
                differ += written.pixelIndex(x, y) != mirrored.pixelIndex(x, y);
            }
        }
        // A glyph edge may fall on the other pixel; a moved glyph changes far more.
        QVERIFY2(differ * 10 < inked,
                 qPrintable(QStringLiteral("%1 of %2").arg(differ).arg(inked)));
    }

    void pageOutlivesItsWindowRoot() {
        auto page = std::make_unique<MonitoringPage>(context);
        root.reset();  // the holders go first: the page must not touch them afterwards
        page.reset();
    }
};

VARNOTH_TEST_MAIN(TestMonitoring, QApplication)
#include "tst_monitoring.moc"
