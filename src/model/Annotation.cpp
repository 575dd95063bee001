#include "model/Annotation.h"

#include "utils/Global.h"
#include "utils/HTMLTextParser.h"
#include "utils/XmlElement.h"

#include <QJsonArray>

namespace tavelo {
namespace {

/// One version of the editor names an action's class in the element `className`, the other in the attribute
/// `actionType`.
enum class Form { ClassName, ActionType };

struct ActionClass {
    Form form;
    const char* name;
    int type;
    std::vector<const char*> fields;
};

const ActionClass* findActionClass(Form form, const QString& name) {
    using enum Form;
    using A = Annotation;
    // The editor's names, oddities and all: its older "ShowInformation" is a link.
    static const ActionClass CLASSES[] = {
        {ClassName, "com.mobiano.flipbook.Action.TAnnoActionPhotoSlide", A::TYPE_PHOTO, {}},
        {ClassName, "com.mobiano.flipbook.Action.TAnnoActionPlayVideo", A::TYPE_YOUTUBE, {"caption", "id", "autoPlay"}},
        {ClassName,
         "com.mobiano.flipbook.Action.TAnnoActionOpenWindow",
         A::TYPE_VIDEO,
         {"caption", "resourceContent", "reloadEveryTime"}},
        {ClassName, "com.mobiano.flipbook.Action.TAnnoActionShowInformation", A::TYPE_LINK, {"url", "linkTarget"}},
        {ClassName, "com.mobiano.flipbook.Action.TAnnoActionPlayAudio", A::TYPE_AUDIO, {"audioURL"}},
        {ClassName, "com.mobiano.flipbook.pageeditor.TAnnoActionOpenURL", A::TYPE_LINK, {"url", "linkTarget"}},
        {ClassName,
         "com.mobiano.flipbook.pageeditor.TAnnoActionShowInformation",
         A::TYPE_INFORMATION,
         {"titleText", "bodyText"}},
        {ActionType, "com.mobiano.flipbook.pageeditor.TAnnoActionOpenURL", A::TYPE_LINK, {"url", "linkTarget"}},
        {ActionType,
         "com.mobiano.flipbook.pageeditor.TAnnoActionShowInformation",
         A::TYPE_INFORMATION,
         {"titleText", "bodyText"}},
        {ActionType, "com.mobiano.flipbook.pageeditor.TAnnoActionPlayAudio", A::TYPE_AUDIO, {"audioURL"}},
    };
    const auto* found =
        std::ranges::find_if(CLASSES, [&](const auto& c) { return c.form == form && name == QLatin1String(c.name); });
    return found != std::end(CLASSES) ? found : nullptr;
}

QString rowTitle(int type) {
    static const QHash<int, QString> TITLES = {
        {Annotation::TYPE_LINK, "Link"},
        {Annotation::TYPE_PHOTO, "Foto Galeri"},
        {Annotation::TYPE_INFORMATION, "Information"},
        {Annotation::TYPE_VIDEO, "Video"},
        {Annotation::TYPE_YOUTUBE, "YouTube"},
        {Annotation::TYPE_AUDIO, "Audio"},
        {Annotation::TYPE_QUIZ, "Quiz"},
    };
    return TITLES.value(type);
}

QJsonObject readFields(const XmlElement& element, const std::vector<const char*>& names) {
    QJsonObject fields;
    for (const char* name : names)
        fields.insert(QLatin1String(name), element.child(name).text());
    return fields;
}

void readAction(AnnotationItem& mark, const ActionClass& actionClass, const XmlElement& action) {
    mark.type = actionClass.type;
    mark.actions = readFields(action, actionClass.fields);

    if (mark.type == Annotation::TYPE_PHOTO) {
        QJsonArray photos;
        for (const XmlElement& photo : action.child("photos").children("photo"))
            photos.append(readFields(photo, {"title", "desc", "url"}));
        mark.actions.insert("photos", photos);
    } else if (mark.type == Annotation::TYPE_AUDIO) {
        mark.actions.insert("caption", mark.hint);
    } else if (mark.type == Annotation::TYPE_VIDEO && action.child("resourceContent").text().endsWith("swf")) {
        mark.type = Annotation::TYPE_QUIZ;
    }
}

/// Gives the mark's row of the media list, which holds the mark.
MaterialItem readMark(const XmlElement& anno, int pageIndex) {
    const XmlElement& action = anno.child("action");
    const auto mark = std::make_shared<AnnotationItem>(AnnotationItem{
        .x = toNumber(anno.child("location").attribute("x")),
        .y = toNumber(anno.child("location").attribute("y")),
        .width = toNumber(action.attribute("windowWidth")),
        .height = toNumber(action.attribute("widnowHeight")), // The editor spells it so.
        .hint = anno.child("hint").child("text").text(),
        .page = pageIndex,
    });

    const QString className = action.child("className").text();
    const Form form = className.isEmpty() || className == "null" ? Form::ActionType : Form::ClassName;
    const QString name = form == Form::ClassName ? className : action.attribute("actionType");
    if (const ActionClass* actionClass = findActionClass(form, name))
        readAction(*mark, *actionClass, action);

    return {
        .title = rowTitle(mark->type),
        .page = form == Form::ClassName ? pageIndex - Global::pageOffset : pageIndex,
        .description = HTMLTextParser::parseHTML(mark->hint),
        .annotationItem = mark,
    };
}

quint32 readColor(const QString& text) {
    return text.toUInt(nullptr, text.startsWith("0x", Qt::CaseInsensitive) ? 16 : 10);
}

} // namespace

void Annotation::read(const XmlElement& xml) {
    std::vector<PageAnnotation> pages;
    std::vector<MaterialItem> rows;
    for (const XmlElement& pageAnnos : xml.children("pageAnnos")) {
        PageAnnotation& page = pages.emplace_back(PageAnnotation{toWholeNumber(pageAnnos.attribute("pageIndex")),
                                                                 readColor(pageAnnos.child("pageColor").text())});
        if (!pageAnnos.child("pageInformation"))
            continue;
        for (const XmlElement& anno : pageAnnos.children("anno")) {
            if (!anno.child("action"))
                continue;
            rows.push_back(readMark(anno, page.pageIndex));
            page.items.push_back(rows.back().annotationItem);
        }
    }
    Global::annotations = std::move(pages);
    Global::annotationsContentItemList = makeList(std::move(rows));
}

} // namespace tavelo
