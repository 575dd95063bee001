// Who may download an uploaded explanation, in the service's words.
#pragma once

#include <QLatin1String>

namespace tavelo {

struct SharingType {
    static constexpr QLatin1String ME{"me"};
    static constexpr QLatin1String SCHOOL{"school"};
    static constexpr QLatin1String ALL{"all"};
};

} // namespace tavelo
