#pragma once

#include "screens_guard.h"

#include <memory>

#include "services/screen_context.h"

// The root of the main window's screen tree: it owns the state holders that the window
// shares and makes each on its first lookup.
class ScreenRoot : public ScreenTree {
    Q_OBJECT
public:
    explicit ScreenRoot(QObject* parent = nullptr);
    ~ScreenRoot() override;

    BlocStart& blocStart();
    BlocServices& blocServices();
    BlocEnabledApply& blocEnabledApply();
    ClientList* clientList() override;

private:
    std::unique_ptr<BlocStart> _blocStart;
    std::unique_ptr<BlocServices> _blocServices;
    std::unique_ptr<BlocEnabledApply> _blocEnabledApply;
};
