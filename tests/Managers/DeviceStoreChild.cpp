// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Adds, updates and removes saved devices at random until it is killed, in the way the
// application does: through the process's shared store. Before each operation it prints
// "begin <operation>", after it "done <result>", each line flushed, so that whoever kills it
// knows which operations had finished. Usage: device_store_child <database> <seed>

#include "Managers/DeviceRepository.h"

#include <cstdio>
#include <random>

#include <QCoreApplication>

namespace {

// Absent values print as "-"; numbers print exactly, names as their UTF-16 code units in hex.

QByteArray text(const std::optional<Location>& location)
{
    return location ? QByteArray::number(location->latitude, 'g', 17) + ' ' +
                          QByteArray::number(location->longitude, 'g', 17)
                    : QByteArray("- -");
}

QByteArray text(const std::optional<QDateTime>& time)
{
    return time ? QByteArray::number(time->toMSecsSinceEpoch()) : QByteArray("-");
}

QByteArray text(const std::optional<QString>& name)
{
    return name ? QByteArray(reinterpret_cast<const char*>(name->utf16()), name->size() * 2)
                          .toHex() +
                      'h'
                : QByteArray("-");
}

void report(const QByteArray& line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

class RandomDevices
{
public:
    explicit RandomDevices(quint64 seed)
        : random(seed)
    {}

    bool chance(double probability) { return std::bernoulli_distribution(probability)(random); }

    std::optional<QString> name()
    {
        if (chance(0.1)) {
            return std::nullopt;
        }
        static const QString pieces[] = {QStringLiteral("Buds"),  QStringLiteral(" "),
                                         QStringLiteral("🎧"),     QStringLiteral("Лена"),
                                         QStringLiteral("'; --"), QStringLiteral("é")};
        QString text;
        for (int n = std::uniform_int_distribution(0, 12)(random); n > 0; --n) {
            text += pieces[std::uniform_int_distribution<size_t>(0, std::size(pieces) - 1)(random)];
        }
        return text;
    }

    std::optional<Location> location()
    {
        if (chance(0.2)) {
            return std::nullopt;
        }
        return Location{std::uniform_real_distribution(-90.0, 90.0)(random),
                        std::uniform_real_distribution(-180.0, 180.0)(random)};
    }

    /// One of the known ids, now and then an unknown one.
    QUuid pick(const QList<QUuid>& known)
    {
        if (known.isEmpty() || chance(0.05)) {
            return QUuid::createUuid();
        }
        return known.at(std::uniform_int_distribution<qsizetype>(0, known.size() - 1)(random));
    }

    std::mt19937_64 random;
};

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 3) {
        std::fputs("Usage: device_store_child <database> <seed>\n", stderr);
        return 2;
    }
    DeviceRepository repository(DeviceDatabase(QString::fromLocal8Bit(argv[1])));
    RandomDevices random(QByteArray(argv[2]).toULongLong());

    QList<QUuid> known;
    for (const DevicePtr& device : repository.fetchAll()) {
        known.append(device->id);
    }
    for (;;) {
        // Keep the store near a few dozen devices: add more while small, remove more when large.
        const double addShare = known.size() < 30 ? 0.45 : 0.25;
        const double roll = std::uniform_real_distribution(0.0, 1.0)(random.random);
        bool result = false;
        if (roll < addShare) {
            const QUuid id = random.chance(0.1) ? random.pick(known) : QUuid::createUuid();
            const Device device(id, random.name(), std::nullopt, random.location());
            report("begin add " + id.toByteArray(QUuid::WithoutBraces) + ' ' + text(device.name) +
                   ' ' + text(device.location));
            result = repository.add(device);
            if (result) {
                known.append(id);
            }
        } else if (roll < 0.8) {
            Device device(random.pick(known), std::nullopt, std::nullopt, random.location());
            if (random.chance(0.7)) {
                device.lastScanned = QDateTime::fromMSecsSinceEpoch(
                    std::uniform_int_distribution<qint64>(0, qint64(1) << 42)(random.random));
            }
            if (random.chance(0.2)) {
                device.newName = random.name();
            }
            report("begin update " + device.id.toByteArray(QUuid::WithoutBraces) + ' ' +
                   text(device.location) + ' ' + text(device.lastScanned) + ' ' +
                   text(device.newName));
            result = repository.update(device);
        } else {
            const QUuid id = random.pick(known);
            report("begin remove " + id.toByteArray(QUuid::WithoutBraces));
            result = repository.remove(Device(id));
            known.removeOne(id);
        }
        report(result ? "done 1" : "done 0");
    }
}
