#pragma once
#include <QString>
#include <QUrl>
#include <QtGlobal>

// Where one piece of the speech model is fetched and what it must be: the
// digest is that of the exact file the address serves, and the size is what
// progress counts it as.
struct ModelSource {
    QUrl url;
    QString sha256; // 64 lower-case hexadecimal digits
    qint64 size = 0;
};

// The pieces to fetch. By default that is the model alone: the published
// encoder is a Core ML archive, and whisper.cpp on Linux loads none, so
// fetching it would double the first wait for nothing. A mirror or a test
// server stands in through the environment: ORVINTA_MODEL_URL,
// ORVINTA_MODEL_SHA256, ORVINTA_MODEL_SIZE; an encoder is fetched only when
// ORVINTA_ENCODER_URL names one (its digest and size default to the
// published archive's, or come from ORVINTA_ENCODER_SHA256 and _SIZE).
struct ModelSources {
    ModelSource main;
    ModelSource encoder; // no address: none is fetched or needed

    static ModelSources defaults();
    static ModelSources fromEnvironment();
    // The Core ML encoder archive as published.
    static ModelSource publishedEncoder();

    bool hasEncoder() const { return !encoder.url.isEmpty(); }
    qint64 totalSize() const { return main.size + (hasEncoder() ? encoder.size : 0); }
};

// Plain http only to this computer (a test server or a local mirror): on any
// other path whoever sits in between could stall or feed the transfer. The
// downloader applies the same rule to every redirect target.
bool isAllowedModelAddress(const QUrl &url);
