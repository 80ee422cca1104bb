#pragma once

#include "screens_guard.h"

#include <QElapsedTimer>
#include <QObject>
#include <deque>
#include <functional>
#include <utility>

// Non-template half of every state holder, so that observers can use Qt's connections (and
// are dropped with their context object).
class BlocBase : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    bool hasPendingEvents() const { return _pending > 0; }
    int pendingEvents() const { return _pending; }

signals:
    // A state was published; observers read it with state().
    void published();

protected:
    int _pending = 0;
};

// A state holder: add() queues an event and returns at once; events are handled later on the
// event loop, one at a time, in the order added. A handler may publish; observers hear of a
// publication unless it repeats the current state after a first one has been announced.
// States compare with ==, so shared pointers (the lists) compare by identity.
template <typename State, typename Event>
class Bloc : public BlocBase {
public:
    explicit Bloc(State initial, QObject* parent = nullptr)
        : BlocBase(parent), _state(std::move(initial)) {}

    void add(Event event) {
        _queue.push_back(std::move(event));
        ++_pending;
        if (_drainPosted || _draining) return;
        _drainPosted = true;
        // Bound to this object: a holder that is gone drops its queued events.
        QMetaObject::invokeMethod(
            this, [this] { drain(); }, Qt::QueuedConnection);
    }

    // The current state; one published as made on demand is made now.
    const State& state() const {
        if (_make) _state = std::exchange(_make, nullptr)();
        return _state;
    }

    // Handles the queued events now, without handing the loop back: a producer that is
    // too far ahead is held back meanwhile. Answers false, doing nothing, when called from
    // inside a handler (a nested event loop).
    bool settle() {
        if (_draining) return false;
        _draining = true;
        while (!_queue.empty()) handleNext();
        _draining = false;
        return true;
    }

    // Calls observer with every announced state while context lives.
    template <typename F>
    QMetaObject::Connection listen(QObject* context, F observer) {
        return connect(this, &BlocBase::published, context,
                       [this, observer = std::move(observer)] { observer(state()); });
    }

protected:
    virtual void onEvent(const Event& event) = 0;

    void publish(State next) {
        const bool repeat = _hasPublished && next == state();
        _state = std::move(next);
        if (repeat) return;
        _hasPublished = true;
        emit published();
    }

    // Publishes a new state that `make` makes when it is first read: observers that only
    // note the change (and read once a frame) spare the making of each one. `make` makes the
    // state as it is when read; a later publication replaces it.
    void publishMade(std::function<State()> make) {
        _make = std::move(make);
        _hasPublished = true;
        emit published();
    }

private:
    void handleNext() {
        Event event = std::move(_queue.front());
        _queue.pop_front();
        onEvent(event);
        --_pending;
    }

    // Handles the queue, one event at a time, in order (events added meanwhile join its
    // end), while the time budget lasts; the rest follows on the next turn of the loop.
    void drain() {
        _drainPosted = false;
        _draining = true;
        QElapsedTimer budget;
        budget.start();
        while (!_queue.empty() && budget.elapsed() < kDrainBudgetMs) handleNext();
        _draining = false;
        // A long queue hands the loop back now and then, so that the window keeps painting.
        if (!_queue.empty() && !_drainPosted) {
            _drainPosted = true;
            QMetaObject::invokeMethod(
                this, [this] { drain(); }, Qt::QueuedConnection);
        }
    }

    static constexpr qint64 kDrainBudgetMs = 5;

    mutable State _state;
    mutable std::function<State()> _make;
    bool _hasPublished = false;
    bool _drainPosted = false;
    bool _draining = false;
    std::deque<Event> _queue;
};
