#pragma once
#include "settings/SettingsSectionID.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class SettingsStore;

// The window's own state: which page shows, and whether the settings can be
// saved. Starts on General with every new window; anything in the process can
// ask for a page through switchToSection(), the window's one way in from
// outside.
class SettingsWindowModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the settings window")
    Q_PROPERTY(SettingsSectionID selection READ selection WRITE setSelection NOTIFY selectionChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectionChanged)
    Q_PROPERTY(QVariantList sections READ sections CONSTANT)
    Q_PROPERTY(QString saveWarning READ saveWarning NOTIFY saveWarningChanged)
public:
    // `store`, whose writes the window watches, outlives the model.
    explicit SettingsWindowModel(SettingsStore &store, QObject *parent = nullptr);

    SettingsSectionID selection() const { return m_selection; }
    void setSelection(SettingsSectionID id);

    int selectedIndex() const { return int(m_selection); }
    // A click on the sidebar entry at `index`.
    Q_INVOKABLE void select(int index);
    // Asks the window to close once the key or click that asked is handled
    // (closing drops the view that asks).
    Q_INVOKABLE void requestClose() { emit closeRequested(); }

    // One entry per page in sidebar order: {title, icon}.
    QVariantList sections() const;

    // Shows the page `section` names when it holds a SettingsSectionID;
    // anything else (its raw string included, or nothing) is ignored.
    Q_INVOKABLE void switchToSection(const QVariant &section);

    // While the last write of the settings failed: that they cannot be
    // saved, and where; empty otherwise.
    QString saveWarning() const;

signals:
    void selectionChanged();
    void closeRequested();
    void saveWarningChanged();

private:
    SettingsSectionID m_selection = SettingsSectionID::General;
    SettingsStore &m_store;
};
