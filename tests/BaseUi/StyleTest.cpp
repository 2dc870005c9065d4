// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BaseUi/Style.h"

#include "BaseUi/ButtonLook.h"
#include "BaseUi/Fonts.h"
#include "BaseUi/NamedColors.h"
#include "BaseUi/ResourceImageProvider.h"
#include "BaseUi/Resources.h"
#include "BaseUi/WindowFit.h"
#include "Models/DeviceKind.h"
#include "TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSvgRenderer>

#include <gtest/gtest.h>

namespace {

TEST(NamedColors, EveryRoleHasItsColour)
{
    for (const char* name :
         {" mainBlue", "selectedBlue", "white", "black", "grey", "mainTextColor", "backgroundColor",
          "sectionColor", "separatorTableColor", "detailsTextColor", "gradient1", "gradient2",
          "gradient3", "gradient4"}) {
        // Looked up by text as the callers do, so the blank in front of " mainBlue" is part of the
        // name.
        const std::optional<QColor> color = NamedColors::color(QString::fromLatin1(name));
        ASSERT_TRUE(color) << name;
    }
}

TEST(NamedColors, TheAccentIsFoundOnlyWithItsLeadingBlank)
{
    // Names are matched exactly, with no trimming and no folding of case: "MainTextColor" is
    // refused although "mainTextColor" exists.
    EXPECT_FALSE(NamedColors::color(QStringLiteral("mainBlue")));
    EXPECT_FALSE(NamedColors::color(QStringLiteral("MainTextColor")));
    EXPECT_TRUE(NamedColors::color(QStringLiteral(" mainBlue")));
}

struct FontCase
{
    const char* label;
    const char* name;
    // Points to the accessor in Style for the same weight, so one case can check both ways of
    // getting a font.
    QFont (*typed)(qreal size);
    QFont::Weight weight;
};

class Font : public ::testing::TestWithParam<FontCase>
{};

// The size of 28 is fixed in here, so callers have to ask for a font of 28.
void expectBundledTypeface(const QFont& font, QFont::Weight weight)
{
    EXPECT_EQ(font.pixelSize(), 28);
    EXPECT_EQ(font.weight(), weight);
    // The bundled file is what gets drawn, not a look-alike of the system.
    const QFontInfo drawn(font);
    // QFontInfo describes the font that was actually matched. The request alone would still carry
    // the right family and weight if the file were not loaded and a system font stood in.
    EXPECT_EQ(drawn.family(), QStringLiteral("Manrope"));
    EXPECT_EQ(drawn.weight(), weight);
}

TEST_P(Font, IsTheBundledTypefaceInItsWeightAtThePointSize)
{
    // The name asked for and the family drawn differ: a "Gilroy-" name selects a weight of
    // Manrope. The size arrives as pixels, so 28 must come back from pixelSize().
    const std::optional<QFont> font = Fonts::font(QString::fromLatin1(GetParam().name), 28);
    ASSERT_TRUE(font);
    expectBundledTypeface(*font, GetParam().weight);
}

TEST_P(Font, IsTheStylesAccessorForItsWeight)
{
    expectBundledTypeface(GetParam().typed(28), GetParam().weight);
}

INSTANTIATE_TEST_SUITE_P(
    Names, Font,
    ::testing::Values(FontCase{"semibold", "Gilroy-Semibold", &Style::semibold, QFont::DemiBold},
                      FontCase{"medium", "Gilroy-Medium", &Style::medium, QFont::Medium},
                      FontCase{"regular", "Gilroy-Regular", &Style::regular, QFont::Normal},
                      FontCase{"light", "Gilroy-Light", &Style::light, QFont::Light}),
    LabelName());

TEST(Fonts, AnUnknownNameGivesNone)
{
    // The first name has the right form but a weight outside the four; the second differs from a
    // known name just in case. Neither may fall back to a default font.
    EXPECT_FALSE(Fonts::font(QStringLiteral("Gilroy-Bold"), 20));
    EXPECT_FALSE(Fonts::font(QStringLiteral("gilroy-semibold"), 20));
}

// Every image name the screens ask for.
constexpr const char* imageNames[] = {
    "TabBar/scaner",
    "TabBar/map",
    "TabBar/test",
    "TabBar/settings",
    "Onboarding/first",
    "Onboarding/second",
    "Onboarding/third",
    "Onboarding/background",
    "Scanner/soundButton",
    "Scanner/infoButton",
    "Scanner/fav",
    "Scanner/favPressed",
    "Scanner/blue_circle",
    "Scanner/detailsBackgroundImage",
    "Scanner/distanceBacground",
    "Settings/back",
    "Settings/chevron",
    "Settings/distance",
    "Settings/faq",
    "Settings/mail",
    "Settings/privacyTerms",
    "Settings/rate",
    "Settings/share",
    "Map/location",
    "Map/chevroneDown",
    "Map/chevroneUp",
    "Map/tutorialBackground",
    "Map/tutorialLabel",
    "Map/tutorialPin",
    "Map/tutorialTriagle",
    "Map/mapBluetooth",
    "Map/mapHeadphones",
    "Map/mapLaptop",
    "Map/mapPad",
    "Map/mapPencil",
    "Map/mapPhone",
    "Map/mapPods",
    "Map/mapSpeaker",
    "Map/mapTV",
    "Map/mapTag",
    "Map/mapWatch",
    "Test/plus",
    "Test/minus",
    "Test/airPlayImage",
};

void expectDrawableImage(const QString& name)
{
    const std::optional<QString> path = Resources::imagePath(name);
    // A failed assertion leaves this helper but not the loop that called it, so one run reports
    // every missing image.
    ASSERT_TRUE(path) << name.toStdString();
    QSvgRenderer renderer(*path);
    EXPECT_TRUE(renderer.isValid()) << name.toStdString();
    // A file can be valid SVG and still have no extent, in which case there would be nothing to
    // scale or lay out.
    EXPECT_FALSE(renderer.defaultSize().isEmpty()) << name.toStdString();
}

TEST(Resources, EveryImageNameHasADrawableImage)
{
    for (const char* name : imageNames) {
        expectDrawableImage(QString::fromLatin1(name));
    }
    // The icon names come from the device kinds themselves, so a kind added to the list is checked
    // without touching this test.
    for (const DeviceKind kind : allDeviceKinds) {
        expectDrawableImage(icon(kind));
    }
}

TEST(Resources, NamesOutsideTheTableGiveNone)
{
    // The table is matched literally. "TabBar/scanner" fails because the known name is
    // "TabBar/scaner", and a folder, a path around the table or a name with its file ending is no
    // better.
    for (const char* name : {"TabBar/scanner", "", "TabBar", "../images/TabBar/map",
                             "/images/TabBar/map", "TabBar/map.svg"}) {
        EXPECT_FALSE(Resources::image(QString::fromLatin1(name))) << name;
    }
    EXPECT_FALSE(Resources::animation(QStringLiteral("loading")));
}

TEST(Resources, SoundsAreFoundByNameAndType)
{
    EXPECT_EQ(Resources::sound(QStringLiteral("findSound"), QStringLiteral("mp3")),
              QUrl(QStringLiteral("qrc:/sounds/findSound.mp3")));
    // Name and type must both match, case included. The entries with ".." would step out of the
    // sound folder if the two were merely joined into a path: the last one would lead to an image.
    const std::pair<const char*, const char*> missing[] = {
        {"findSound", "wav"}, {"findsound", "mp3"},    {"", "mp3"},
        {"findSound", ""},    {"findSound", "mp3/.."}, {"../images/TabBar/map", "svg"},
    };
    for (const auto& [name, type] : missing) {
        EXPECT_FALSE(Resources::sound(QString::fromLatin1(name), QString::fromLatin1(type)))
            << name << "." << type;
    }
}

/// The keyframes of every animated property: Qt's player moves a property only between a
/// keyframe with a start and an end value and the next one, and draws nothing between control
/// points that lie exactly on the corners (0, 0) and (1, 1).
void expectMovingKeyframes(const QJsonValue& value, const char* name, int& animated)
{
    // Layers, shapes and keyframes nest in arrays and objects, so the search descends through both
    // until it meets an animated property.
    if (value.isArray()) {
        for (const QJsonValue& element : value.toArray()) {
            expectMovingKeyframes(element, name, animated);
        }
        return;
    }
    // A number or text gives an empty object here. It then has no "a" and no members, which ends
    // the descent without a special case.
    const QJsonObject object = value.toObject();
    if (object.value(QStringLiteral("a")).toInt() == 1) {
        // Counted through the reference across the whole descent, so the caller can tell "all
        // keyframes are fine" from "no keyframes were found".
        ++animated;
        const QJsonArray keyframes = object.value(QStringLiteral("k")).toArray();
        ASSERT_GE(keyframes.size(), 2) << name;
        // Stops before the last keyframe, which merely ends the motion and has no segment of its
        // own. With three keyframes, 0 and 1 are checked here and 2 after the loop.
        for (qsizetype i = 0; i + 1 < keyframes.size(); ++i) {
            const QJsonObject keyframe = keyframes[i].toObject();
            EXPECT_TRUE(keyframe.contains(QStringLiteral("s")) &&
                        keyframe.contains(QStringLiteral("e")))
                << name;
            // Equal start and end values would make a segment that stands still although it is
            // marked as animated.
            EXPECT_NE(keyframe.value(QStringLiteral("s")), keyframe.value(QStringLiteral("e")))
                << name;
            // The horizontal control points leaving this keyframe and entering the next. Absent
            // values read as 0, and only 0 together with 1 is refused, so a pair such as 0.3 and
            // 0.7 passes.
            const double out = keyframe[QStringLiteral("o")][QStringLiteral("x")][0].toDouble();
            const double in = keyframe[QStringLiteral("i")][QStringLiteral("x")][0].toDouble();
            EXPECT_FALSE(out == 0 && in == 1) << name << ": a straight line drawn as no motion";
        }
        // The closing keyframe may carry its time and nothing more.
        EXPECT_EQ(keyframes.last().toObject().keys(), QStringList{QStringLiteral("t")}) << name;
        return;
    }
    for (const QJsonValue& member : object) {
        expectMovingKeyframes(member, name, animated);
    }
}

TEST(Resources, EveryAnimationIsAPlayableLoop)
{
    for (const char* name : {"loadingAnimation", "button-animation", "search"}) {
        const std::optional<QUrl> url = Resources::animation(QString::fromLatin1(name));
        ASSERT_TRUE(url) << name;
        // QFile does not take a "qrc:" address, so the path is given in the ":/" form that names
        // the same resource.
        QFile file(QLatin1Char(':') + url->path());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        // Broken JSON yields an empty object, whose missing values read as zero; the checks below
        // then fail with the animation's name.
        const QJsonObject animation = QJsonDocument::fromJson(file.readAll()).object();
        EXPECT_GT(animation.value(QStringLiteral("w")).toInt(), 0) << name;
        EXPECT_GT(animation.value(QStringLiteral("h")).toInt(), 0) << name;
        EXPECT_GT(animation.value(QStringLiteral("fr")).toDouble(), 0) << name;
        // The first frame must lie before the last, or there would be no frames to play.
        EXPECT_LT(animation.value(QStringLiteral("ip")).toDouble(),
                  animation.value(QStringLiteral("op")).toDouble())
            << name;
        EXPECT_FALSE(animation.value(QStringLiteral("layers")).toArray().isEmpty()) << name;
        int animated = 0;
        expectMovingKeyframes(animation.value(QStringLiteral("layers")), name, animated);
        // A file without a single animated property passes all keyframe checks, so a still picture
        // has to be caught here.
        EXPECT_GT(animated, 0) << name;
    }
}

TEST(ResourceImageProvider, TintsEveryDrawnPixel)
{
    ResourceImageProvider provider;
    const QColor tint(0x2F, 0x6B, 0xFF);
    const std::optional<QUrl> url =
        ResourceImageProvider::tintedUrl(QStringLiteral("TabBar/map"), tint);
    ASSERT_TRUE(url);
    QSize size;
    // This rebuilds the id that QML hands to an image provider: the path without its leading
    // slash, followed by the query.
    const QImage image = provider.requestImage(url->path().mid(1) + QLatin1Char('?') + url->query(),
                                               &size, QSize(48, 48));
    // Asserted before the loops, so the pixels examined are those of an image of the requested
    // size.
    ASSERT_EQ(image.size(), QSize(48, 48));
    EXPECT_EQ(size, QSize(48, 48));
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Pixels at the edge of a shape are partly transparent, and their colour can be off by
            // rounding, so only opaque ones are compared.
            if (pixel.alpha() == 255) {
                ++drawn;
                EXPECT_EQ(pixel.rgb(), tint.rgb());
            }
        }
    }
    // Of 48 x 48 = 2304 pixels more than 100 must have been compared; an empty image would
    // otherwise pass for want of a pixel to check.
    EXPECT_GT(drawn, 100);
    EXPECT_TRUE(provider.requestImage(QStringLiteral("TabBar/none"), &size, {}).isNull());
    EXPECT_FALSE(ResourceImageProvider::tintedUrl(QStringLiteral("TabBar/none"), tint));
}

