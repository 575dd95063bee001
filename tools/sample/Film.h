// Makes a narrated cartoon, as FLV, from a <video art voice>.
//
// Each <shot title> lasts as long as its text takes to say, and shows that text as a subtitle. In a shot,
// <move sprite size from to seconds count> sends `count` sprites along a line over and over; without `seconds`, one
// sprite makes the way once in the whole shot. Places and sizes are in the picture's own coordinates.
#pragma once

#include "sample/Node.h"

namespace tavelo::sample {

QByteArray makeFilm(const Node& video);

} // namespace tavelo::sample
