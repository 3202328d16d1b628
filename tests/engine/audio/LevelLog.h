#pragma once
#include "engine/audio/AudioRecorder.h"

#include <QCoreApplication>
#include <QList>
#include <QThread>

// The levels a recorder reports, and whether any arrived off the GUI thread.
struct LevelLog {
    QList<float> levels;
    bool offGuiThread = false;

    void attach(AudioRecorder &recorder)
    {
        recorder.setOnLevel([this](float v) {
            levels << v;
            offGuiThread |= QThread::currentThread() != qApp->thread();
        });
    }
};
