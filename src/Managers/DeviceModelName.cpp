/*
 * Turns a machine identifier such as "iPhone14,5" into the model name a person knows, here "iPhone
 * 13". A constant table pairs identifiers with names, and a linear search finds the row for an
 * identifier. The overload that takes a `SystemInfo` gathers the two inputs and hands them to the
 * one that takes strings, which makes the choice: a named row gives its name, an identifier
 * without a row comes back unchanged, and a row without a name leads to a second search, for the
 * simulated model. Nothing is kept between calls.
 */
#include "DeviceModelName.h"

#include "Platform/SystemInfo.h"

#include <algorithm>
#include <iterator>

namespace {

// One pairing in the table. Both members point to string literals, so a row owns nothing and can
// be built at compile time.
struct ModelRow
{
    // Compared whole and case-sensitively, so "iPhone1" does not find "iPhone10,1". It has to be
    // unique in the table, as the search stops at the first match.
    const char* identifier;
    /// None for the simulator's identifiers, which name the model they simulate instead.
    const char* name;
};

// Row order is free while identifiers stay unique. Several identifiers may share a name
// ("iPhone9,1" and "iPhone9,3" are both "iPhone 7"), so a name cannot be turned back into one
// identifier. Text is read as Latin-1, so a name with characters outside it would come out
// garbled.
constexpr ModelRow modelRows[] = {
    {"iPod5,1", "iPod touch (5th generation)"},
    {"iPod7,1", "iPod touch (6th generation)"},
    {"iPod9,1", "iPod touch (7th generation)"},
    {"iPhone3,1", "iPhone 4"},
    {"iPhone3,2", "iPhone 4"},
    {"iPhone3,3", "iPhone 4"},
    {"iPhone4,1", "iPhone 4s"},
    {"iPhone5,1", "iPhone 5"},
    {"iPhone5,2", "iPhone 5"},
    {"iPhone5,3", "iPhone 5c"},
    {"iPhone5,4", "iPhone 5c"},
    {"iPhone6,1", "iPhone 5s"},
    {"iPhone6,2", "iPhone 5s"},
    {"iPhone7,2", "iPhone 6"},
    {"iPhone7,1", "iPhone 6 Plus"},
    {"iPhone8,1", "iPhone 6s"},
    {"iPhone8,2", "iPhone 6s Plus"},
    {"iPhone9,1", "iPhone 7"},
    {"iPhone9,3", "iPhone 7"},
    {"iPhone9,2", "iPhone 7 Plus"},
    {"iPhone9,4", "iPhone 7 Plus"},
    {"iPhone10,1", "iPhone 8"},
    {"iPhone10,4", "iPhone 8"},
    {"iPhone10,2", "iPhone 8 Plus"},
    {"iPhone10,5", "iPhone 8 Plus"},
    {"iPhone10,3", "iPhone X"},
    {"iPhone10,6", "iPhone X"},
    {"iPhone11,2", "iPhone XS"},
    {"iPhone11,4", "iPhone XS Max"},
    {"iPhone11,6", "iPhone XS Max"},
    {"iPhone11,8", "iPhone XR"},
    {"iPhone12,1", "iPhone 11"},
    {"iPhone12,3", "iPhone 11 Pro"},
    {"iPhone12,5", "iPhone 11 Pro Max"},
    {"iPhone13,1", "iPhone 12 mini"},
    {"iPhone13,2", "iPhone 12"},
    {"iPhone13,3", "iPhone 12 Pro"},
    {"iPhone13,4", "iPhone 12 Pro Max"},
    {"iPhone14,4", "iPhone 13 mini"},
    {"iPhone14,5", "iPhone 13"},
    {"iPhone14,2", "iPhone 13 Pro"},
    {"iPhone14,3", "iPhone 13 Pro Max"},
    {"iPhone14,7", "iPhone 14"},
    {"iPhone14,8", "iPhone 14 Plus"},
    {"iPhone15,2", "iPhone 14 Pro"},
    {"iPhone15,3", "iPhone 14 Pro Max"},
    {"iPhone8,4", "iPhone SE"},
    {"iPhone12,8", "iPhone SE (2nd generation)"},
    {"iPhone14,6", "iPhone SE (3rd generation)"},
    {"iPad2,1", "iPad 2"},
    {"iPad2,2", "iPad 2"},
    {"iPad2,3", "iPad 2"},
    {"iPad2,4", "iPad 2"},
    {"iPad3,1", "iPad (3rd generation)"},
    {"iPad3,2", "iPad (3rd generation)"},
    {"iPad3,3", "iPad (3rd generation)"},
    {"iPad3,4", "iPad (4th generation)"},
    {"iPad3,5", "iPad (4th generation)"},
    {"iPad3,6", "iPad (4th generation)"},
    {"iPad6,11", "iPad (5th generation)"},
    {"iPad6,12", "iPad (5th generation)"},
    {"iPad7,5", "iPad (6th generation)"},
    {"iPad7,6", "iPad (6th generation)"},
    {"iPad7,11", "iPad (7th generation)"},
    {"iPad7,12", "iPad (7th generation)"},
    {"iPad11,6", "iPad (8th generation)"},
    {"iPad11,7", "iPad (8th generation)"},
    {"iPad12,1", "iPad (9th generation)"},
    {"iPad12,2", "iPad (9th generation)"},
    {"iPad13,18", "iPad (10th generation)"},
    {"iPad13,19", "iPad (10th generation)"},
    {"iPad4,1", "iPad Air"},
    {"iPad4,2", "iPad Air"},
    {"iPad4,3", "iPad Air"},
    {"iPad5,3", "iPad Air 2"},
    {"iPad5,4", "iPad Air 2"},
    {"iPad11,3", "iPad Air (3rd generation)"},
    {"iPad11,4", "iPad Air (3rd generation)"},
    {"iPad13,1", "iPad Air (4th generation)"},
    {"iPad13,2", "iPad Air (4th generation)"},
    {"iPad13,16", "iPad Air (5th generation)"},
    {"iPad13,17", "iPad Air (5th generation)"},
    {"iPad2,5", "iPad mini"},
    {"iPad2,6", "iPad mini"},
    {"iPad2,7", "iPad mini"},
    {"iPad4,4", "iPad mini 2"},
    {"iPad4,5", "iPad mini 2"},
    {"iPad4,6", "iPad mini 2"},
    {"iPad4,7", "iPad mini 3"},
    {"iPad4,8", "iPad mini 3"},
    {"iPad4,9", "iPad mini 3"},
    {"iPad5,1", "iPad mini 4"},
    {"iPad5,2", "iPad mini 4"},
    {"iPad11,1", "iPad mini (5th generation)"},
    {"iPad11,2", "iPad mini (5th generation)"},
    {"iPad14,1", "iPad mini (6th generation)"},
    {"iPad14,2", "iPad mini (6th generation)"},
    {"iPad6,3", "iPad Pro (9.7-inch)"},
    {"iPad6,4", "iPad Pro (9.7-inch)"},
    {"iPad7,3", "iPad Pro (10.5-inch)"},
    {"iPad7,4", "iPad Pro (10.5-inch)"},
    {"iPad8,1", "iPad Pro (11-inch) (1st generation)"},
    {"iPad8,2", "iPad Pro (11-inch) (1st generation)"},
    {"iPad8,3", "iPad Pro (11-inch) (1st generation)"},
    {"iPad8,4", "iPad Pro (11-inch) (1st generation)"},
    {"iPad8,9", "iPad Pro (11-inch) (2nd generation)"},
    {"iPad8,10", "iPad Pro (11-inch) (2nd generation)"},
    {"iPad13,4", "iPad Pro (11-inch) (3rd generation)"},
    {"iPad13,5", "iPad Pro (11-inch) (3rd generation)"},
    {"iPad13,6", "iPad Pro (11-inch) (3rd generation)"},
    {"iPad13,7", "iPad Pro (11-inch) (3rd generation)"},
    {"iPad14,3", "iPad Pro (11-inch) (4th generation)"},
    {"iPad14,4", "iPad Pro (11-inch) (4th generation)"},
    {"iPad6,7", "iPad Pro (12.9-inch) (1st generation)"},
    {"iPad6,8", "iPad Pro (12.9-inch) (1st generation)"},
    {"iPad7,1", "iPad Pro (12.9-inch) (2nd generation)"},
    {"iPad7,2", "iPad Pro (12.9-inch) (2nd generation)"},
    {"iPad8,5", "iPad Pro (12.9-inch) (3rd generation)"},
    {"iPad8,6", "iPad Pro (12.9-inch) (3rd generation)"},
    {"iPad8,7", "iPad Pro (12.9-inch) (3rd generation)"},
    {"iPad8,8", "iPad Pro (12.9-inch) (3rd generation)"},
    {"iPad8,11", "iPad Pro (12.9-inch) (4th generation)"},
    {"iPad8,12", "iPad Pro (12.9-inch) (4th generation)"},
    {"iPad13,8", "iPad Pro (12.9-inch) (5th generation)"},
    {"iPad13,9", "iPad Pro (12.9-inch) (5th generation)"},
    {"iPad13,10", "iPad Pro (12.9-inch) (5th generation)"},
    {"iPad13,11", "iPad Pro (12.9-inch) (5th generation)"},
    {"iPad14,5", "iPad Pro (12.9-inch) (6th generation)"},
    {"iPad14,6", "iPad Pro (12.9-inch) (6th generation)"},
    {"AppleTV5,3", "Apple TV"},
    {"AppleTV6,2", "Apple TV 4K"},
    {"AudioAccessory1,1", "HomePod"},
    {"AudioAccessory5,1", "HomePod mini"},
    {"i386", nullptr},
    {"x86_64", nullptr},
    {"arm64", nullptr},
};

// Finds the row for `identifier`, or null when there is none. The pointer leads into the constant
// table, so it stays valid for the whole run and the caller must not free it.
const ModelRow* rowOf(const QString& identifier)
{
    const auto found =
        std::find_if(std::begin(modelRows), std::end(modelRows), [&](const ModelRow& row) {
            return identifier == QLatin1String(row.identifier);
        });
    // The end of the array is no row and must not be read, so it becomes null, which callers can
    // test for.
    return found == std::end(modelRows) ? nullptr : found;
}

} // namespace

