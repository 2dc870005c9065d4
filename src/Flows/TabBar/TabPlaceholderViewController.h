#pragma once

#include "BaseUi/ViewController.h"

#include <functional>

/// A tab's root screen that shows its title only, large and without a navigation bar, standing
/// in for the screen that the tab will hold.
class TabPlaceholderViewController : public ViewController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the tab bar.")

public:
    /// `onLoad` runs once, when the screen is first shown.
    explicit TabPlaceholderViewController(const QString& title, std::function<void()> onLoad = {},
                                          QObject* parent = nullptr);

    QUrl viewUrl() const override;

protected:
    void viewDidLoad() override;

private:
    std::function<void()> m_onLoad;
};
