#include "scenario_player.h"

#include <QTimer>
#include <QWebSocket>

namespace engine {

void ScenarioPlayer::play(QPointer<QWebSocket> ws, qsizetype from) {
    const qsizetype preludeSize = _scenario.prelude.size();
    const qsizetype total = preludeSize + _scenario.steps.size() * _scenario.repeat;
    const auto stepAt = [this, preludeSize](qsizetype i) -> const ScenarioStep& {
        return i < preludeSize ? _scenario.prelude[i]
                               : _scenario.steps[(i - preludeSize) % _scenario.steps.size()];
    };
    // Answers whether the scenario goes on.
    const auto send = [this, stepAt](QWebSocket* socket, qsizetype i) {
        const ScenarioStep& s = stepAt(i);
        if (s.vanish) {
            _vanish();
            return false;
        }
        const quint64 usualFrame = socket->outgoingFrameSize();
        if (s.wholeFrame) socket->setOutgoingFrameSize(qMax<quint64>(s.payload.size(), 1));
        s.binary ? socket->sendBinaryMessage(s.payload)
                 : socket->sendTextMessage(QString::fromUtf8(s.payload));
        socket->setOutgoingFrameSize(usualFrame);
        return true;
    };
    // A long, repeated scenario is paced, and waits while the peer has not taken what we
    // sent, so that the peer, not our send buffer, sets the speed; short ones go out at once,
    // so that a burst reaches the peer in one read.
    const bool paced = _scenario.repeat > 1;
    const qsizetype chunk = paced ? 400 : 1000;
    constexpr qint64 kSendBacklog = 256 * 1024;
    if (paced && ws && _unsent(ws) > kSendBacklog) {
        QTimer::singleShot(10, this, [this, ws, from] { play(ws, from); });
        return;
    }
    for (qsizetype i = from; ws && i < total; ++i) {
        const int delay = stepAt(i).delayMs;
        if (delay > 0) {
            QTimer::singleShot(delay, this, [this, ws, i, send] {
                if (ws && send(ws, i)) play(ws, i + 1);
            });
            return;
        }
        if (!send(ws, i)) return;
        // Large messages fill the backlog long before a chunk is sent.
        if (paced && i + 1 < total && _unsent(ws) > kSendBacklog) {
            QTimer::singleShot(10, this, [this, ws, i] { play(ws, i + 1); });
            return;
        }
        if ((i + 1 - from) % chunk == 0 && i + 1 < total) {
            QTimer::singleShot(paced ? 10 : 0, this, [this, ws, i] { play(ws, i + 1); });
            return;
        }
    }
}

}  // namespace engine
