// The marks of the content files, and how a package describes them. All take `title` and `invite`, which are printed
// beside the icon; the title is also the hint.
//
//   <link url>                 <information> of <p>       <youtube id>
//   <gallery file> of <photo art title>, whose text is the description
//   <audio file voice>, whose text is spoken              <video file>, see Film.h       <quiz file>, see Quiz.h
//
// A <page form="actionType"> has its marks written in the editor's other form, which knows only links, information
// and audio.
#pragma once

#include "sample/Typesetter.h"

class QXmlStreamWriter;

namespace tavelo::sample {

bool isMark(const Node& node);

/// Where in the package the sound, film or quiz of a mark lies.
QString mediaPath(const Node& mark);
QString photoPath(const Node& gallery, size_t index);

void writePageMarks(QXmlStreamWriter& xml, const Page& page, const std::vector<PlacedMark>& marks);

} // namespace tavelo::sample
