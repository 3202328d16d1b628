#pragma once
#include "foundation/RecorderHost.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class AppSettings;
class LanguageModelStatus;

// The Language page's logic: the spoken language, translation and its target,
// and the translate shortcut with its recorder.
class LanguageSectionModel : public RecorderHost
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the settings window")
    Q_PROPERTY(QStringList sourceNames READ sourceNames CONSTANT)
    Q_PROPERTY(int sourceIndex READ sourceIndex NOTIFY changed)
    Q_PROPERTY(bool translateEnabled READ translateEnabled WRITE setTranslateEnabled NOTIFY changed)
    Q_PROPERTY(QStringList targetNames READ targetNames CONSTANT)
    Q_PROPERTY(QVariantList targetEnabled READ targetEnabled NOTIFY changed)
    Q_PROPERTY(int targetIndex READ targetIndex NOTIFY changed)
    Q_PROPERTY(bool hasShortcut READ hasShortcut NOTIFY changed)
    Q_PROPERTY(QString shortcutName READ shortcutName NOTIFY changed)
public:
    // `languageModel` says which targets it can translate into now; both
    // outlive the page.
    LanguageSectionModel(AppSettings &settings, const LanguageModelStatus &languageModel, QObject *parent = nullptr);

    QStringList sourceNames() const;
    int sourceIndex() const;
    Q_INVOKABLE void chooseSource(int index);

    bool translateEnabled() const;
    void setTranslateEnabled(bool on);

    // The targets but TargetLanguage::offCode, and whether each may be
    // chosen now (asked afresh on every read).
    QStringList targetNames() const;
    QVariantList targetEnabled() const;
    int targetIndex() const;
    Q_INVOKABLE void chooseTarget(int index);

    bool hasShortcut() const;
    QString shortcutName() const;
    Q_INVOKABLE void startRecording() { setRecording(true); }
    Q_INVOKABLE void clearShortcut();
    // A chord becomes the shortcut; a held key is dropped.
    void onCapture(const HotkeyBinding &binding) override;
    Q_INVOKABLE void reset() { setRecording(false); }

signals:
    void changed();

private:
    AppSettings &m_settings;
    const LanguageModelStatus &m_languageModel;
};