/// Whether `url` is one of the application's resources that can be drawn: an image or an
/// animation.
bool isDrawableResource(const QUrl& url)
{
    const QString path = QLatin1Char(':') + url.path();
    // The scheme is checked as well as the file, because the path alone would also match an
    // address of another kind. isFile() turns away folders.
    if (url.scheme() != QLatin1String("qrc") || !QFileInfo(path).isFile()) {
        return false;
    }
    // Anything that is not SVG is treated as an animation, which counts as drawable when it has at
    // least one layer.
    if (path.endsWith(QLatin1String(".svg"))) {
        const QSvgRenderer renderer(path);
        return renderer.isValid() && !renderer.defaultSize().isEmpty();
    }
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && !QJsonDocument::fromJson(file.readAll())
                                                  .object()
                                                  .value(QStringLiteral("layers"))
                                                  .toArray()
                                                  .isEmpty();
}

// Every property that QML reads from the style, whatever its name: a misspelt name in the style
// gives an invalid colour or an empty address, never a property that silently draws nothing.
TEST(Style, EveryColourImageAndAnimationPropertyResolves)
{
    Style style;
    const QMetaObject& meta = Style::staticMetaObject;
    int colours = 0;
    int resources = 0;
    // Starting at propertyOffset() skips what Style inherits, such as objectName. New properties
    // are picked up without changing the test.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        const QVariant value = property.read(&style);
        // Properties are sorted by their declared type, not by name; those that are neither a
        // colour nor an address are passed over.
        if (property.metaType() == QMetaType::fromType<QColor>()) {
            ++colours;
            EXPECT_TRUE(value.value<QColor>().isValid()) << property.name();
        } else if (property.metaType() == QMetaType::fromType<QUrl>()) {
            ++resources;
            EXPECT_TRUE(isDrawableResource(value.toUrl())) << property.name();
        }
    }
    // The loop above found the style's properties at all.
    EXPECT_GT(colours, 0);
    EXPECT_GT(resources, 0);
}

