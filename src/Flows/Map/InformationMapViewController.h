// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BaseUi/ViewController.h"
#include "InformationDetails.h"
#include "Models/Device.h"

struct AppServices;
struct MapServices;

/// Told that the information card has been dismissed.
class InformationMapViewControllerDelegate
{
public:
    virtual ~InformationMapViewControllerDelegate() = default;
    virtual void informationDidDismiss() = 0;
};

/// The card a tapped pin opens, as a sheet over the lower part of the screen: the device's
/// name, when it was last seen, how far away it is and the city and street of that place, and
/// a button that shares the place as a map link. Until the place's street and city are known
/// the location row is empty, and it fills when they arrive.
class InformationMapViewController : public ViewController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the map.")
    Q_PROPERTY(InformationDetails* sections READ sections CONSTANT)
    Q_PROPERTY(QString shareTitle READ shareTitle CONSTANT)

public:
    static constexpr qreal sheetHeight = 400;

    InformationMapViewController(AppServices& services, MapServices& map,
                                 QObject* parent = nullptr);

    QUrl viewUrl() const override;
    /// Dismisses the card.
    bool goBack() override;

    void setDevice(DevicePtr device) { m_device = std::move(device); }
    DevicePtr device() const { return m_device; }
    InformationDetails* sections() { return &m_sections; }
    QString shareTitle() const;
    /// The map link to the device's place, none when the device has no place or no name.
    std::optional<QUrl> shareLink() const;
    /// The text "Share Location" hands on with that link.
    std::optional<QString> shareText() const;

    Q_INVOKABLE void sharedButtonClick();
    /// The user swiped the card away.
    Q_INVOKABLE void dismissCard();
    /// The street and city of `device`'s place arrived.
    void placeFound(const QUuid& device);

    /// Not owned; the map that opened the card, told when the card is dismissed.
    InformationMapViewControllerDelegate* delegate = nullptr;

protected:
    void viewWillAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;

private:
    void rebuildRows();

    AppServices& m_services;
    MapServices& m_map;
    DevicePtr m_device;
    InformationDetails m_sections;
};
