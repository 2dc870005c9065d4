// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Managers/Alert.h"
#include "NavigationStack.h"
#include "PresentedScreensModel.h"

#include <deque>
#include <optional>

#include <QColor>
#include <QFont>
#include <QObject>
#include <QQmlListProperty>
#include <QtQml/qqmlregistration.h>

/// The look of every navigation bar.
class NavigationBarAppearance
{
    Q_GADGET
    QML_VALUE_TYPE(navigationBarAppearance)
    Q_PROPERTY(QColor backgroundColor MEMBER backgroundColor CONSTANT)
    Q_PROPERTY(QFont titleFont MEMBER titleFont CONSTANT)
    Q_PROPERTY(QColor titleColor MEMBER titleColor CONSTANT)
    Q_PROPERTY(QColor tintColor MEMBER tintColor CONSTANT)
    Q_PROPERTY(bool hasShadow MEMBER hasShadow CONSTANT)

public:
    QColor backgroundColor;
    QFont titleFont;
    QColor titleColor;
    /// Colour of the bar's buttons.
    QColor tintColor;
    /// A hairline under the bar.
    bool hasShadow = true;

    bool operator==(const NavigationBarAppearance&) const = default;
};

/// One button of the alert on screen, for QML.
class AlertButton : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Alerts are made by the navigation.")
    Q_PROPERTY(QString title MEMBER m_title CONSTANT)
    Q_PROPERTY(bool cancel MEMBER m_cancel CONSTANT)
    Q_PROPERTY(bool destructive MEMBER m_destructive CONSTANT)
    Q_PROPERTY(bool preferred MEMBER m_preferred CONSTANT)
    /// Invalid: the platform's button colour.
    Q_PROPERTY(QColor titleColor MEMBER m_titleColor CONSTANT)

public:
    AlertButton(const AlertAction& action, bool preferred, QObject* parent);

private:
    QString m_title;
    bool m_cancel = false;
    bool m_destructive = false;
    bool m_preferred = false;
    QColor m_titleColor;
};

/// The alert on screen, for QML.
class PresentedAlert : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Alerts are made by the navigation.")
    Q_PROPERTY(QString title MEMBER m_title CONSTANT)
    Q_PROPERTY(QString message MEMBER m_message CONSTANT)
    Q_PROPERTY(QQmlListProperty<AlertButton> buttons READ buttons CONSTANT)

public:
    PresentedAlert(const Alert& alert, QObject* parent);

    /// Read-only for QML.
    QQmlListProperty<AlertButton> buttons();

private:
    QString m_title;
    QString m_message;
    QList<AlertButton*> m_buttons;
};

/// Where the application is: its first navigation stack, the screens presented over it and the
/// alert on top. QML follows it; tests read it without a window.
class Navigation : public QObject, public AlertPresenter
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigation is made at launch.")
    Q_PROPERTY(NavigationStack* rootStack READ rootStack NOTIFY rootStackChanged)
    Q_PROPERTY(PresentedScreensModel* presentedScreens READ presentedScreens CONSTANT)
    Q_PROPERTY(PresentedAlert* alert READ alert NOTIFY alertChanged)
    Q_PROPERTY(NavigationBarAppearance barAppearance READ barAppearance NOTIFY barAppearanceChanged)
    Q_PROPERTY(bool animationsEnabled READ animationsEnabled WRITE setAnimationsEnabled NOTIFY
                   animationsEnabledChanged)
    Q_PROPERTY(bool windowShown READ windowShown NOTIFY windowShownChanged)

public:
    explicit Navigation(QObject* parent = nullptr);
    ~Navigation() override;

    /// Makes a stack holding `root` the application's first stack, on screen.
    void setRootController(ViewController* root);
    NavigationStack* rootStack() const { return m_rootStack; }

    /// Shows `controller` over everything until it is dismissed; takes ownership of it.
    void present(ViewController* controller, bool animated);
    /// Closes the screen presented last.
    void dismiss(bool animated);
    QList<ViewController*> presentedControllers() const { return m_presented->controllers(); }
    PresentedScreensModel* presentedScreens() const { return m_presented; }

    /// Shows `alert` now, or once the alerts before it have closed.
    void presentAlert(Alert alert) override;
    /// The alert on screen, if any.
    const Alert* currentAlert() const;
    PresentedAlert* alert() const { return m_alertObject; }
    /// Closes the alert on screen, then runs the handler of its button at `index`.
    Q_INVOKABLE void chooseAlertAction(int index);
    /// Escape: closes the alert on screen by its way out, or else takes the way back of the
    /// screen on top (see `ViewController::goBack`). False when there is nothing to leave.
    Q_INVOKABLE bool goBack();
    /// The button that closes `alert` without doing what it asks: its cancel button, its only
    /// button, or the one harmless button beside the one it proposes. None when it must be
    /// answered.
    static std::optional<std::size_t> wayOut(const Alert& alert);

    NavigationBarAppearance barAppearance() const { return m_barAppearance; }
    void setBarAppearance(const NavigationBarAppearance& appearance);

    /// Off in tests that draw screens, so that every change is drawn at once.
    bool animationsEnabled() const { return m_animationsEnabled; }
    void setAnimationsEnabled(bool enabled);

    /// False while the window is not on screen (hidden, minimised, unmapped): then nothing in it
    /// animates, and lists wait to be seen before they change.
    bool windowShown() const { return m_windowShown; }
    void setWindowShown(bool shown);

signals:
    void rootStackChanged();
    void alertChanged();
    void barAppearanceChanged();
    void animationsEnabledChanged();
    void windowShownChanged();

private:
    void showNextAlert();

    NavigationStack* m_rootStack = nullptr;
    PresentedScreensModel* m_presented = nullptr;
    std::deque<Alert> m_alerts;
    PresentedAlert* m_alertObject = nullptr;
    NavigationBarAppearance m_barAppearance;
    bool m_animationsEnabled = true;
    bool m_windowShown = true;
};
