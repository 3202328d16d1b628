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

// The two pieces, with the published defaults. A mirror or a test server
// stands in through the environment: ORVINTA_MODEL_URL, ORVINTA_MODEL_SHA256,
// ORVINTA_MODEL_SIZE and the same three for ORVINTA_ENCODER_.
struct ModelSources {
    ModelSource main;
    ModelSource encoder;

    static ModelSources defaults();
    static ModelSources fromEnvironment();

    qint64 totalSize() const { return main.size + encoder.size; }
};

// Plain http only to this computer (a test server or a local mirror): on any
// other path whoever sits in between could stall or feed the transfer. The
// downloader applies the same rule to every redirect target.
bool isAllowedModelAddress(const QUrl &url);
