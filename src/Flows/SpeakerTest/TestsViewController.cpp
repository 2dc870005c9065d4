// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestsViewController.h"

#include "BaseUi/Resources.h"
#include "Flows/AppServices.h"
#include "Models/Localizable.h"
#include "Platform/AudioSession.h"
#include "Platform/Logging.h"

#include <algorithm>

#include <QLocale>

namespace {

// Runs a tone test in which the index m_state ties together the slider, the step buttons, the
// label and the tone unit. Slider and buttons both end in a clamped index into hzArray, whose
// frequency goes to the unit and to the label; a playing tone therefore changes pitch without a
// restart. The test button starts and stops the unit, and leaving the screen resets everything but
// the chosen output. The output picker is a separate path: it lists the session's outputs, passes
// the choice to the session and then tells the unit that the route changed.
int limited(int index)
{
    // With 90 frequencies the index stays within 0 to 89, so 90 becomes 89 (25000 Hz) and -1
    // becomes 0.
    return std::clamp(index, 0, static_cast<int>(TestsViewController::hzArray.size()) - 1);
}

} // namespace

TestsViewController::TestsViewController(AppServices& services, QObject* parent)
    : TestsViewController(services.audioSession, services.audioUnits, parent)
{}

TestsViewController::TestsViewController(AudioSession& session, AudioOutputUnitFactory& units,
                                         QObject* parent)
    : ViewController(parent)
    , m_session(session)
    , m_myUnit(units)
    // The screen owns the slider; its view places it.
    , m_circularSlider(new CircularSlider)
    , m_outputs(new AudioOutputListModel(this))
{
    // As a QObject child the slider is deleted with the screen, so nothing else may delete it.
    m_circularSlider->setParent(this);
    m_circularSlider->setObjectName(QStringLiteral("circularSlider"));
}

TestsViewController::~TestsViewController()
{
    // The slider's signals reach nothing of the screen while it goes.
    disconnect(m_circularSlider, nullptr, this, nullptr);
}

QUrl TestsViewController::viewUrl() const
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Wendlebrook/Flows/SpeakerTest/qml/TestsView.qml"));
}

bool TestsViewController::goBack()
{
    // False tells the caller that there was nothing to close here, so the way back is still to be
    // handled.
    if (!m_outputPickerShown) {
        return false;
    }
    closeOutputPicker();
    return true;
}

QString TestsViewController::descriptionText() const
{
    return Localizable::text("test.text");
}

QString TestsViewController::startTitle() const
{
    return Localizable::text("action.start");
}

QString TestsViewController::stopTitle() const
{
    return Localizable::text("action.stop");
}

QString TestsViewController::selectTitle() const
{
    return Localizable::text("action.select");
}

QString TestsViewController::cancelTitle() const
{
    return Localizable::text("alert.cancel");
}

QUrl TestsViewController::airPlayImage()
{
    return Resources::image(QStringLiteral("Test/airPlayImage")).value_or(QUrl());
}

QUrl TestsViewController::chevronImage()
{
    return Resources::image(QStringLiteral("Settings/chevron")).value_or(QUrl());
}

void TestsViewController::viewDidLoad()
{
    // Connected before the first setValue below, which relies on this handler to fill the label
    // and set the unit's frequency.
    connect(m_circularSlider, &CircularSlider::valueChanged, this,
            &TestsViewController::valueChanged);
    setTitle(Localizable::text("tabBar.test"));

    CircularSlider& slider = *m_circularSlider;
    slider.setMaximumAngle(270);
    slider.setUnfilledArcLineCap(CircularSlider::LineCap::round);
    slider.setFilledArcLineCap(CircularSlider::LineCap::round);
    slider.setMinimumValue(0);
    // One more than the last index, so the value at the full end of the arc has to pass through
    // limited().
    slider.setMaximumValue(static_cast<int>(hzArray.size()));
    slider.setLineWidth(35);
    // Through the value-changed event: 400 Hz and its label.
    slider.setValue(m_state);
    // The arc opens at the bottom, from the lower left through the top to the lower right.
    if (slider.maximumAngle() != 360) {
        // With 270 degrees this turns the slider by -135, so an arc that starts at north starts at
        // the lower left instead. A full circle has no gap to centre and stays unturned.
        slider.setRotation(-(slider.maximumAngle() / 2));
    }
}

