// The mouse cursors of the reading screen, by name.
#pragma once

#include <QCursor>
#include <QHash>

namespace tavelo {

class CursorManager {
public:
    static constexpr QLatin1String DRAW_CURSOR{"drawCursor"};
    static constexpr QLatin1String DELETE_CURSOR{"deleteCursor"};
    static constexpr QLatin1String SELECT_CURSOR{"selectCursor"};
    static constexpr QLatin1String UN_SELECT_CURSOR{"unSelectCursor"};
    static constexpr QLatin1String HAND_CURSOR{"handCursor"};
    /// Leaves the choice to the window.
    static constexpr QLatin1String DEFAULT_CURSOR{"defaultCursor"};

    CursorManager();

    void setCursor(QLatin1String name) const;

private:
    QHash<QLatin1String, QCursor> _cursors;
};

} // namespace tavelo
