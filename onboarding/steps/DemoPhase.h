#pragma once
#include <QObject>
#include <QtQml/qqmlregistration.h>

// Where the guide's demo stands: what its controller keeps and its step's
// output card shows. Idle: nothing recorded, or the last recording was too
// short to use. Error: the last start, stop or transcription failed.
// ModelMissing: the last start found no speech model, so nothing was
// recorded; the phase goes back to Idle once the model is in place.
namespace GuideDemo {
Q_NAMESPACE
QML_NAMED_ELEMENT(DemoPhase)
enum class Phase { Idle, Recording, Transcribing, Done, Error, ModelMissing };
Q_ENUM_NS(Phase)
} // namespace GuideDemo
using DemoPhase = GuideDemo::Phase;
