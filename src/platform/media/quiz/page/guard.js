// Runs before the player. It takes from the page what a movie could reach through the player: requests, the
// clipboard and downloads, and sets the player's configuration.
"use strict";

(() => {
    const origin = location.origin + "/";
    const OpenRequest = XMLHttpRequest;

    // The player loads its code with fetch, which refuses this page's own scheme, and the movie's requests go the
    // same way. So fetch gives the player's code and nothing else.
    const fetchPlayerCode = (resource) => new Promise((resolve, reject) => {
        const address = new URL(resource instanceof Request ? resource.url : String(resource), origin).href;
        if (!address.startsWith(origin) || !/^[\w.]+\.wasm$/.test(address.slice(origin.length))) {
            reject(new TypeError("Refused"));
            return;
        }
        const request = new OpenRequest();
        request.open("GET", address);
        request.responseType = "arraybuffer";
        request.onload = () => request.status === 200
            ? resolve(new Response(request.response, {status: 200, headers: {"Content-Type": "application/wasm"}}))
            : reject(new TypeError("Not found"));
        request.onerror = () => reject(new TypeError("Failed"));
        request.send();
    });
    const nothing = () => undefined;
    const refuse = () => false;
    const seal = (object, name, value) =>
        Object.defineProperty(object, name, {value, writable: false, configurable: false});

    seal(window, "fetch", fetchPlayerCode);
    // A movie that sets the clipboard would otherwise overwrite the user's.
    seal(Document.prototype, "execCommand", refuse);
    Object.defineProperty(Navigator.prototype, "clipboard", {get: nothing, configurable: false});
    // The player saves a movie's file through a link that it clicks.
    seal(HTMLAnchorElement.prototype, "click", nothing);
    seal(window, "open", () => null);
    seal(Navigator.prototype, "sendBeacon", refuse);

    window.RufflePlayer = {
        config: {
            preferredRenderer: "canvas",
            autoplay: "on",
            unmuteOverlay: "hidden",
            splashScreen: false,
            contextMenu: "off",
            menu: false,
            polyfills: false,
            allowScriptAccess: false,
            allowNetworking: "none",
            openUrlMode: "deny",
            allowFullscreen: false,
            letterbox: "on",
            forceScale: true,
            backgroundColor: null,
            logLevel: "error",
            showSwfDownload: false,
            warnOnUnsupportedContent: false,
        },
    };
})();
