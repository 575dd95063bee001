/*
 * Describes the marks of a page as XML in either of two forms, chosen by the page's `form`
 * attribute, and settles where their files lie in the package. `writePageMarks` opens the element
 * of a page and hands its marks to `writeMark`, which writes place, hint and action and leaves the
 * fields of the kind to `writeFields`. The table KINDS drives all of this. The path functions are
 * shared with the code that writes the files, so that description and file agree.
 */
#include "sample/Marks.h"

#include "sample/Support.h"

#include <QXmlStreamWriter>

namespace tavelo::sample {
namespace {

// What tells one kind of mark from another. `extension` is set for the kinds whose single file is
// named by `mediaPath`; a gallery names its photos through `photoPath` instead.
struct MarkKind {
    QString className;
    QString actionType = {}; ///< empty where that form has no such mark
    QString extension = {};
};

constexpr char OPEN_URL[] = "com.mobiano.flipbook.pageeditor.TAnnoActionOpenURL";
constexpr char SHOW_INFORMATION[] = "com.mobiano.flipbook.pageeditor.TAnnoActionShowInformation";
constexpr char OPEN_WINDOW[] = "com.mobiano.flipbook.Action.TAnnoActionOpenWindow";

// An element counts as a mark if its name is a key here. A new kind also needs a branch in
// `writeFields`, and one in the package writer's `writeMedia` if it brings a file. Video and quiz
// share a class and differ in their extension.
const QHash<QString, MarkKind> KINDS = {
    {"link", {OPEN_URL, OPEN_URL}},
    {"information", {SHOW_INFORMATION, SHOW_INFORMATION}},
    {"gallery", {"com.mobiano.flipbook.Action.TAnnoActionPhotoSlide"}},
    {"youtube", {"com.mobiano.flipbook.Action.TAnnoActionPlayVideo"}},
    {"video", {OPEN_WINDOW, {}, "flv"}},
    {"quiz", {OPEN_WINDOW, {}, "swf"}},
    {"audio",
     {"com.mobiano.flipbook.Action.TAnnoActionPlayAudio", "com.mobiano.flipbook.pageeditor.TAnnoActionPlayAudio",
      "mp3"}},
};

bool usesActionType(const Page& page) {
    return page.node["form"] == "actionType";
}

QString reference(const QString& path) {
    return "./" + path;
}

void writePhotos(QXmlStreamWriter& xml, const Node& gallery) {
    xml.writeStartElement("photos");
    for (size_t i = 0; i < gallery.children.size(); ++i) {
        xml.writeStartElement("photo");
        xml.writeTextElement("title", gallery.children[i]["title"]);
        xml.writeTextElement("desc", gallery.children[i].text);
        xml.writeTextElement("url", reference(photoPath(gallery, i)));
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

// Adds the child elements of the action that depend on the kind. The last branch serves video and
// quiz, and would also take any new kind that has no branch of its own.
void writeFields(QXmlStreamWriter& xml, const Node& mark) {
    if (mark.name == "link") {
        xml.writeTextElement("url", mark["url"]);
        xml.writeTextElement("linkTarget", "_blank");
    } else if (mark.name == "information") {
        // The text is escaped twice on purpose: here for HTML, and by the writer for XML. A "<" in
        // a paragraph becomes "&lt;" in the body and "&amp;lt;" in the file, so that parsing the
        // XML gives back valid HTML.
        QString body;
        for (const Node& paragraph : mark.children)
            body += "<p>" + paragraph.text.toHtmlEscaped() + "</p>";
        xml.writeTextElement("titleText", mark["title"]);
        xml.writeTextElement("bodyText", body);
    } else if (mark.name == "gallery") {
        writePhotos(xml, mark);
    } else if (mark.name == "youtube") {
        xml.writeTextElement("caption", mark["title"]);
        xml.writeTextElement("id", mark["id"]);
        xml.writeTextElement("autoPlay", "true");
    } else if (mark.name == "audio") {
        xml.writeTextElement("audioURL", reference(mediaPath(mark)));
    } else {
        xml.writeTextElement("caption", mark["title"]);
        xml.writeTextElement("resourceContent", reference(mediaPath(mark)));
        xml.writeTextElement("reloadEveryTime", "true");
    }
}

void writeMark(QXmlStreamWriter& xml, const Page& page, const PlacedMark& placed) {
    const Node& mark = *placed.node;
    const MarkKind kind = KINDS[mark.name];
    xml.writeStartElement("anno");

    xml.writeEmptyElement("location");
    // Places are fractions of the page, so they hold for any image size: a corner halfway across
    // gives 0.50000.
    xml.writeAttribute("x", QString::number(placed.corner.x() / PAGE.width(), 'f', 5));
    xml.writeAttribute("y", QString::number(placed.corner.y() / PAGE.height(), 'f', 5));

    xml.writeStartElement("hint");
    xml.writeTextElement("text", "<p align=\"left\"><b>" + mark["title"].toHtmlEscaped() + "</b></p>");
    xml.writeEndElement();

    xml.writeStartElement("action");
    xml.writeAttribute("windowWidth", "640");
    xml.writeAttribute("widnowHeight", "480"); // the format's own spelling
    // `actionType` is an attribute and must be written before any child element, while `className`
    // is a child. This choice therefore stands between the window's attributes and the fields.
    if (!usesActionType(page))
        xml.writeTextElement("className", kind.className);
    else if (!kind.actionType.isEmpty())
        xml.writeAttribute("actionType", kind.actionType);
    else
        throw Error(QString("page %1: the actionType form has no <%2>").arg(page.folio).arg(mark.name));
    writeFields(xml, mark);
    xml.writeEndElement();

    xml.writeEndElement();
}

} // namespace

bool isMark(const Node& node) {
    return KINDS.contains(node.name);
}

// An audio mark with the file "hello" gives "files/audio/hello.mp3". Meant for kinds with an
// extension; for others the path would end in a dot.
QString mediaPath(const Node& mark) {
    return QString("files/%1/%2.%3").arg(mark.name, mark["file"], KINDS[mark.name].extension);
}

// `index` counts from 0 and the file names from 1, so the first photo of the gallery "sea" is
// "files/photo/sea-1.jpg".
QString photoPath(const Node& gallery, size_t index) {
    return QString("files/photo/%1-%2.jpg").arg(gallery["file"]).arg(index + 1);
}

// A page without marks still gets its element, with the index and colour but without
// `pageInformation`.
void writePageMarks(QXmlStreamWriter& xml, const Page& page, const std::vector<PlacedMark>& marks) {
    xml.writeStartElement("pageAnnos");
    // The media list takes the covers off the index in one form and not in the other; both should show the folio.
    xml.writeAttribute("pageIndex", QString::number(page.folio + (usesActionType(page) ? 0 : COVER_COUNT)));
    xml.writeTextElement("pageColor", QString::number(PAPER.rgb() & RGB_MASK));
    if (!marks.empty())
        xml.writeEmptyElement("pageInformation");
    for (const PlacedMark& mark : marks)
        writeMark(xml, page, mark);
    xml.writeEndElement();
}

} // namespace tavelo::sample
