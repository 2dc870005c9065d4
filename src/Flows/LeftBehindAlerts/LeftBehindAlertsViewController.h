// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Flows/Settings/SettingsPageViewController.h"
#include "Flows/SettingsDetails/NameRules.h"
#include "QuietHoursEditor.h"
#include "SafePlacesListModel.h"

#include <QUuid>

struct AppServices;

/// The settings of left-behind alerts: how far from a watched device an alert goes out, the
/// quiet hours in which alerts wait, and the safe places, which can be renamed and removed.
/// Everything is saved as soon as it is changed, and read again each time the screen appears.
class LeftBehindAlertsViewController : public SettingsPageViewController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the settings screen.")
    Q_PROPERTY(QString titleText READ titleText CONSTANT)
    Q_PROPERTY(qreal titleFontSize READ titleFontSize CONSTANT)
    Q_PROPERTY(qreal rowFontSize READ rowFontSize CONSTANT)
    /// The sections' titles in upper case.
    Q_PROPERTY(QString distanceTitle READ distanceTitle CONSTANT)
    Q_PROPERTY(QString quietHoursTitle READ quietHoursTitle CONSTANT)
    Q_PROPERTY(QString safePlacesTitle READ safePlacesTitle CONSTANT)

    /// The radius: the nearest of the offered steps, and the stored radius in the user's unit.
    Q_PROPERTY(int radiusStepCount READ radiusStepCount CONSTANT)
    Q_PROPERTY(int radiusStep READ radiusStep NOTIFY radiusChanged)
    Q_PROPERTY(QString radiusText READ radiusText NOTIFY radiusChanged)

    Q_PROPERTY(bool quietHoursOn READ quietHoursOn NOTIFY quietHoursChanged)
    /// In the locale's short form, "10:00 PM" or "22:00".
    Q_PROPERTY(QString quietStartText READ quietStartText NOTIFY quietHoursChanged)
    Q_PROPERTY(QString quietEndText READ quietEndText NOTIFY quietHoursChanged)

    Q_PROPERTY(SafePlacesListModel* safePlaces READ safePlaces CONSTANT)
    Q_PROPERTY(bool hasSafePlaces READ hasSafePlaces NOTIFY hasSafePlacesChanged)
    Q_PROPERTY(QUrl renameImage READ renameImage CONSTANT)
    Q_PROPERTY(QUrl removeImage READ removeImage CONSTANT)

    /// The renaming of a safe place, over the screen while it lasts.
    Q_PROPERTY(bool renaming READ isRenaming NOTIFY renamingChanged)
    Q_PROPERTY(QString renameText READ renameText NOTIFY renameTextChanged)
    Q_PROPERTY(bool renameSaveEnabled READ isRenameSaveEnabled NOTIFY renameTextChanged)
    Q_PROPERTY(NameFieldValidator* nameValidator READ nameValidator CONSTANT)

public:
    explicit LeftBehindAlertsViewController(AppServices& services, QObject* parent = nullptr);

    QUrl viewUrl() const override;
    /// Cancels the renaming while it lasts, as its Cancel does; else leaves as the back button.
    bool goBack() override;

    static QString titleText();
    qreal titleFontSize() const { return m_titleFontSize; }
    qreal rowFontSize() const { return m_rowFontSize; }
    static QString distanceTitle();
    static QString quietHoursTitle();
    static QString safePlacesTitle();

    static int radiusStepCount();
    int radiusStep() const;
    QString radiusText() const;
    /// Stores the radius of step `step`; outside the steps, nothing.
    Q_INVOKABLE void setRadiusStep(int step);

    bool quietHoursOn() const { return m_quietHours.isOn(); }
    QString quietStartText() const;
    QString quietEndText() const;
    Q_INVOKABLE void setQuietHoursOn(bool on);
    /// A quarter of an hour later (`direction` above 0) or earlier.
    Q_INVOKABLE void stepQuietStart(int direction);
    Q_INVOKABLE void stepQuietEnd(int direction);

    SafePlacesListModel* safePlaces() { return &m_safePlaces; }
    bool hasSafePlaces() const { return m_safePlaces.rowCount() > 0; }
    static QUrl renameImage();
    static QUrl removeImage();

    /// Opens the renaming of the place in `row`, its field holding the place's name.
    Q_INVOKABLE void renameRow(int row);
    bool isRenaming() const { return !m_renamed.isNull(); }
    QString renameText() const { return m_renameText; }
    /// The field's text, trimmed and on one line, is a name: long enough and not too long.
    bool isRenameSaveEnabled() const;
    NameFieldValidator* nameValidator() { return &m_validator; }
    /// The field's text changed: what the validator let through.
    Q_INVOKABLE void renameTextEdited(const QString& text);
    /// Stores the field's text, trimmed and on one line, as the place's name.
    Q_INVOKABLE void saveRename();
    Q_INVOKABLE void cancelRename();

    /// Asks whether to remove the place in `row`; removes it once the user says so.
    Q_INVOKABLE void removeRow(int row);

signals:
    void radiusChanged();
    void quietHoursChanged();
    void hasSafePlacesChanged();
    void renamingChanged();
    void renameTextChanged();

protected:
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    void reload();
    void reloadSafePlaces();
    void setRenamed(const QUuid& id, const QString& text);
    void remove(const QUuid& id);

    AppServices& m_services;
    const qreal m_titleFontSize;
    const qreal m_rowFontSize;
    QuietHoursEditor m_quietHours;
    SafePlacesListModel m_safePlaces;
    NameFieldValidator m_validator;
    QUuid m_renamed;
    QString m_renameText;
};
