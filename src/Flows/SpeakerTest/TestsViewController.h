// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AudioOutputListModel.h"
#include "BaseUi/ViewController.h"
#include "CircularSlider.h"
#include "ToneOutputUnit.h"

#include <array>

class AudioSession;
class AudioOutputUnitFactory;
struct AppServices;

/// The Test Device tab: plays a sine tone at one of 90 frequencies from 0 to 25000 Hz, picked
/// with the circular slider or the plus and minus buttons, so that the user can check a speaker
/// or headphones; "Select Device" opens the list of audio outputs to send the tone to. Leaving
/// the tab stops the tone and goes back to 400 Hz.
class TestsViewController : public ViewController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the tab bar.")
    Q_PROPERTY(CircularSlider* circularSlider READ circularSlider CONSTANT)
    Q_PROPERTY(QString sliderValueText READ sliderValueText NOTIFY sliderValueTextChanged)
    Q_PROPERTY(QString descriptionText READ descriptionText CONSTANT)
    Q_PROPERTY(QString startTitle READ startTitle CONSTANT)
    Q_PROPERTY(QString stopTitle READ stopTitle CONSTANT)
    Q_PROPERTY(QString selectTitle READ selectTitle CONSTANT)
    Q_PROPERTY(QString cancelTitle READ cancelTitle CONSTANT)
    Q_PROPERTY(QUrl airPlayImage READ airPlayImage CONSTANT)
    Q_PROPERTY(QUrl chevronImage READ chevronImage CONSTANT)
    Q_PROPERTY(bool testButtonSelected READ isTestButtonSelected NOTIFY testButtonSelectedChanged)
    Q_PROPERTY(bool outputPickerShown READ isOutputPickerShown NOTIFY outputPickerShownChanged)
    Q_PROPERTY(AudioOutputListModel* outputs READ outputs CONSTANT)

public:
    /// The selectable frequencies in hertz: 0 to 5000 in steps of 100, 5500 to 9000 and then
    /// 10000 to 25000 in steps of 500.
    static constexpr std::array<int, 90> hzArray = [] {
        std::array<int, 90> hz{};
        for (int i = 0; i < 90; ++i) {
            hz[i] = i <= 50 ? i * 100 : i <= 58 ? 5500 + (i - 51) * 500 : 10000 + (i - 59) * 500;
        }
        return hz;
    }();
    /// The frequency index that the screen starts at and returns to: 400 Hz.
    static constexpr int initialState = 4;
    /// How long a started tone lasts at most.
    static constexpr double toneSeconds = 20000;
    /// The amplitude of the tone, in 16-bit sample units.
    static constexpr double toneAmplitude = 32766;

    explicit TestsViewController(AppServices& services, QObject* parent = nullptr);
    /// The screen with only what it uses: the audio session whose output the picker chooses,
    /// and the output units that play the tone.
    TestsViewController(AudioSession& session, AudioOutputUnitFactory& units,
                        QObject* parent = nullptr);
    ~TestsViewController() override;

    QUrl viewUrl() const override;
    /// Closes the output picker while it is open.
    bool goBack() override;

    ToneOutputUnit& myUnit() { return m_myUnit; }
    /// Index of the current frequency in `hzArray`.
    int state() const { return m_state; }
    CircularSlider* circularSlider() const { return m_circularSlider; }
    /// The current frequency, such as "400 Hz".
    QString sliderValueText() const { return m_sliderValueText; }
    QString descriptionText() const;
    QString startTitle() const;
    QString stopTitle() const;
    QString selectTitle() const;
    QString cancelTitle() const;
    /// The images of the select button: the output, and the chevron at its right.
    static QUrl airPlayImage();
    static QUrl chevronImage();
    /// The test button's selected state: its title is "Stop Test" then.
    bool isTestButtonSelected() const { return m_testButtonSelected; }
    bool isOutputPickerShown() const { return m_outputPickerShown; }
    AudioOutputListModel* outputs() const { return m_outputs; }

    /// Starts the tone at the current frequency, or stops it.
    Q_INVOKABLE void testButtonClick();
    Q_INVOKABLE void minusButtonClick();
    Q_INVOKABLE void plusButtonClick();
    /// Opens the output picker with the outputs there are now.
    Q_INVOKABLE void selectButtonClick();
    /// Sends the sound to the output in row `row` of the picker, and closes it.
    Q_INVOKABLE void chooseOutput(int row);
    Q_INVOKABLE void closeOutputPicker();

signals:
    void sliderValueTextChanged();
    void testButtonSelectedChanged();
    void outputPickerShownChanged();

protected:
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;

private:
    void valueChanged();
    void step(int by);
    void showFrequency(int hz);
    void setTestButtonSelected(bool selected);
    void setOutputPickerShown(bool shown);

    AudioSession& m_session;
    ToneOutputUnit m_myUnit;
    int m_state = initialState;
    bool m_testButtonSelected = false;
    QString m_sliderValueText;
    CircularSlider* const m_circularSlider;
    AudioOutputListModel* const m_outputs;
    bool m_outputPickerShown = false;
    /// The output last chosen in the picker.
    QString m_chosenOutput;
};