// The second argument matters only when `identifier` has a row without a name. With "arm64" and
// "iPhone14,5" the result is "Simulator iPhone 13"; with "arm64" and no value it is "Simulator
// iOS", because "iOS" has no row and is shown as it stands.
QString deviceModelName(const QString& identifier,
                        const std::optional<QString>& simulatedIdentifier)
{
    const ModelRow* row = rowOf(identifier);
    // A model the table does not have yet still shows something useful: "iPhone15,4" comes back as
    // "iPhone15,4". An empty identifier matches no row either and comes back empty.
    if (!row) {
        return identifier;
    }
    if (row->name) {
        return QString::fromLatin1(row->name);
    }
    // The simulated model is looked up once more among the models only: a simulator that names
    // itself as the model it simulates shows that identifier instead of recursing forever.
    const QString simulated = simulatedIdentifier.value_or(QStringLiteral("iOS"));
    // Two cases fall back to the raw text: no row at all, and a row without a name. The null test
    // must come before the name is read. With "x86_64" simulating "x86_64" the row is found but
    // has no name, so the result is "Simulator x86_64".
    const ModelRow* simulatedRow = rowOf(simulated);
    return QStringLiteral("Simulator ") + (simulatedRow && simulatedRow->name
                                               ? QString::fromLatin1(simulatedRow->name)
                                               : simulated);
}

// Both values are read on every call, even when the first alone decides the name, since arguments
// are evaluated before the other overload runs.
QString deviceModelName(const SystemInfo& system)
{
    return deviceModelName(system.machineIdentifier(),
                           system.environment("SIMULATOR_MODEL_IDENTIFIER"));
}
