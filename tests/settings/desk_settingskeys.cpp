#include "KeyboardFn.h"
#include "SettingsRig.h"
#include "TestSupport.h"

#include "foundation/HotkeyRecorder.h"
#include "settings/sections/AICleanupSectionModel.h"
#include "engine/settings/InsertionMode.h"
#include "settings/sections/GeneralSectionModel.h"
#include "settings/sections/HotkeySectionModel.h"
#include "settings/sections/LanguageSectionModel.h"
#include "settings/SettingsWindowModel.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

using Key = HotkeyBinding::SpecialKey;

// The settings window driven the way a person without a mouse drives it: real
// key presses through XTest on the headless desktop, focus and rings read
// from the window's items.
class SettingsKeysTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<SettingsRig> m_rig;

    QQuickWindow *window() const { return m_rig->window->window(); }
    QQuickItem *focused() const { return window() ? window()->activeFocusItem() : nullptr; }

    // The control a focus stop belongs to: the item a ring fills, or the item
    // that takes the keys itself (a slider, a recorder).
    static QQuickItem *controlOf(QQuickItem *stop)
    {
        const bool ring = QString::fromLatin1(stop->metaObject()->className()).startsWith(QLatin1String("FocusRing"));
        return ring ? stop->parentItem() : stop;
    }
    static QString kindOf(QQuickItem *stop)
    {
        const QString name = QString::fromLatin1(controlOf(stop)->metaObject()->className());
        return name.left(name.indexOf(QLatin1Char('_')));
    }
    // Whether a drawn, visible ring marks `stop`: inside its control, or
    // around it for an entry field, whose text clips what lies inside it.
    static bool ringShown(QQuickItem *stop)
    {
        const auto drawnIn = [](QQuickItem *control) {
            for (QQuickItem *item : control->findChildren<QQuickItem *>(QStringLiteral("focusRing")))
                if (item->isVisible() && item->width() > 0)
                    return true;
            return false;
        };
        QQuickItem *control = controlOf(stop);
        return drawnIn(control) || (control->inherits("QQuickTextInput") && drawnIn(control->parentItem()));
    }
    QQuickItem *scroll() const
    {
        return window()->contentItem()->findChild<QQuickItem *>(QStringLiteral("pageScroll"));
    }
    // Whether `item` lies wholly inside the page's visible part (items beside
    // the page always do).
    bool inView(QQuickItem *item) const
    {
        QQuickItem *flick = scroll();
        const QRectF box = item->mapRectToItem(flick, QRectF(0, 0, item->width(), item->height()));
        if (box.right() <= 0)
            return true;
        return box.top() >= 0 && box.bottom() <= flick->height();
    }

    static void tap(const char *key, const QList<const char *> &held = {})
    {
        QVERIFY(TestSupport::xtestChord(held, key));
    }
    // Tab, and wait until the focus has moved.
    void tab()
    {
        QQuickItem *before = focused();
        tap("Tab");
        QTRY_VERIFY(focused() != before);
    }
    // Tabs until the `nth` control of `kind` has the focus.
    void tabTo(const QString &kind, int nth = 0)
    {
        QQuickItem *first = nullptr;
        for (int seen = -1;;) {
            tab();
            if (QTest::currentTestFailed())
                return;
            if (kindOf(focused()) == kind && ++seen == nth)
                return;
            if (focused() == first)
                QFAIL(qPrintable(QStringLiteral("no %1 #%2 in the Tab order").arg(kind).arg(nth)));
            if (!first)
                first = focused();
        }
    }
    // The items of the open menu (a menu lives in the window's overlay, an
    // item of the window but no child object of the page).
    QList<QQuickItem *> openMenuItems() const
    {
        QList<QQuickItem *> items;
        QList<QQuickItem *> todo{window()->contentItem()};
        while (!todo.isEmpty()) {
            QQuickItem *item = todo.takeFirst();
            if (!item->isVisible())
                continue;
            if (item->inherits("QQuickMenuItem"))
                items << item;
            todo << item->childItems();
        }
        return items;
    }
    void show(SettingsSectionID section)
    {
        m_rig->window->showSection(section);
        QVERIFY(QTest::qWaitForWindowActive(window()));
    }
    void click(QQuickItem *item)
    {
        const QPoint at =
            window()->mapToGlobal(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
        QVERIFY(TestSupport::xtestClick(at.x(), at.y()));
    }

    // How a focused control goes.
    enum Goes { Cleared, CapturedOnHotkeyPage, CapturedOnLanguagePage, Disabled, Hidden };

private slots:
    void initTestCase() { ORVINTA_REQUIRE_DESKTOP(); }
    void init()
    {
        m_rig = std::make_unique<SettingsRig>();
        // Every optional block shown, so every control is there to visit.
        m_rig->settings->setInsertionMode(InsertionMode::AutoByDuration);
        m_rig->settings->setProtectFocusTarget(true);
        m_rig->settings->setTargetLanguageCode(QStringLiteral("en"));
    }
    void cleanup() { m_rig.reset(); }

    // Tab visits every control of a page in reading order (the sidebar, then
    // the page top to bottom), each with its ring and scrolled into view,
    // and comes back round to the start.
    void tabVisitsEveryControlInReadingOrder_data()
    {
        QTest::addColumn<SettingsSectionID>("section");
        QTest::addColumn<QStringList>("pageStops");
        const QString sw = QStringLiteral("PillSwitch"), sel = QStringLiteral("SettingsSelect");
        const QString row = QStringLiteral("ChoiceRow"), radio = QStringLiteral("RadioChoice");
        const QString button = QStringLiteral("SmallButton");
        QTest::newRow("general") << SettingsSectionID::General
                                 << QStringList{sel, sw, sw, sel, sw, QStringLiteral("AccentSlider"), sw, radio, radio};
        QTest::newRow("hotkey") << SettingsSectionID::Hotkey << QStringList{row, row, row, row, row, sw};
        QTest::newRow("language") << SettingsSectionID::Language << QStringList{sel, sw, sel, button, button};
        const QString field = QStringLiteral("QQuickTextInput"); // the server's address and model
        QTest::newRow("ai cleanup") << SettingsSectionID::Ai << QStringList{sw, sel, field, field, button};
        QTest::newRow("privacy") << SettingsSectionID::Privacy << QStringList{};
    }
    void tabVisitsEveryControlInReadingOrder()
    {
        QFETCH(SettingsSectionID, section);
        QFETCH(QStringList, pageStops);
        show(section);
        QList<QQuickItem *> stops;
        for (int i = 0; i < 40; ++i) {
            tab();
            if (QTest::currentTestFailed())
                return;
            if (!stops.isEmpty() && focused() == stops.first())
                break;
            stops << focused();
            QVERIFY2(ringShown(focused()), qPrintable(kindOf(focused())));
            QTRY_VERIFY2(inView(focused()), qPrintable(kindOf(focused())));
        }
        QStringList kinds;
        for (QQuickItem *stop : stops)
            kinds << kindOf(stop);
        QCOMPARE(kinds, QStringList(5, QStringLiteral("SettingsSidebarItem")) + pageStops);
        // Reading order: the sidebar top to bottom, then the page.
        QQuickItem *content = scroll()->property("contentItem").value<QQuickItem *>();
        for (int i = 1; i < stops.size(); ++i) {
            if (i == 5)
                continue;
            QQuickItem *column = i < 5 ? window()->contentItem() : content;
            const QPointF here = stops[i]->mapToItem(column, QPointF());
            const QPointF before = stops[i - 1]->mapToItem(column, QPointF());
            QVERIFY2(here.y() > before.y() || (qFuzzyCompare(here.y(), before.y()) && here.x() > before.x()),
                     qPrintable(QStringLiteral("stop %1 (%2) comes before the one before").arg(i).arg(kinds[i])));
        }
    }

    // Space and Enter act on the focused control; the arrow keys move within
    // the sidebar and within a group of choices, never out of it.
    void keysActOnTheFocusedControl()
    {
        show(SettingsSectionID::General);
        GeneralSectionModel *general = m_rig->window->general();
        tabTo(QStringLiteral("PillSwitch"), 1);
        const bool tray = m_rig->settings->showMenuBarIcon();
        tap("space");
        QTRY_COMPARE(m_rig->settings->showMenuBarIcon(), !tray);
        tap("Return");
        QTRY_COMPARE(m_rig->settings->showMenuBarIcon(), tray);

        tabTo(QStringLiteral("AccentSlider"));
        const int seconds = general->thresholdSeconds();
        tap("Right");
        QTRY_COMPARE(general->thresholdSeconds(), seconds + 1);

        // The radios: Down moves to the second without choosing it, Space
        // chooses, and the focus stays where it is.
        general->setFocusModeIndex(0);
        tabTo(QStringLiteral("RadioChoice"));
        QQuickItem *firstRadio = focused();
        tap("Down");
        QTRY_VERIFY(focused() != firstRadio);
        QQuickItem *secondRadio = focused();
        QCOMPARE(kindOf(secondRadio), QStringLiteral("RadioChoice"));
        QCOMPARE(general->focusModeIndex(), 0);
        tap("Down");
        tap("space");
        QTRY_COMPARE(general->focusModeIndex(), 1);
        QCOMPARE(focused(), secondRadio);
        QVERIFY(ringShown(focused()));

        // The sidebar: Enter on a page shows it, the arrows walk the pages
        // (the focus going along) and stop at either end.
        SettingsWindowModel *pages = m_rig->window->windowModel();
        tabTo(QStringLiteral("SettingsSidebarItem"), 1);
        tap("Return");
        QTRY_COMPARE(pages->selection(), SettingsSectionID::Hotkey);
        QCOMPARE(kindOf(focused()), QStringLiteral("SettingsSidebarItem"));
        tap("Down");
        QTRY_COMPARE(pages->selection(), SettingsSectionID::Language);
        tap("Up");
        tap("Up");
        QTRY_COMPARE(pages->selection(), SettingsSectionID::General);
        tap("Up");
        tap("Down");
        QTRY_COMPARE(pages->selection(), SettingsSectionID::Hotkey);
        QVERIFY(ringShown(focused()));
    }

    // On the hotkey page the presets are one group: Enter chooses the focused
    // preset and the focus stays on it; Custom… arms the recorder, which
    // takes the keys in view.
    void presetsAndTheRecorderByKeyboard()
    {
        // The second preset is Fn, which the test desktop's keymap lacks.
        KeyboardFn keyboard(true);
        m_rig->settings->setHotkeyBinding(HotkeyBinding::holdSpecial(Key::RightOption));
        show(SettingsSectionID::Hotkey);
        HotkeySectionModel *page = m_rig->window->hotkey();
        tabTo(QStringLiteral("ChoiceRow"), 0);
        QQuickItem *first = focused();
        tap("Down");
        QTRY_VERIFY(focused() != first);
        QCOMPARE(kindOf(focused()), QStringLiteral("ChoiceRow"));
        const HotkeyBinding before = m_rig->settings->hotkeyBinding();
        tap("Return");
        QTRY_VERIFY(m_rig->settings->hotkeyBinding() != before);
        // The rows are made anew for the choice; the chosen one has the focus.
        QTRY_VERIFY(focused() && kindOf(focused()) == QStringLiteral("ChoiceRow")
                    && controlOf(focused())->property("selected").toBool());
        QVERIFY(ringShown(focused()));
        // Down at the last row (Custom…) stays there; Space there records.
        for (int i = 0; i < 5; ++i)
            tap("Down");
        tap("space");
        QTRY_VERIFY(page->recording());
        QTRY_COMPARE(kindOf(focused()), QStringLiteral("RecorderField"));
        QTRY_VERIFY(inView(focused()));
    }

    // A select opens with Space, the arrows move in its menu, Enter chooses
    // and closes it, Escape only closes it; the focus returns to the select.
    void selectMenusByKeyboard()
    {
        show(SettingsSectionID::General);
        GeneralSectionModel *general = m_rig->window->general();
        tabTo(QStringLiteral("SettingsSelect"), 1);
        QQuickItem *select = focused();
        const int sound = general->soundIndex();
        QVERIFY(sound + 1 < general->soundNames().size());
        tap("space");
        QTRY_VERIFY(!openMenuItems().isEmpty());
        tap("Down");
        tap("Return");
        QTRY_COMPARE(general->soundIndex(), sound + 1);
        QTRY_VERIFY(openMenuItems().isEmpty());
        QTRY_COMPARE(focused(), select);
        tap("Return");
        QTRY_VERIFY(!openMenuItems().isEmpty());
        tap("Escape");
        QTRY_VERIFY(openMenuItems().isEmpty());
        QTRY_COMPARE(focused(), select);
        QVERIFY(window()->isVisible());
        QCOMPARE(general->soundIndex(), sound + 1);
    }

    // With the local model off, the targets it would translate to are
    // disabled: the arrows pass over them, so Enter always chooses.
    void selectMenuArrowsSkipDisabledEntries()
    {
        m_rig->setAiState(AIAvailabilityState::IntelligenceOff);
        show(SettingsSectionID::Language);
        LanguageSectionModel *language = m_rig->window->language();
        const QStringList names = language->targetNames();
        const QVariantList enabled = language->targetEnabled();
        const int english = language->targetIndex();
        QVERIFY(english >= 0 && english + 2 < names.size());
        QVERIFY(enabled[english].toBool());
        for (int later = english + 1; later < names.size(); ++later)
            QVERIFY(!enabled[later].toBool());
        auto highlighted = [this] {
            for (QQuickItem *item : openMenuItems())
                if (item->property("highlighted").toBool())
                    return item->property("text").toString();
            return QString();
        };
        tabTo(QStringLiteral("SettingsSelect"), 1);
        tap("space");
        QTRY_COMPARE(highlighted(), names[english]);
        // Nothing after it can be chosen: the highlight stays, and Enter
        // chooses it and closes the menu.
        tap("Down");
        tap("Down");
        tap("Return");
        QTRY_VERIFY(openMenuItems().isEmpty());
        QCOMPARE(language->targetIndex(), english);
    }

    // Clicked choices: a new choice closes the menu and is the checked one;
    // choosing the current one again closes the menu and keeps it checked.
    void selectMenuChoicesByClick()
    {
        show(SettingsSectionID::General);
        GeneralSectionModel *general = m_rig->window->general();
        QQuickItem *soundSelect = nullptr;
        for (QQuickItem *item : window()->contentItem()->findChildren<QQuickItem *>())
            if (QString::fromLatin1(item->metaObject()->className()).startsWith(QLatin1String("SettingsSelect"))
                && item->property("options").toStringList() == general->soundNames())
                soundSelect = item;
        QVERIFY(soundSelect);
        const int chosen = general->soundIndex() == 1 ? 2 : 1;
        for (int pick : {chosen, chosen}) {
            click(soundSelect);
            QTRY_COMPARE(openMenuItems().size(), general->soundNames().size());
            click(openMenuItems()[pick]);
            QTRY_VERIFY(openMenuItems().isEmpty());
            QCOMPARE(general->soundIndex(), pick);
            click(soundSelect);
            QTRY_COMPARE(openMenuItems().size(), general->soundNames().size());
            QStringList checked;
            for (QQuickItem *item : openMenuItems())
                if (item->property("checked").toBool())
                    checked << item->property("text").toString();
            QCOMPARE(checked, QStringList{general->soundNames()[pick]});
            tap("Escape");
            QTRY_VERIFY(openMenuItems().isEmpty());
        }
    }

    // Escape closes the innermost thing open: the menu, then the armed
    // recorder, then the window; Ctrl+W closes the window at once.
    void escapeClosesTheInnermostThing()
    {
        show(SettingsSectionID::Hotkey);
        m_rig->window->hotkey()->setRecording(true);
        HotkeyRecorder *recorder = nullptr;
        QTRY_VERIFY((recorder = window()->contentItem()->findChild<HotkeyRecorder *>()) && recorder->hasActiveFocus());
        tap("Escape");
        QTRY_VERIFY(!recorder->isArmed());
        QVERIFY(window() && window()->isVisible());
        tap("Escape");
        QTRY_VERIFY(!window());

        show(SettingsSectionID::General);
        tabTo(QStringLiteral("SettingsSelect"));
        tap("space");
        QTRY_VERIFY(!openMenuItems().isEmpty());
        tap("Escape");
        QTRY_VERIFY(openMenuItems().isEmpty());
        QVERIFY(window() && window()->isVisible());
        tap("w", {"Control_L"});
        QTRY_VERIFY(!window());
    }

    // However a select's menu was opened (by a click or by Space) and
    // closed (by Escape, a clicked entry, or Down and Return), the window's
    // own keys still work after it: Escape and Ctrl+W close the window, on
    // every page with a select. A popup opened by the mouse gives the focus
    // back to the window, one opened by the keys to its select.
    void windowKeysWorkAfterAMenu_data()
    {
        QTest::addColumn<SettingsSectionID>("section");
        QTest::addColumn<int>("select"); // which of the page's selects, top to bottom
        QTest::addColumn<bool>("byClick");
        QTest::addColumn<QString>("closing"); // "Escape", "click" (the current entry), "Down Return"
        QTest::addColumn<bool>("ctrlW");      // Ctrl+W rather than Escape closes the window
        const auto General = SettingsSectionID::General;
        QTest::newRow("sound, clicked entry, Escape") << General << 1 << true << "click" << false;
        QTest::newRow("sound, clicked entry, Ctrl+W") << General << 1 << true << "click" << true;
        QTest::newRow("sound, Escape, Escape") << General << 1 << true << "Escape" << false;
        QTest::newRow("sound, Down Return, Ctrl+W") << General << 1 << true << "Down Return" << true;
        QTest::newRow("sound by keys, Down Return, Escape") << General << 1 << false << "Down Return" << false;
        QTest::newRow("display language, clicked entry, Escape") << General << 0 << true << "click" << false;
        QTest::newRow("display language, Escape, Ctrl+W") << General << 0 << true << "Escape" << true;
        QTest::newRow("source language, clicked entry, Escape")
            << SettingsSectionID::Language << 0 << true << "click" << false;
        QTest::newRow("tone, Escape, Escape") << SettingsSectionID::Ai << 0 << true << "Escape" << false;
        QTest::newRow("tone, clicked entry, Ctrl+W") << SettingsSectionID::Ai << 0 << true << "click" << true;
    }
    void windowKeysWorkAfterAMenu()
    {
        QFETCH(SettingsSectionID, section);
        QFETCH(int, select);
        QFETCH(bool, byClick);
        QFETCH(QString, closing);
        QFETCH(bool, ctrlW);
        show(section);
        QList<QQuickItem *> selects;
        for (QQuickItem *item : window()->contentItem()->findChildren<QQuickItem *>())
            if (QString::fromLatin1(item->metaObject()->className()).startsWith(QLatin1String("SettingsSelect"))
                && item->isVisible())
                selects << item;
        std::sort(selects.begin(), selects.end(), [](QQuickItem *a, QQuickItem *b) {
            return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
        });
        QVERIFY(select < selects.size());
        if (byClick) {
            click(selects[select]);
        } else {
            tabTo(QStringLiteral("SettingsSelect"), select);
            tap("space");
        }
        QTRY_VERIFY(!openMenuItems().isEmpty());
        if (closing == QLatin1String("click")) {
            const int current = selects[select]->property("currentIndex").toInt();
            click(openMenuItems().at(current));
        } else {
            for (const QString &key : closing.split(QLatin1Char(' ')))
                tap(qPrintable(key));
        }
        QTRY_VERIFY(openMenuItems().isEmpty());
        QVERIFY(window() && window()->isVisible());
        if (ctrlW)
            tap("w", {"Control_L"});
        else
            tap("Escape");
        QTRY_VERIFY(!window());
    }

    // In a text entry Escape first drops the user's edit (which stays
    // through the page's other changes), and only then closes the window.
    void escapeDropsAnEditBeforeClosing()
    {
        show(SettingsSectionID::Ai);
        tabTo(QStringLiteral("QQuickTextInput"));
        QQuickItem *input = focused();
        const QString stored = input->property("text").toString();
        QCOMPARE(stored, QStringLiteral("http://127.0.0.1:9"));
        tap("End");
        tap("0");
        QTRY_COMPARE(input->property("text").toString(), stored + QLatin1Char('0'));
        m_rig->window->ai()->chooseTone(3);
        m_rig->setAiState(AIAvailabilityState::ModelNotReady);
        QCoreApplication::processEvents();
        QCOMPARE(input->property("text").toString(), stored + QLatin1Char('0'));

        tap("Escape");
        QTRY_COMPARE(input->property("text").toString(), stored);
        QVERIFY(window() && window()->isVisible());
        QCOMPARE(m_rig->languageModel->config().url, QUrl(stored));
        tap("Escape");
        QTRY_VERIFY(!window());
    }

    // A control that goes while it has the keys hands them to a neighbour
    // on its page, which shows its ring: the next Tab goes on from there,
    // not from the sidebar's first entry.
    void aControlThatGoesHandsTheKeysOn_data()
    {
        QTest::addColumn<int>("goes");
        QTest::addColumn<SettingsSectionID>("section");
        QTest::addColumn<QString>("kind"); // of the control that goes, then of its neighbour
        QTest::addColumn<int>("nth");
        QTest::addColumn<QString>("neighbour");
        const QString button = QStringLiteral("SmallButton"), row = QStringLiteral("ChoiceRow");
        QTest::newRow("Clear on the translate shortcut")
            << int(Cleared) << SettingsSectionID::Language << button << 1 << button;
        // The recorder closes with its chord: Custom… that opened it, now
        // showing the chord, takes the keys.
        QTest::newRow("a capture on the hotkey page")
            << int(CapturedOnHotkeyPage) << SettingsSectionID::Hotkey << row << 4 << row;
        QTest::newRow("a capture on the language page")
            << int(CapturedOnLanguagePage) << SettingsSectionID::Language << button << 0 << button;
        QTest::newRow("the cleanup switch disabled as the server goes")
            << int(Disabled) << SettingsSectionID::Ai << QStringLiteral("PillSwitch") << 0 << QString();
        QTest::newRow("Translate to hidden by the translate shortcut")
            << int(Hidden) << SettingsSectionID::Language << QStringLiteral("SettingsSelect") << 1 << QString();
    }
    void aControlThatGoesHandsTheKeysOn()
    {
        QFETCH(int, goes);
        QFETCH(SettingsSectionID, section);
        QFETCH(QString, kind);
        QFETCH(int, nth);
        QFETCH(QString, neighbour);
        m_rig->settings->setTranslateToggleBinding(AppSettings::defaultTranslateToggleBinding());
        m_rig->settings->setTranslationEnabled(true);
        m_rig->setAiState(AIAvailabilityState::Available);
        show(section);
        tabTo(kind, nth);
        QQuickItem *went = focused();
        switch (goes) {
        case Cleared: tap("Return"); break;
        case CapturedOnHotkeyPage:
        case CapturedOnLanguagePage:
            tap("Return");
            QTRY_COMPARE(kindOf(focused()), QStringLiteral("RecorderField"));
            went = focused();
            tap("k", {"Control_L", "Alt_L"});
            break;
        case Disabled: m_rig->setAiState(AIAvailabilityState::IntelligenceOff); break;
        case Hidden: m_rig->settings->setTranslationEnabled(false); break;
        }
        QTRY_VERIFY(!went->isVisible() || !went->isEnabled());
        QQuickItem *page = window()->contentItem()->findChild<QQuickItem *>(QStringLiteral("page"));
        QTRY_VERIFY2(focused() && focused() != went && page->isAncestorOf(focused()),
                     qPrintable(focused() ? kindOf(focused()) : QStringLiteral("nothing")));
        QVERIFY(focused()->isVisible() && focused()->isEnabled());
        QVERIFY(ringShown(focused()));
        if (!neighbour.isEmpty())
            QCOMPARE(kindOf(focused()), neighbour);
        if (goes == CapturedOnHotkeyPage)
            QVERIFY(controlOf(focused())->property("selected").toBool());
    }

    // A click on a sidebar entry shows its page and gives the entry the
    // keys: Tab goes on from it.
    void tabGoesOnFromAClickedSidebarEntry()
    {
        show(SettingsSectionID::General);
        QList<QQuickItem *> entries;
        for (QList<QQuickItem *> todo{window()->contentItem()}; !todo.isEmpty();) {
            QQuickItem *item = todo.takeFirst();
            if (QString::fromLatin1(item->metaObject()->className()).startsWith(QLatin1String("SettingsSidebarItem")))
                entries << item;
            todo << item->childItems();
        }
        std::sort(entries.begin(), entries.end(), [](QQuickItem *a, QQuickItem *b) {
            return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
        });
        QCOMPARE(entries.size(), 5);
        click(entries[2]);
        QTRY_COMPARE(m_rig->window->windowModel()->selection(), SettingsSectionID::Language);
        tab();
        QVERIFY(entries[3]->isAncestorOf(focused()));
        QVERIFY(ringShown(focused()));
    }

    // Custom… chosen by a click arms the recorder below the page's fold: the
    // page scrolls it into view, with the hint below it, before it takes a
    // chord.
    void armedRecorderIsScrolledIntoView()
    {
        show(SettingsSectionID::Hotkey);
        QQuickItem *custom = nullptr;
        QList<QQuickItem *> rows;
        for (QQuickItem *item : window()->contentItem()->findChildren<QQuickItem *>())
            if (QString::fromLatin1(item->metaObject()->className()).startsWith(QLatin1String("ChoiceRow")))
                rows << item;
        for (QQuickItem *row : rows)
            if (!custom || row->mapToScene(QPointF()).y() > custom->mapToScene(QPointF()).y())
                custom = row;
        QVERIFY(custom && inView(custom));
        click(custom);
        HotkeyRecorder *recorder = nullptr;
        QTRY_VERIFY((recorder = window()->contentItem()->findChild<HotkeyRecorder *>()) && recorder->isArmed()
                    && recorder->isVisible());
        QTRY_VERIFY(inView(recorder));
        QQuickItem *hint = nullptr;
        for (QQuickItem *item : window()->contentItem()->findChildren<QQuickItem *>())
            if (item->property("text").toString() == qtTrId("settings.hotkey.recorderHint"))
                hint = item;
        QVERIFY(hint && hint->isVisible());
        QTRY_VERIFY(inView(hint));
    }
};

ORVINTA_TEST_MAIN(SettingsKeysTest)
#include "desk_settingskeys.moc"