TEST(ButtonLook, DoneAndSaveAreSmallerInRussianAndFrench)
{
    for (const ButtonStyle::Style style : {ButtonStyle::Done, ButtonStyle::Save}) {
        // The smaller size depends on the language code: 17 for "ru" and "fr", against 19 for "de"
        // and "en".
        EXPECT_EQ(ButtonLook::of(style, QStringLiteral("ru")).font.pixelSize(), 17);
        EXPECT_EQ(ButtonLook::of(style, QStringLiteral("fr")).font.pixelSize(), 17);
        EXPECT_EQ(ButtonLook::of(style, QStringLiteral("de")).font.pixelSize(), 19);
        EXPECT_EQ(ButtonLook::of(style, QStringLiteral("en")).font.pixelSize(), 19);
        EXPECT_TRUE(ButtonLook::of(style, QStringLiteral("en")).titleAlignedRight);
    }
    EXPECT_EQ(ButtonLook::of(ButtonStyle::Done, QStringLiteral("en")).title,
              QStringLiteral("Done"));
    EXPECT_EQ(ButtonLook::of(ButtonStyle::Save, QStringLiteral("en")).title,
              QStringLiteral("Save"));
}

struct LookCase
{
    const char* label;
    // The style under test; the three flags that follow tell which parts of its look must be
    // present and, when false, which must be absent.
    ButtonStyle::Style style;
    /// Drawn as an image rather than as a title.
    bool image;
    bool selectedImage;
    bool background;
};

