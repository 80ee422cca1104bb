#pragma once

#include <QThread>
#include <future>

#include "engine_config.h"

namespace engine {

// Runs the admin server on a thread of its own; every server object is made and destroyed
// inside run(), so nothing of it is touched from the host's thread.
class EngineThread : public QThread {
public:
    explicit EngineThread(EngineConfig config);
    // Starts the thread and blocks until the server listens; answers the port or -1.
    int startAndWait();
    void stop();

protected:
    void run() override;

private:
    void serve();

    EngineConfig _config;
    std::promise<int> _port;
};

}  // namespace engine