void TestsViewController::viewWillDisappear(bool /*animated*/)
{
    m_state = initialState;
    // The change event also brings the label and the unit's frequency back to 400 Hz.
    m_circularSlider->setValue(initialState);
    if (m_myUnit.audioRunning()) {
        m_myUnit.stopOutput();
    }
    // This only changes the flag and notifies the view; the tone itself was stopped above.
    setTestButtonSelected(false);
    setOutputPickerShown(false);
}

void TestsViewController::testButtonClick()
{
    setTestButtonSelected(!m_testButtonSelected);
    if (m_testButtonSelected) {
        // Frequency and amplitude are in place before the unit starts, so the first audible buffer
        // already uses them.
        m_myUnit.f0.store(hzArray[limited(m_state)]);
        m_myUnit.v0.store(toneAmplitude);
        m_myUnit.startOutput();
        // Has to follow startOutput(), which sets toneCount to 0 and would wipe an earlier value.
        // At 44100 Hz the count is 882,000,000 frames, which fits 32 bits.
        m_myUnit.toneCount.store(
            static_cast<std::int32_t>(m_myUnit.sampleRate.load() * toneSeconds));
    } else if (m_myUnit.audioRunning()) {
        m_myUnit.stopOutput();
    }
}

void TestsViewController::minusButtonClick()
{
    step(-1);
}

void TestsViewController::plusButtonClick()
{
    step(+1);
}

void TestsViewController::step(int by)
{
    // At either end of the table a further step leaves the index where it is.
    m_state = limited(m_state + by);
    const int hz = hzArray[m_state];
    m_myUnit.f0.store(hz);
    showFrequency(hz);
    m_circularSlider->setValue(m_state);
}

void TestsViewController::valueChanged()
{
    // The very end of the arc reads one past the last frequency.
    m_state = limited(m_circularSlider->value());
    const int hz = hzArray[m_state];
    m_myUnit.f0.store(hz);
    showFrequency(hz);
}

void TestsViewController::showFrequency(int hz)
{
    QLocale locale;
    // Shows 25000 as "25000 Hz", without the locale's thousands separator.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const QString text = locale.toString(hz) + QStringLiteral(" Hz");
    if (text != m_sliderValueText) {
        m_sliderValueText = text;
        emit sliderValueTextChanged();
    }
}

void TestsViewController::setTestButtonSelected(bool selected)
{
    if (selected != m_testButtonSelected) {
        m_testButtonSelected = selected;
        emit testButtonSelectedChanged();
    }
}

void TestsViewController::setOutputPickerShown(bool shown)
{
    if (shown != m_outputPickerShown) {
        m_outputPickerShown = shown;
        emit outputPickerShownChanged();
    }
}

void TestsViewController::selectButtonClick()
{
    // Refreshed on each opening, before the picker shows, so that the rows match the outputs there
    // are now.
    m_outputs->update(m_session.availableOutputs(), m_chosenOutput);
    setOutputPickerShown(true);
}

void TestsViewController::chooseOutput(int row)
{
    const QStringList descriptions = m_outputs->descriptions();
    if (row < 0 || row >= descriptions.size()) {
        return;
    }
    // The reference points into the local list above, so it stays valid through the calls below.
    const QString& description = descriptions[row];
    const QString error = m_session.setPreferredOutput(description);
    if (error.isEmpty()) {
        // Remembered only once the session has accepted it; after a failure the earlier choice
        // stands. The unit is told of the route last, when the session already has the new output.
        m_chosenOutput = description;
        m_myUnit.routeChanged();
    } else {
        qCWarning(lcAudio, "Could not choose the audio output: %s", qUtf8Printable(error));
    }
    closeOutputPicker();
}

void TestsViewController::closeOutputPicker()
{
    setOutputPickerShown(false);
}