class Look : public ::testing::TestWithParam<LookCase>
{};

TEST_P(Look, DrawsWithExistingImagesOrTheTypefaceInValidColours)
{
    const LookCase& expected = GetParam();
    const ButtonLook look = ButtonLook::of(expected.style, QStringLiteral("en"));
    EXPECT_EQ(look.hasImage(), expected.image);
    // A look is drawn either as an image, which needs a file and a size, or as a title, which
    // needs colours and the typeface. Each branch checks just the parts its kind uses.
    if (expected.image) {
        EXPECT_TRUE(isDrawableResource(look.image)) << look.image.toString().toStdString();
        EXPECT_FALSE(look.size.isEmpty());
    } else {
        EXPECT_TRUE(look.titleColor.isValid());
        EXPECT_TRUE(look.pressedTitleColor.isValid());
        // A title has no second image to show a press, so the change of colour must do it.
        EXPECT_NE(look.titleColor, look.pressedTitleColor);
        EXPECT_EQ(QFontInfo(look.font).family(), QStringLiteral("Manrope"));
    }
    EXPECT_EQ(!look.selectedImage.isEmpty(), expected.selectedImage);
    if (expected.selectedImage) {
        EXPECT_TRUE(isDrawableResource(look.selectedImage))
            << look.selectedImage.toString().toStdString();
        // With a second image present, the selected state must pick it, while the unselected state
        // keeps the first, as checked for every style below.
        EXPECT_EQ(look.imageFor(true), look.selectedImage);
    }
    EXPECT_EQ(look.imageFor(false), look.image);
    // An invalid colour stands for a button without a background.
    EXPECT_EQ(look.backgroundColor.isValid(), expected.background);
}

