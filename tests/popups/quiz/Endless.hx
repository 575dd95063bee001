// A quiz movie that shows a blue screen for a second, and then never ends a frame again.

import flash.Lib;
import flash.events.Event;

class Endless {
    static var count = 0;

    static function main() {
        final root = Lib.current;
        root.graphics.beginFill(0x0000FF);
        root.graphics.drawRect(0, 0, 800, 600);
        root.addEventListener(Event.ENTER_FRAME, _ -> if (++count > 30) while (true) count++);
    }
}
