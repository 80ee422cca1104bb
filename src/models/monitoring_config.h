#pragma once

// The Monitoring page's process-wide model. It holds nothing yet; the home screen runs its
// start-up step once.
class MonitoringConfig {
public:
    static MonitoringConfig& instance() {
        static MonitoringConfig* _settings = new MonitoringConfig();
        return *_settings;
    }
    void init() {}

private:
    MonitoringConfig() = default;
};