// Of these styles just the filled one has a background, and only sound and favourite have a second
// image for their selected state.
INSTANTIATE_TEST_SUITE_P(
    Styles, Look,
    ::testing::Values(LookCase{"filled", ButtonStyle::Filled, false, false, true},
                      LookCase{"sound", ButtonStyle::Sound, true, true, false},
                      LookCase{"info", ButtonStyle::Info, true, false, false},
                      LookCase{"favourite", ButtonStyle::Favourite, true, true, false},
                      LookCase{"back", ButtonStyle::Back, true, false, false},
                      LookCase{"done", ButtonStyle::Done, false, false, false},
                      LookCase{"save", ButtonStyle::Save, false, false, false},
                      LookCase{"location", ButtonStyle::Location, true, false, false},
                      LookCase{"plus", ButtonStyle::Plus, true, false, false},
                      LookCase{"minus", ButtonStyle::Minus, true, false, false},
                      LookCase{"small text", ButtonStyle::SmallText, false, false, false}),
    LabelName());

TEST(ButtonLook, TheFavouriteShowsItsPressedImageWhenSelected)
{
    const ButtonLook favourite = ButtonLook::of(ButtonStyle::Favourite, QStringLiteral("en"));
    EXPECT_EQ(favourite.image, Resources::image(QStringLiteral("Scanner/fav")));
    EXPECT_EQ(favourite.selectedImage, Resources::image(QStringLiteral("Scanner/favPressed")));
}

struct FitCase
{
    const char* label;
    QSizeF available;
    // The size of the window, then a flag that is true in the phone case alone, then a second size
    // that stays at 390 x 844 even where the window is scaled down.
    WindowFit expected;
};

class ScreenFit : public ::testing::TestWithParam<FitCase>
{};

TEST_P(ScreenFit, KeepsTheWholePortraitScreenVisible)
{
    const WindowFit fit = WindowFit::forScreen(GetParam().available);
    EXPECT_EQ(fit, GetParam().expected);
    // Checked apart from the expected values, so a case with wrong numbers cannot allow a window
    // larger than the space it was given.
    EXPECT_LE(fit.windowSize.width(), GetParam().available.width());
    EXPECT_LE(fit.windowSize.height(), GetParam().available.height());
}

// A low screen leaves 40 free in height and keeps the proportions: 736 - 40 = 696, and 696 x 390 /
// 844 is about 321.6, so 322. Sideways, 360 - 40 = 320 gives a width of 148. The upright phone is
// filled completely, while the desktop and the tablet have room for the full 390 x 844.
INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenFit,
    ::testing::Values(FitCase{"large desktop", {1920, 1050}, {{390, 844}, false, {390, 844}}},
                      FitCase{"laptop 768 high", {1366, 736}, {{322, 696}, false, {390, 844}}},
                      FitCase{"phone", {360, 720}, {{360, 720}, true, {360, 720}}},
                      FitCase{"phone turned sideways", {720, 360}, {{148, 320}, false, {390, 844}}},
                      FitCase{"tablet upright", {800, 1280}, {{390, 844}, false, {390, 844}}}),
    LabelName());

} // namespace
