// How a screen navigator changes screens: the new one fades in over the old one.
#pragma once

#include <QEasingCurve>

namespace tavelo {

struct FadeTransition {
    double seconds = 0;
    QEasingCurve::Type easing = QEasingCurve::Linear;
};

} // namespace tavelo
