/*
 * Keeps each explanation in a folder named by its id, with a record, the uploaded files and, once
 * it is rated, the ratings. add builds that folder under the name "draft" and renames it at the
 * end, so ids, which accepts only numbers above 0, does not list a half-written one. all and find
 * read the record from disk at each call. Only find checks the sharing, so callers of file and
 * rate ask it first.
 */
#include "service/Explanations.h"

#include "service/Disk.h"
#include "service/Failure.h"

#include <QDir>
#include <QJsonArray>

namespace tavelo::service {
namespace {

constexpr char RECORD_FILE[] = "/explanation.json";
constexpr char RATINGS_FILE[] = "/ratings.json";
constexpr char FILES_FOLDER[] = "/files";
constexpr int MIN_STARS = 1;
constexpr int MAX_STARS = 5;
/// Leaves room in a 255-byte name for the suffix of the temporary file.
constexpr qsizetype MAX_NAME_BYTES = 240;
/// In the order of the enumeration.
const QStringList SHARING_NAMES = {"me", "school", "all"};

/// As strict as the reader, which would refuse the whole download over one name.
bool isPlainName(const QString& name) {
    const auto isForbidden = [](QChar c) { return c == u'/' || c == u'\\' || c.category() == QChar::Other_Control; };
    // Without separators or "..", a name joined to a folder stays directly inside it; "a..b" is
    // refused as well. The length counts in UTF-8 bytes: 130 times "é" makes 260 and is too long.
    return !name.isEmpty() && name != "." && !name.contains("..") && name.toUtf8().size() <= MAX_NAME_BYTES &&
           std::ranges::none_of(name, isForbidden);
}

// The id is left out, because the folder's name holds it and read takes it from there.
QJsonObject toRecord(const Explanation& explanation) {
    return {{"book_id", explanation.bookId},          {"title", explanation.title},
            {"description", explanation.description}, {"sharing", SHARING_NAMES[qToUnderlying(explanation.sharing)]},
            {"author", explanation.author},           {"author_name", explanation.authorName},
            {"school", explanation.school},           {"files", QJsonArray::fromStringList(explanation.fileNames)}};
}

} // namespace

Sharing sharingNamed(const QString& name) {
    if (!SHARING_NAMES.contains(name))
        throw Failure{HttpStatus::BadRequest, "The sharing must be one of: " + SHARING_NAMES.join(", ") + '.'};
    // The position is the value: "school" stands at 1, which is Sharing::School.
    return Sharing(SHARING_NAMES.indexOf(name));
}

bool Explanation::isSharedWith(const User& user) const {
    // Authors see their own explanations whatever the sharing. Two empty schools would be equal,
    // so an explanation without a school is not shared through it.
    return user.username == author || sharing == Sharing::All ||
           (sharing == Sharing::School && !school.isEmpty() && user.school == school);
}

int Explanations::add(Explanation explanation, const QList<Attachment>& files) {
    if (explanation.title.isEmpty() || files.isEmpty())
        throw Failure{HttpStatus::BadRequest, "An explanation needs a title and at least one file."};
    if (!std::ranges::all_of(files, isPlainName, &Attachment::name))
        throw Failure{HttpStatus::BadRequest, "A file's name is not plain."};

    // An upload that was cut off may have left its draft behind.
    const QString draft = _folder + "/draft";
    QDir(draft).removeRecursively();
    // Filled again below with the names that are really stored.
    explanation.fileNames.clear();
    for (const Attachment& file : files) {
        // Skipped before the write, which would otherwise replace the first file's bytes with the
        // second's.
        if (explanation.fileNames.contains(file.name))
            continue;
        disk::write(draft + FILES_FOLDER + '/' + file.name, file.bytes);
        explanation.fileNames << file.name;
    }
    disk::write(draft + RECORD_FILE, QJsonDocument(toRecord(explanation)).toJson());

    // The new id is one above the highest: after 1, 2 and 5 comes 6. This needs the numeric order
    // that ids gives.
    const QList<int> taken = ids();
    const int id = taken.isEmpty() ? 1 : taken.last() + 1;
    // Only this step makes the explanation visible, so the files and the record must be complete
    // before it.
    if (!QDir().rename(draft, folderOf(id)))
        throw Failure{HttpStatus::InternalError, "The explanation cannot be stored."};
    return id;
}

QList<Explanation> Explanations::all() const {
    QList<Explanation> explanations;
    for (const int id : ids())
        explanations << read(id);
    return explanations;
}

Explanation Explanations::find(int id, const User& user) const {
    // A missing record reads as an empty object, so without this test read would return an
    // explanation with empty fields instead of failing.
    if (QFile::exists(folderOf(id))) {
        if (const Explanation explanation = read(id); explanation.isSharedWith(user))
            return explanation;
    }
    throw Failure{HttpStatus::NotFound, "There is no such explanation."};
}

QString Explanations::file(int id, const QString& name) const {
    return disk::fileInside(folderOf(id) + FILES_FOLDER, name);
}

void Explanations::rate(int id, const QString& username, int stars) {
    if (stars < MIN_STARS || stars > MAX_STARS)
        throw Failure{HttpStatus::BadRequest, QString("A rating has %1 to %2 stars.").arg(MIN_STARS).arg(MAX_STARS)};
    // Before the first rating there is no file, and the null document gives an empty object to
    // start from.
    QJsonObject ratings = disk::readJson(folderOf(id) + RATINGS_FILE).object();
    ratings[username] = stars;
    disk::write(folderOf(id) + RATINGS_FILE, QJsonDocument(ratings).toJson());
}

QMap<QString, int> Explanations::ratings(int id) const {
    const QJsonObject stored = disk::readJson(folderOf(id) + RATINGS_FILE).object();
    QMap<QString, int> ratings;
    for (const QString& username : stored.keys())
        ratings[username] = stored[username].toInt();
    return ratings;
}

QList<int> Explanations::ids() const {
    QList<int> ids;
    for (const QString& name : QDir(_folder).entryList(QDir::Dirs)) {
        // Names that are not numbers, such as "draft", "." and "..", convert to 0 and drop out.
        if (const int id = name.toInt(); id > 0)
            ids << id;
    }
    // The folder lists by name, which puts 10 before 9.
    std::ranges::sort(ids);
    return ids;
}

// A record that names no sharing is read as "me", which shows it to its author alone.
Explanation Explanations::read(int id) const {
    const QJsonObject record = disk::readJson(folderOf(id) + RECORD_FILE).object();
    return {
        .id = id,
        .bookId = record["book_id"].toString(),
        .title = record["title"].toString(),
        .description = record["description"].toString(),
        .sharing = sharingNamed(record["sharing"].toString("me")),
        .author = record["author"].toString(),
        .authorName = record["author_name"].toString(),
        .school = record["school"].toString(),
        .fileNames = record["files"].toVariant().toStringList(),
    };
}

} // namespace tavelo::service
