// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BaseUi/ViewController.h"
#include "BaseUi/WeakDelegate.h"
#include "Models/DetailsModel.h"
#include "Models/Localizable.h"
#include "NameRules.h"

#include <optional>

struct AppServices;

/// Told the name that the renaming screen saved.
class RenamingViewControllerDelegate
{
public:
    virtual ~RenamingViewControllerDelegate() = default;
    virtual void renamingDidSave(const QString& name) = 0;
};

/// The renaming screen, presented over the device settings: a text field with the device's
/// name, and Save, which stores the device under the new name (saving it if it was not).
class RenamingViewController : public ViewController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the device settings.")
    /// The field's text.
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(bool saveEnabled READ isSaveEnabled NOTIFY saveEnabledChanged)
    Q_PROPERTY(NameFieldValidator* nameValidator READ nameValidator CONSTANT)
    Q_PROPERTY(QString placeholder READ placeholder CONSTANT)

public:
    explicit RenamingViewController(AppServices& services, QObject* parent = nullptr);

    QUrl viewUrl() const override;
    /// Leaves without saving, as the back button does.
    bool goBack() override;

    QString text() const { return m_text; }
    bool isSaveEnabled() const { return m_saveEnabled; }
    NameFieldValidator* nameValidator() { return &m_validator; }
    static QString placeholder() { return Localizable::text("details.enterName"); }

    /// The field's text changed: what the validator let through.
    Q_INVOKABLE void textFieldDidChange(const QString& text);
    /// Stores the device under the field's text and closes the screen.
    Q_INVOKABLE void saveTapped();
    /// Closes the screen and changes nothing.
    Q_INVOKABLE void backTapped();

    /// The device renamed; set by the opener.
    std::optional<DetailsModel> deviceModel;
    /// What the field starts with; set by the opener.
    QString oldName;
    WeakDelegate<RenamingViewControllerDelegate> delegate;

signals:
    void textChanged();
    void saveEnabledChanged();
    /// The field is to take the keyboard focus.
    void textFieldFocusRequested();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void setText(const QString& text);
    void close();

    AppServices& m_services;
    NameFieldValidator m_validator;
    QString m_text;
    bool m_saveEnabled = false;
};
