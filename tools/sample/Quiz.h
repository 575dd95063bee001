// Makes a quiz movie from a <quiz colour help right wrong next again result>, whose attributes are its own words. It
// holds <question sprite why>, each with its text and up to three <answer>, one of which is marked `correct`.
//
// A movie player may have no fonts, so all lettering is drawn here, and quiz/Quiz.hx only shows the pictures.
#pragma once

#include "sample/Node.h"

namespace tavelo::sample {

QByteArray makeQuiz(const Node& quiz);

} // namespace tavelo::sample
