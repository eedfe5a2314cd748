// The stand-ins for clock and figures.

#include "Fakes.h"

#include <stdexcept>

namespace orv::test {

LocalDateTime FixedClock::Now() const {
    ++Reads;
    if (ThrowNext) {
        ThrowNext = false;
        throw std::runtime_error("clock broke");
    }
    return Moment;
}

void FixedFigures::GetFreeResources(std::uint16_t& UserFree, std::uint16_t& GdiFree) {
    ++Calls;
    if (AnswersLeft == 0)
        return;
    --AnswersLeft;
    UserFree = User;
    GdiFree = Gdi;
}

} // namespace orv::test
