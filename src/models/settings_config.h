#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "models/editing_buffer.h"

class UserPreferences;

// The Settings page's editing model: the edits live here, apart from the saved values,
// until they are applied.
class SettingsConfig {
public:
    static SettingsConfig& instance();

    EditingBuffer* nameController = nullptr;
    QList<EditingBuffer*> pinControllers;
    double sliderValue = 0;
    const QStringList insertableCharacters;
    const QStringList numpadKeyLabels;
    const QStringList numpadCharacters;
    UserPreferences& userPreferences;

    // Fresh empty buffers, and the slider at the saved bit rate.
    void init();
    QStringList pinTexts() const;

private:
    SettingsConfig();
    static SettingsConfig* _settings;
};
