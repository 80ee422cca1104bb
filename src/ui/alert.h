#pragma once

#include "screens_guard.h"

#include <QDialog>
#include <optional>
#include <QList>
#include <functional>

class EditingBuffer;
class QPushButton;

// The apply-changes dialog: modal, closed only by its two buttons.
class SettingsAlertDialog : public QDialog {
    Q_OBJECT
public:
    SettingsAlertDialog(EditingBuffer* nameController, QList<EditingBuffer*> pinControllers,
                        double bitrate, QWidget* parent);
    QPushButton* noButton() const { return _no; }
    QPushButton* applyButton() const { return _apply; }

    void reject() override {}  // Escape does not close it
    // Apply was chosen but the settings could not be saved: the edits must stay.
    bool applyFailed() const { return _applyFailed; }

    // Whether windows may be see-through here: X11 without a compositor draws the clear
    // corners of a rounded window black, so there the shape is cut with a mask instead.
    static bool translucencyWorks();
    static void setTranslucencyForTesting(std::optional<bool> works) { _translucency = works; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    static inline std::optional<bool> _translucency;
    bool _saveConfig();
    void closeByButton();

    EditingBuffer* _nameController;
    QList<EditingBuffer*> _pinControllers;
    double _bitrate;
    QPushButton* _no;
    QPushButton* _apply;
    bool _closingByButton = false;
    bool _applyFailed = false;
};

class Alert {
public:
    // Shows the dialog over `parent`'s window; `closed` runs once it has closed, whichever
    // button closed it, and hears whether the edits must stay (Apply could not save them).
    SettingsAlertDialog* showSettingsAlert(QWidget* parent, EditingBuffer* nameController,
                                           const QList<EditingBuffer*>& pinControllers,
                                           double bitrate,
                                           std::function<void(bool keepEditing)> closed);
};
