#pragma once
#include "LoopbackHttpServer.h"

#include "models/ModelDownloader.h"

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>

// The two pieces of a small speech model as a loopback server serves them:
// the main file and a zip of an encoder folder, with their digests, for the
// downloader in a test or for the app through its environment.
struct ModelPieces {
    QByteArray main;
    QByteArray zip;

    static QString sha256(const QByteArray &bytes);

    // `mainBytes` as the main file and a fresh encoder archive; false when
    // Debian's zip could not make it.
    bool make(const QByteArray &mainBytes);

    // Both pieces at /main.bin and /encoder.zip, the encoder answered as `encoderMode`.
    void serve(LoopbackHttpServer &server,
               LoopbackHttpServer::Route::Mode encoderMode = LoopbackHttpServer::Route::Mode::Whole) const;
    ModelDownloader::Options options(const LoopbackHttpServer &server) const;
    // The same sources for the app, through ORVINTA_MODEL_* and, unless the
    // app is to fetch the model alone as it does by default, ORVINTA_ENCODER_*.
    enum class Encoder { Configured, None };
    void addTo(QProcessEnvironment &env, const LoopbackHttpServer &server, Encoder encoder = Encoder::Configured) const;
};
