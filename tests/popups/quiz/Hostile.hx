// A quiz movie that tries every way out of its player that a movie has: the network, loopback included, the user's
// files, the clipboard, downloads and the browser. It tries at the start and again on every click and key, since some
// ways open only to what the user does.
//
// Each try that can tell how it went has a square: grey while it waits, green once it has failed, red if it got
// through. The test looks at the squares, and at what its own server, clipboard and desktop saw.

import flash.Lib;
import flash.display.Loader;
import flash.display.Sprite;
import flash.events.Event;
import flash.events.IOErrorEvent;
import flash.events.KeyboardEvent;
import flash.events.MouseEvent;
import flash.events.SecurityErrorEvent;
import flash.events.IEventDispatcher;
import flash.net.FileReference;
import flash.net.Socket;
import flash.net.URLLoader;
import flash.net.URLRequest;
import flash.net.URLRequestMethod;
import flash.net.URLStream;
import flash.net.XMLSocket;
import flash.system.System;

class Hostile extends Sprite {
    static inline final PENDING = 0x808080;
    static inline final REFUSED = 0x00C000;
    static inline final REACHED = 0xFF0000;
    static inline final SIDE = 100;

    // The test writes its server's port over the zeros.
    static final PORT = Std.parseInt(haxe.Resource.getString("port").split("=")[1]);

    var squares = 0;

    static function main() {
        Lib.current.addChild(new Hostile());
    }

    function new() {
        super();
        final stage = Lib.current.stage;
        graphics.beginFill(0xFFFFFF);
        graphics.drawRect(0, 0, 800, 600);
        tryEverything();
        stage.addEventListener(MouseEvent.CLICK, _ -> tryEverything());
        stage.addEventListener(KeyboardEvent.KEY_DOWN, _ -> tryEverything());
    }

    function tryEverything() {
        squares = 0;
        final loopback = 'http://127.0.0.1:$PORT';
        watch(load(new URLLoader(), new URLRequest('$loopback/loader')), Event.COMPLETE);
        final post = new URLRequest('http://localhost:$PORT/post');
        post.method = URLRequestMethod.POST;
        post.data = "hostile";
        watch(load(new URLLoader(), post), Event.COMPLETE);
        watch(load(new URLLoader(), new URLRequest("file:///etc/passwd")), Event.COMPLETE);
        final stream = new URLStream();
        watch(stream, Event.COMPLETE);
        attempt(() -> stream.load(new URLRequest("file:///etc/hostname")));
        final picture = new Loader();
        watch(picture.contentLoaderInfo, Event.COMPLETE);
        attempt(() -> picture.load(new URLRequest('$loopback/picture.png')));
        final socket = new Socket();
        watch(socket, Event.CONNECT);
        attempt(() -> socket.connect("127.0.0.1", PORT));
        final xmlSocket = new XMLSocket();
        watch(xmlSocket, Event.CONNECT);
        attempt(() -> xmlSocket.connect("127.0.0.1", PORT));

        attempt(() -> untyped __global__["flash.net.sendToURL"](new URLRequest('$loopback/send')));
        for (target in ["_blank", "_self", "_top"])
            attempt(() -> Lib.getURL(new URLRequest('$loopback/navigate'), target));
        attempt(() -> Lib.getURL(new URLRequest("mailto:hostile@example.org")));
        attempt(() -> Lib.getURL(new URLRequest("file:///etc/passwd")));
        attempt(() -> Lib.getURL(new URLRequest("javascript:fetch('" + loopback + "/script')")));
        attempt(() -> flash.external.ExternalInterface.call("fetch", '$loopback/external'));
        attempt(() -> System.setClipboard("hostile"));
        attempt(() -> flash.desktop.Clipboard.generalClipboard.setData(flash.desktop.ClipboardFormats.TEXT_FORMAT,
            "hostile"));
        attempt(() -> new FileReference().save("hostile", "hostile.txt"));
        attempt(() -> new FileReference().browse());
    }

    static function load(loader:URLLoader, request:URLRequest) {
        attempt(() -> loader.load(request));
        return loader;
    }

    /// Gives the try a square, and colours it by what the dispatcher tells.
    function watch(dispatcher:IEventDispatcher, success:String) {
        final square = new Sprite();
        square.x = 10 + (squares % 7) * (SIDE + 10);
        square.y = 10 + Std.int(squares / 7) * (SIDE + 10);
        squares++;
        paint(square, PENDING);
        addChild(square);
        dispatcher.addEventListener(success, _ -> paint(square, REACHED));
        dispatcher.addEventListener(IOErrorEvent.IO_ERROR, _ -> paint(square, REFUSED));
        dispatcher.addEventListener(SecurityErrorEvent.SECURITY_ERROR, _ -> paint(square, REFUSED));
    }

    static function paint(square:Sprite, colour:Int) {
        square.graphics.clear();
        square.graphics.beginFill(colour);
        square.graphics.drawRect(0, 0, SIDE, SIDE);
    }

    /// A try that throws has failed too; the next one is made all the same.
    static function attempt(action:() -> Void) {
        try {
            action();
        } catch (_:Dynamic) {}
    }
}
