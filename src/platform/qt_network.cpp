/*
 * Random numbers from a 64-bit Mersenne Twister seeded by the current time mixed with
 * random_device; zahl draws uniformly from 0 to grenze - 1.
 */
#include "qt_services.h"

#include <QDateTime>

namespace kb {

StdRandom::StdRandom()
    : m_engine(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()) ^ std::random_device{}()) {}

std::uint64_t StdRandom::saat() { return m_engine(); }

std::uint32_t StdRandom::zahl(std::uint32_t grenze) {
    return std::uniform_int_distribution<std::uint32_t>(0, grenze - 1)(m_engine);
}

} // namespace kb
