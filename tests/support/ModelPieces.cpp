/*
 * Builds the two model pieces in memory, a main file and a zip of an encoder folder, then serves
 * them on a LoopbackHttpServer and describes them to a downloader or to the app by URL, SHA-256
 * hex digest and byte size. make fills both pieces that serve, options and addTo use.
 */
#include "ModelPieces.h"

#include "models/ModelStore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

QString ModelPieces::sha256(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

bool ModelPieces::make(const QByteArray &mainBytes)
{
    main = mainBytes;
    // The folder and its 50000-byte weight file last only as long as this call; only the archive's
    // bytes are kept.
    QTemporaryDir dir;
    const QString folder = ModelStore::encoderFolderName;
    QDir(dir.path()).mkpath(folder + QStringLiteral("/weights"));
    QFile weight(dir.filePath(folder + QStringLiteral("/weights/weight.bin")));
    if (!weight.open(QIODevice::WriteOnly))
        return false;
    weight.write(QByteArray(50000, 'w'));
    weight.close();
    QProcess zipper;
    zipper.setWorkingDirectory(dir.path());
    // Run from the temporary folder so the archive's paths begin at the encoder folder's name.
    zipper.start(QStringLiteral("/usr/bin/zip"),
                 {QStringLiteral("-q"), QStringLiteral("-r"), QStringLiteral("e.zip"), folder});
    // A zip that does not finish within waitForFinished's default time, or that exits nonzero,
    // leaves zip as it was and returns false.
    if (!zipper.waitForFinished() || zipper.exitCode() != 0)
        return false;
    QFile out(dir.filePath(QStringLiteral("e.zip")));
    if (!out.open(QIODevice::ReadOnly))
        return false;
    zip = out.readAll();
    return true;
}

void ModelPieces::serve(LoopbackHttpServer &server, LoopbackHttpServer::Route::Mode encoderMode) const
{
    server.routes["/main.bin"] = {200, main, {}, {}, LoopbackHttpServer::Route::Mode::Whole};
    server.routes["/encoder.zip"] = {200, zip, {}, {}, encoderMode};
}

ModelDownloader::Options ModelPieces::options(const LoopbackHttpServer &server) const
{
    ModelDownloader::Options options;
    options.sources = ModelSources{{server.url("/main.bin"), sha256(main), main.size()},
                                   {server.url("/encoder.zip"), sha256(zip), zip.size()}};
    return options;
}

void ModelPieces::addTo(QProcessEnvironment &env, const LoopbackHttpServer &server, Encoder encoder) const
{
    env.insert(QStringLiteral("ORVINTA_MODEL_URL"), server.url("/main.bin").toString());
    env.insert(QStringLiteral("ORVINTA_MODEL_SHA256"), sha256(main));
    env.insert(QStringLiteral("ORVINTA_MODEL_SIZE"), QString::number(main.size()));
    // Encoder variables inherited from the parent environment are removed, so the app fetches only
    // the main file.
    if (encoder == Encoder::None) {
        for (const char *name : {"ORVINTA_ENCODER_URL", "ORVINTA_ENCODER_SHA256", "ORVINTA_ENCODER_SIZE"})
            env.remove(QString::fromLatin1(name));
        return;
    }
    env.insert(QStringLiteral("ORVINTA_ENCODER_URL"), server.url("/encoder.zip").toString());
    env.insert(QStringLiteral("ORVINTA_ENCODER_SHA256"), sha256(zip));
    env.insert(QStringLiteral("ORVINTA_ENCODER_SIZE"), QString::number(zip.size()));
}
