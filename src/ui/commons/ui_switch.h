#pragma once

#include "screens_guard.h"

#include <QElapsedTimer>
#include <QWidget>
#include <functional>

class BlocEnabledSwitch;

// The on/off switch of the engine. It shows the value its owner gives it and reports flips;
// after each flip it rests for 500 ms and ignores further flips, without looking disabled.
class UISwitch : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRestMs = 500;
    // How long the engine may take to do what a flip asked, for the change to count as the
    // user's own.
    static constexpr int kAskedMs = 10000;

    UISwitch(bool value, std::function<void(bool)> onToggle, QWidget* parent = nullptr);

    bool value() const { return _value; }
    void setValue(bool value);
    // The off track drawn with an outline and a tint of its own: on a background of the
    // track's colour (the top bar) it would leave the grey thumb alone, reading as a close
    // button.
    void setOffTrackMarked(bool marked);
    BlocEnabledSwitch& blocEnabledSwitch() const { return *_blocEnabledSwitch; }
    // What a click or the space key does.
    void flip();

    QSize sizeHint() const override { return {52, 30}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool _value;
    std::function<void(bool)> _onToggle;
    BlocEnabledSwitch* _blocEnabledSwitch;  // owned as a child: it goes with the switch
    std::function<void(bool)> _toggleEnabledSwitch;
    bool _flipPending = false;
    QElapsedTimer _asked;  // since the last flip, until the value it asked for came
    bool _askedValue = false;
    bool _offTrackMarked = false;
};
