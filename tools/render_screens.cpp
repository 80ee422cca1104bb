// Renders the screens to PNG files so that their look can be checked without a display:
//   QT_QPA_PLATFORM=offscreen render-screens OUTPUT_DIR [--dark]
// in the language LANGUAGE names (LANGUAGE=ar for the mirrored layout).
#include <QApplication>
#include <QDir>
#include <QStyle>
#include <QTimer>
#include <cstdio>

#include "blocs/screen_context.h"
#include "blocs/services_bloc.h"
#include "blocs/enabled_apply_bloc.h"
#include "models/service.h"
#include "models/settings_config.h"
#include "services/translations.h"
#include "services/user_preferences.h"
#include "ui/alert.h"
#include "ui/commons/ui_textformfield.h"
#include "ui/pages/settings/name.h"
#include "ui/pages/settings/settings_page.h"
#include "ui/commons/style.h"
#include "ui/pages/monitoring/monitoring_page.h"

namespace {

// Shows the widget, lets its layout come to rest, then grabs it into a file whose format follows
// from the suffix of the path. The path is printed only once the image has been written, so
// standard output lists the files produced.
void save(QWidget& widget, const QString& path) {
    widget.show();
    // Let wrapped labels settle their heights (a resize can change a label's text).
    for (int i = 0; i < 5; ++i) {
        // Handling one layout request can post another, so a single pass may leave labels at their
        // old height. The number of rounds is fixed, so a widget that keeps posting events cannot
        // hang the tool.
        QApplication::sendPostedEvents();
        QApplication::processEvents();
    }
    if (widget.grab().save(path)) std::printf("%s\n", qPrintable(path));
}

// Gives the list one entry for each of four statuses, plus a name too long to fit. It may return
// with events still queued in the bloc, so the caller has to run the event loop before it takes a
// picture.
void fillClientList(BlocServices& bloc) {
    const struct {
        const char* name;
        const char* client;
        EventStatus status;
    } entries[] = {
        {"Desktop", "Pixel 8", EventStatus::established},
        {"Steam Big Picture", "Galaxy Tab S9", EventStatus::connecting},
        {"A shared program whose name is long enough to need more than three lines when it is "
         "shown on the page, so it is cut with an ellipsis at the end of the third line",
         "-", EventStatus::ready},
        {"Notepad", "-", EventStatus::closed},
    };
    for (const auto& e : entries) {
        // The entry is added before its client and status are set, and both events carry the same
        // name to refer to the same entry.
        bloc.add(AddService{QString::fromUtf8(e.name), "-", "closed"});
        bloc.add(SetService{QString::fromUtf8(e.name), QString::fromUtf8(e.client), e.status});
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    installTranslations();
    style::applyApplicationLook();
    const QStringList arguments = QApplication::arguments();
    style::setDark(arguments.contains(QStringLiteral("--dark")));
    const QString out = argc > 1 && arguments[1] != QLatin1String("--dark") ? arguments[1]
                                                                            : QStringLiteral(".");
    QDir().mkpath(out);
    std::printf("style %s\n", qPrintable(QApplication::style()->name()));
    ScreenRoot root;
    const ScreenContext context(&root);
    {
        MonitoringPage page(context);
        page.resize(430, 480);
        save(page, out + QStringLiteral("/monitoring-empty.png"));
    }
    fillClientList(root.blocServices());
    while (root.blocServices().hasPendingEvents()) QApplication::processEvents();
    {
        MonitoringPage page(context);
        page.resize(430, 480);
        save(page, out + QStringLiteral("/monitoring-list.png"));
    }
    UserPreferences& prefs = UserPreferences::instance();
    prefs.name = QStringLiteral("Living-room-PC");
    prefs.pinNumber = QStringList{"4", "8", "1", "5", "1", "6"};
    prefs.bitrate = 100;
    SettingsConfig::instance().init();
    root.blocEnabledApply().add(DisableApply{true, true, true, true});
    {
        SettingsPage page(context);
        page.resize(430, 480);
        save(page, out + QStringLiteral("/settings.png"));
        page.nameSection()->field()->setText(QStringLiteral("Living-room-PC 2"));
        root.blocEnabledApply().add(EnableApply{});
        QApplication::processEvents();
        save(page, out + QStringLiteral("/settings-edited.png"));
        auto* dialog =
            Alert().showSettingsAlert(&page, SettingsConfig::instance().nameController,
                                      SettingsConfig::instance().pinControllers, 100, {});
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        if (dialog->grab().save(out + QStringLiteral("/dialog.png")))
            std::printf("%s/dialog.png\n", qPrintable(out));
    }
    return 0;
}
