/*
 * Keeps one list of registered faces for the whole process and builds a QFont from it for a
 * format. Faces should be registered before text is laid out: while the list is empty, font()
 * falls back to Qt's default.
 */
#include "platform/kit/TextFormat.h"

#include <QFontDatabase>
#include <QRawFont>

namespace tavelo {
namespace {

struct Face {
    QString registeredName;
    QString family;
    QFont::Weight weight;
};

QList<Face>& faces() {
    static QList<Face> faces;
    return faces;
}

// The result points into the list, and a later registration may move it, so it is used at once and
// not stored.
const Face* findFace(const QString& name) {
    const auto face = std::ranges::find(std::as_const(faces()), name, &Face::registeredName);
    return face != faces().cend() ? &*face : nullptr;
}

} // namespace

QFont TextFormat::font() const {
    const Face* face = findFace(family);
    if (!face && !faces().isEmpty())
        face = &faces().constFirst();

    QFont font = face ? QFont(face->family, -1, face->weight) : QFont();
    if (bold)
        font.setWeight(QFont::Bold);
    // Qt rejects a pixel size of 0. A size of 12.4 gives 12, and 0.3 gives 1.
    font.setPixelSize(std::max(1, qRound(size)));
    // Hinting across would make the width of a text depend on the pixel ratio.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

Qt::Alignment TextFormat::alignment() const {
    return align == Align::Center ? Qt::AlignHCenter : align == Align::End ? Qt::AlignRight : Qt::AlignLeft;
}

Status registerFont(const QString& family, const QString& path) {
    // A name that is already taken counts as success, and keeps its first file.
    if (findFace(family))
        return {};
    const QStringList families = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(path));
    if (families.isEmpty())
        return Error{path + ": not a font"};
    // Several files may share a family name, so the weight is kept to tell their faces apart.
    faces().append({family, families.first(), QFont::Weight(QRawFont(path, 12).weight())});
    return {};
}

} // namespace tavelo
