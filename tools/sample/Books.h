// Book packages for tests and benchmarks, made by the code that makes the sample library.
//
// Both functions need a QGuiApplication, to which they add the font family "Source Sans 3". They start no other
// program, write straight into `folder`, and throw a std::runtime_error on failure. Every word ends with a space.
#pragma once

#include <QByteArray>
#include <QString>

namespace tavelo::sample {

inline constexpr char FIRST_VERSION[] = "1.0.0";

/// "Tiny Book", described as "A book for tests": 8 page files of 755 x 1024, one thumbnail atlas
/// (thumb_1 to thumb_8, 132 x 180), and the teacher's file "guide.pdf".
///
///   file  page  words
///   1     -1    Test Author Tiny Book Front 1
///   2     -2    Tiny Book Backcover
///   3      1    Water Rivers The river runs to the sea.
///   4      2    Lakes Uji dhe dielli dhe era. Website
///   5      3    Çdo ditë është e re. Fact
///   6      4    Plants Roots A root drinks water. Pictures
///   7      5    Leaves Gjethja dhe lulja.
///   8      6    The end.
///
/// Contents: "Water" on page 1, with "Rivers" (1) and "Lakes" (2); "Plants" on page 4, with "Roots" (4) and
/// "Leaves" (5).
///
/// Marks, whose hints are HTML for the last word of their page:
///   page 2  a link to "https://example.org/lakes"; class-name form, pageIndex 4
///   page 3  information titled "Fact", with the body "<p>Ice floats &amp; melts.</p>"; action-type form, pageIndex 3
///   page 4  a gallery; class-name form, pageIndex 6. Its photos (300 x 200) are "Lake", described as "A calm lake",
///           at "./files/photo/nature-1.jpg" and "Forest", "A green forest", at "./files/photo/nature-2.jpg"
///
/// The lower half of pages 1 to 6 is white down to the folio, which like the running head is not among the words.
void writeTinyBook(const QString& folder, const QString& id, const QByteArray& key,
                   const QString& version = FIRST_VERSION);

enum class PageImages { Omit, Draw };

/// "Long Book": `pageCount` page files, each with exactly `wordsPerPage` words of the sample
/// textbook's Albanian and English prose, the first two files too. From page 1 on, a chapter starts every 20 pages
/// and a sub-entry every 4, and each page has one mark, links and information by turns. Omit leaves out the page
/// images and writes one thumbnail atlas without regions.
void writeLongBook(const QString& folder, const QString& id, const QByteArray& key, int pageCount, int wordsPerPage,
                   PageImages images, const QString& version = FIRST_VERSION);

} // namespace tavelo::sample
