/*
 * Loads the cursor pictures once, in the constructor, and hands the window one by name.
 */
#include "utils/CursorManager.h"

#include "platform/system/Window.h"

namespace tavelo {
namespace {

constexpr QPoint HOT_SPOT(7, 25);

QCursor ownCursor(const QString& picture) {
    // Needs a current window. A ratio of 1.5 already takes the @2x picture.
    const bool isDense = Window::current().devicePixelRatio() > 1;
    QPixmap pixmap(":/art/cursors/" + picture + (isDense ? "@2x.png" : ".png"));
    pixmap.setDevicePixelRatio(isDense ? 2 : 1);
    return QCursor(pixmap, HOT_SPOT.x(), HOT_SPOT.y());
}

} // namespace

CursorManager::CursorManager()
    : _cursors{
          {DRAW_CURSOR, ownCursor("draw")},      {DELETE_CURSOR, ownCursor("draw_erase")},
          {SELECT_CURSOR, ownCursor("select")},  {UN_SELECT_CURSOR, ownCursor("select_eraser")},
          {HAND_CURSOR, Qt::PointingHandCursor},
      } {}

// An unknown name yields a default QCursor, the arrow, while DEFAULT_CURSOR passes no cursor at
// all.
void CursorManager::setCursor(QLatin1String name) const {
    Window::current().setPointerCursor(name == DEFAULT_CURSOR ? std::nullopt : std::optional(_cursors.value(name)));
}

} // namespace tavelo
