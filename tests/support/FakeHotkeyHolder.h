#pragma once
#include "engine/dictation/HotkeyHolder.h"

#include <QFile>
#include <QList>
#include <QString>

namespace TestSupport {

// A holder of the dictation hotkey that records what the road hands it. The
// hold is the test's to set; each start and each end is kept, and the file of
// a kept recording, once written, is named in `files` and removed with the
// fake.
struct FakeHotkeyHolder : HotkeyHolder {
    Hold hold = Hold::None;
    int starts = 0;
    int microphoneLosses = 0;
    QList<HeldRecording> ends;

    ~FakeHotkeyHolder() override
    {
        for (const QString &file : files())
            QFile::remove(file);
    }

    Hold hotkeyHold() const override { return hold; }
    void heldRecordingStarted() override { ++starts; }
    void heldMicrophoneLost() override { ++microphoneLosses; }
    void heldRecordingEnded(const HeldRecording &recording) override { ends << recording; }

    // The files of the kept recordings written so far (waiting for each).
    QStringList files() const
    {
        QStringList out;
        for (const HeldRecording &recording : ends) {
            if (recording.end != HeldRecording::End::Kept)
                continue;
            QFuture<QString> file = recording.file;
            try {
                out << file.result();
            } catch (...) {
            }
        }
        return out;
    }
};

} // namespace TestSupport
