// The quiz movie. Its pictures and its plan are resources that Quiz.cpp draws and embeds.

import flash.Lib;
import flash.display.Loader;
import flash.display.Sprite;
import flash.events.KeyboardEvent;
import flash.events.MouseEvent;
import flash.media.Sound;
import flash.ui.Keyboard;
import haxe.Json;
import haxe.Resource;

typedef Frame = {x:Int, y:Int, width:Int, height:Int};
typedef Plan = {questions:Array<{answers:Array<Frame>, correct:Int}>, foot:Frame, button:Frame};

@:keep @:sound("right.mp3") class RightChime extends Sound {}
@:keep @:sound("wrong.mp3") class WrongChime extends Sound {}

class Quiz extends Sprite {
    static inline final RIGHT = 0x1F9254;
    static inline final WRONG = 0xD1495B;
    static inline final HOVER = 0xFFC93C;

    final plan:Plan = Json.parse(Resource.getString("plan"));
    final pictures = new Map<String, Loader>();
    var keys = new Map<Int, () -> Void>();
    var score = 0;

    static function main() {
        Lib.current.addChild(new Quiz());
    }

    function new() {
        super();
        // All are decoded at once, so that no screen comes up empty for a moment.
        for (name in Resource.listNames().filter(name -> name != "plan")) {
            pictures[name] = new Loader();
            pictures[name].loadBytes(Resource.getBytes(name).getData());
        }
        Lib.current.stage.addEventListener(KeyboardEvent.KEY_DOWN, (event:KeyboardEvent) -> {
            if (keys.exists(event.keyCode))
                keys[event.keyCode]();
        });
        start();
    }

    function start() {
        score = 0;
        ask(0);
    }

    function ask(index:Int) {
        show('question$index');
        for (choice => frame in plan.questions[index].answers)
            addButton(frame, [Keyboard.NUMBER_1 + choice, Keyboard.NUMPAD_1 + choice], () -> judge(index, choice));
    }

    function judge(index:Int, choice:Int) {
        final question = plan.questions[index];
        final isRight = choice == question.correct;
        show('question$index');
        addChild(outline(question.answers[question.correct], RIGHT));
        if (isRight)
            score++;
        else
            addChild(outline(question.answers[choice], WRONG));
        addChild(pictures[(isRight ? "right" : "wrong") + index]).y = plan.foot.y;
        onContinue(() -> index + 1 < plan.questions.length ? ask(index + 1) : finish());
        (isRight ? new RightChime() : new WrongChime() : Sound).play();
    }

    function finish() {
        show('score$score');
        onContinue(start);
    }

    function show(name:String) {
        removeChildren();
        keys.clear();
        addChild(pictures[name]);
    }

    function onContinue(action:() -> Void) {
        addButton(plan.button, [Keyboard.ENTER, Keyboard.SPACE, Keyboard.RIGHT], action, plan.button.height);
    }

    function addButton(frame:Frame, codes:Array<Int>, action:() -> Void, rounding = 40) {
        final button = outline(frame, HOVER, rounding);
        button.alpha = 0;
        button.buttonMode = true;
        button.tabEnabled = false;
        button.addEventListener(MouseEvent.ROLL_OVER, _ -> button.alpha = 1);
        button.addEventListener(MouseEvent.ROLL_OUT, _ -> button.alpha = 0);
        button.addEventListener(MouseEvent.CLICK, _ -> action());
        addChild(button);
        for (code in codes)
            keys[code] = action;
    }

    static function outline(frame:Frame, colour:Int, rounding = 40) {
        final shape = new Sprite();
        shape.graphics.lineStyle(6, colour);
        shape.graphics.beginFill(colour, 0.15);
        shape.graphics.drawRoundRect(frame.x, frame.y, frame.width, frame.height, rounding, rounding);
        return shape;
    }
}
