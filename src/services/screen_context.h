#pragma once

#include <QPointer>

#include "models/client_list.h"

class BlocEnabledApply;
class BlocStart;
class BlocServices;

// An optional handle to the running main window's screen tree. It stays safe when the window
// is gone: the lookups then answer nothing and posting through it does nothing.
class ScreenContext {
public:
    ScreenContext() = default;
    explicit ScreenContext(ScreenTree* tree) : _tree(tree) {}

    bool isPresent() const { return !_tree.isNull(); }
    ScreenTree* tree() const { return _tree.data(); }
    // For the engine bridge: where its reports go.
    ClientList* clientList() const { return _tree ? _tree->clientList() : nullptr; }

    // For the screens (defined with them, in blocs/screen_context.cpp).
    BlocStart* blocStart() const;
    BlocServices* blocServices() const;
    BlocEnabledApply* blocEnabledApply() const;

private:
    QPointer<ScreenTree> _tree;
};
