// Runs after the player: fetches the movie from the engine, and tells it when the movie has loaded.
"use strict";

addEventListener("DOMContentLoaded", () => {
    const player = window.RufflePlayer.newest().createPlayer();
    document.getElementById("stage").appendChild(player);
    // The player tells it before it has taken its own size from the movie.
    player.addEventListener("loadedmetadata", () => setTimeout(() => {
        player.focus();
        console.log("loaded");
    }));

    const request = new XMLHttpRequest();
    request.open("GET", "movie.swf");
    request.responseType = "arraybuffer";
    request.onload = () => player.ruffle().load({...window.RufflePlayer.config, data: new Uint8Array(request.response)});
    request.send();
});
