/*
 * Makes the window's shared state holders on first lookup and hands them to screens through their
 * context. A ScreenContext finds its ScreenRoot, which creates the wanted holder once and owns it
 * from then on. The root also listens to Core, turning a failed or lost engine into a stop event
 * for its BlocStart.
 */
#include "blocs/screen_context.h"

#include "blocs/enabled_apply_bloc.h"
#include "blocs/services_bloc.h"
#include "blocs/start_bloc.h"
#include "services/core.h"

ScreenRoot::ScreenRoot(QObject* parent) : ScreenTree(parent) {
    // An engine that this window started and that could not start or went away turns the
    // start state off, which stops it for good; Core itself only tells what happened.
    const auto turnOff = [this] {
        // Core is shared, so only the tree that the engine was started for reacts. The stop is
        // queued by add() and handled later, not inside Core's signal.
        if (Core::instance().startedFor().tree() != this) return;
        blocStart().add(StartToggle{ScreenContext(this), false});
    };
    connect(&Core::instance(), &Core::startFailed, this, turnOff);
    connect(&Core::instance(), &Core::engineLost, this, turnOff);
}
ScreenRoot::~ScreenRoot() = default;

BlocStart& ScreenRoot::blocStart() {
    if (!_blocStart) _blocStart = std::make_unique<BlocStart>();
    return *_blocStart;
}

BlocServices& ScreenRoot::blocServices() {
    if (!_blocServices) _blocServices = std::make_unique<BlocServices>();
    return *_blocServices;
}

BlocEnabledApply& ScreenRoot::blocEnabledApply() {
    if (!_blocEnabledApply) _blocEnabledApply = std::make_unique<BlocEnabledApply>();
    return *_blocEnabledApply;
}

ClientList* ScreenRoot::clientList() {
    return &blocServices();
}

namespace {
// Null when the context has no tree or its tree is not a ScreenRoot; the lookups below pass that
// null on, so callers must test for it.
ScreenRoot* rootOf(const ScreenContext& context) {
    return qobject_cast<ScreenRoot*>(context.tree());
}
}  // namespace

BlocEnabledApply* ScreenContext::blocEnabledApply() const {
    ScreenRoot* root = rootOf(*this);
    return root ? &root->blocEnabledApply() : nullptr;
}

BlocStart* ScreenContext::blocStart() const {
    ScreenRoot* root = rootOf(*this);
    return root ? &root->blocStart() : nullptr;
}

BlocServices* ScreenContext::blocServices() const {
    ScreenRoot* root = rootOf(*this);
    return root ? &root->blocServices() : nullptr;
}
