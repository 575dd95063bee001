// One version of a book, ready to be typeset: its pages in file order and the contents that their headings make.
#pragma once

#include "sample/Node.h"

#include <QColor>

namespace tavelo::sample {

/// The two covers come first, so page file n bears the folio n - COVER_COUNT.
inline constexpr int COVER_COUNT = 2;

struct Page {
    Node node;
    int folio = 0;
    QString chapter;
    QColor accent;
};

struct Heading {
    QString number;
    QString title;
    int folio = 0;
    QColor accent;
    std::vector<Heading> lessons = {};
};

struct Book {
    /// Leaves out every element whose `since` is later than `version`, or whose `before` is not.
    Book(Node source, const QString& version);

    Node root;
    QString version;
    std::vector<Page> pages;
    std::vector<Heading> chapters;
};

} // namespace tavelo::sample
