#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

class BlocEnabledApply;
class BlocStart;
class BlocServices;

// The root of the main window's screen tree: it owns the state holders that the window
// shares and makes each on its first lookup.
class ScreenRoot : public QObject {
    Q_OBJECT
public:
    explicit ScreenRoot(QObject* parent = nullptr);
    ~ScreenRoot() override;

    BlocStart& blocStart();
    BlocServices& blocServices();
    BlocEnabledApply& blocEnabledApply();

private:
    std::unique_ptr<BlocStart> _blocStart;
    std::unique_ptr<BlocServices> _blocServices;
    std::unique_ptr<BlocEnabledApply> _blocEnabledApply;
};

// An optional handle to the running main window's screen tree. It stays safe when the window
// is gone: the lookups then answer nothing and posting through it does nothing.
class ScreenContext {
public:
    ScreenContext() = default;
    explicit ScreenContext(ScreenRoot* root) : _root(root) {}

    bool isPresent() const { return !_root.isNull(); }
    ScreenRoot* root() const { return _root.data(); }
    BlocStart* blocStart() const;
    BlocServices* blocServices() const;
    BlocEnabledApply* blocEnabledApply() const;

private:
    QPointer<ScreenRoot> _root;
};
