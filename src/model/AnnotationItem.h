// A page mark, of the book or of the user. Marks are compared by identity, so they are held in shared pointers.
#pragma once

#include <QJsonObject>

#include <memory>
#include <optional>
#include <vector>

namespace tavelo {

struct AnnotationItem {
    /// The icon's top-left corner, in fractions of the page image.
    double x = 0;
    double y = 0;
    /// The size of the action's window in the editor. The user's marks have none.
    std::optional<double> width{};
    std::optional<double> height{};
    QString hint{}; ///< HTML in the book's marks, plain text in the user's.
    int type = 0;   ///< One of `Annotation::TYPE_*`. A file from someone else may hold any number.
    int page = 0;   ///< The editor's page index in the book's marks, the display page in the user's.
    /// The fields of the mark's type. It stays JSON, so that fields unknown to this version survive a save.
    QJsonObject actions{};
};

using AnnotationItemPtr = std::shared_ptr<AnnotationItem>;

/// The marks of one page.
struct PageAnnotation {
    int pageIndex = 0;
    quint32 pageColor = 0;
    std::vector<AnnotationItemPtr> items{};
};

} // namespace tavelo
