// Kills the reader with SIGKILL at random moments of saving, downloading and updating books and explanations, and
// checks after each kill, without the reader, that it has left only whole files, whole books and user's data of one
// explanation; then a fresh start of the reader has to sign in, show the shelf and open every downloaded book. Before
// some kills a second copy starts on the same device, and has to end at once. At the end the same work runs on a disk
// that is too small.
//
//   tavelo_durability --seed 7 --kills 200
//
// The seed chooses the step that each kill aims at, its delay and the children's choices, so a failed run can be run
// again with the same choices; the very instruction that a kill hits also depends on the speed of the machine.

#include "Durability.h"

#include "filesystem/Encrypt.h"
#include "model/Annotation.h"
#include "model/UserDataFormat.h"
#include "platform/system/SecretStore.h"
#include "service/Explanations.h"
#include "support/Sandbox.h"
#include "utils/XmlElement.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <iostream>
#include <random>

namespace tavelo::durability {
namespace {

/// What makes the program a child: the rest of the arguments go to GoogleTest.
constexpr auto CHILD_OPTION = "--child";
/// With a size in kilobytes: the program is inside its mount namespace, and runs the work on a disk of that size.
constexpr auto SMALL_DISK_OPTION = "small-disk";
constexpr int CHECK_TIMEOUT_MS = 120'000;
constexpr int SERVICE_TIMEOUT_MS = 30'000;
/// The steps of the work that a kill aims at. The transfers are over within a second or two, so a delay from the start
/// alone would seldom hit them.
constexpr std::array AIMS{"start",   "download", "update", MOVE_STEP, "open", EXPLANATION_STEP, EXPLANATION_MOVE_STEP,
                          "options", "save"};
/// One kill in this many comes just after a second copy has started on the device and ended.
constexpr int SECOND_START_ONE_IN = 4;
/// After the step has begun. A step that does not come in the time of the longest wait is not waited for longer.
constexpr std::chrono::microseconds LONGEST_DELAY = std::chrono::milliseconds(400);
constexpr int LONGEST_WAIT_MS = 8'000;
/// The final move of an update is over in milliseconds, so a kill aimed at it waits less, and looks more often.
constexpr std::chrono::microseconds LONGEST_MOVE_DELAY = std::chrono::milliseconds(20);
constexpr int POLL_MS = 5;
constexpr int MOVE_POLL_MS = 1;

bool isMove(const QString& step) {
    return step == MOVE_STEP || step == EXPLANATION_MOVE_STEP;
}

/// The display page on which an explanation's stroke and bookmark stand: the work draws on none beyond page 9.
constexpr int MARKED_PAGE = 14;
/// The stroke of generation g runs at the height g times this.
constexpr double STROKE_HEIGHT = 100;

QString photoName(int generation) {
    return QString("photo-%1.jpg").arg(generation);
}

/// Large enough that a kill can fall while it comes.
QByteArray photoOf(int generation) {
    std::mt19937 random{quint32(generation)};
    QByteArray photo(512 * 1024, Qt::Uninitialized);
    for (char& byte : photo)
        byte = char(random());
    return photo;
}

QByteArray compact(const QJsonArray& list) {
    return QJsonDocument(list).toJson(QJsonDocument::Compact);
}

/// In the reader's own form, so that its saves keep them as they are.
QList<service::Attachment> explanationFiles(int generation) {
    const QString title = EXPLANATIONS.at(generation - 1);
    const auto note = std::make_shared<AnnotationItem>(AnnotationItem{
        .x = 0.3, .y = 0.2, .type = Annotation::TYPE_NOTE, .page = 2, .actions = {{"description", title}}});
    const double height = STROKE_HEIGHT * generation;
    const auto stroke = std::make_shared<DrawingItem>(DrawingItem{
        MARKED_PAGE, {DrawingLine{.color = 0xff0000, .thickness = 4, .coordinates = {{100, height}, {600, height}}}}});
    return {
        {"annotations.dat", compact(userdata::toJson(std::vector{PageAnnotation{.pageIndex = 1, .items = {note}}}))},
        {"drawings.dat", compact(userdata::toJson(std::vector{stroke}))},
        {"bookmarks.dat", compact(userdata::toJson(std::vector{BookmarkItem{title, MARKED_PAGE, "Chapter"}}))},
        {photoName(generation), photoOf(generation)},
    };
}

/// The generations of the explanations that a user's data file names: none, or more than one for a mixed file.
QSet<int> generationsIn(const QString& name, const QJsonArray& list) {
    QSet<int> generations;
    const auto noteTitle = [&](const QString& title) {
        if (const auto found = std::ranges::find(EXPLANATIONS, title); found != EXPLANATIONS.end())
            generations.insert(int(found - EXPLANATIONS.begin()) + 1);
    };
    for (const QJsonValue entry : list) {
        if (name == "annotations.dat") {
            for (const QJsonValue mark : entry["items"].toArray())
                noteTitle(mark["actions"]["description"].toString());
        } else if (name == "bookmarks.dat") {
            noteTitle(entry["title"].toString());
        } else if (entry["page"].toInt() == MARKED_PAGE) {
            for (const QJsonValue line : entry["lines"].toArray())
                generations.insert(qRound(line["coordinates"][0]["y"].toDouble() / STROKE_HEIGHT));
        }
    }
    return generations;
}

bool isDataFolder(const QString& name) {
    return name == "data" || name == "data..new" || name == "data..moving";
}

/// Where a write that was killed left its temporary file, which the next start removes.
bool isUnfinishedWrite(const QString& name) {
    static const QRegularExpression PATTERN(R"(^.+\.\.tmp-[0-9A-Za-z]{6}$)");
    return PATTERN.match(name).hasMatch();
}

bool hasUnfinishedWrite(const QString& device) {
    for (QDirIterator entries(device, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); entries.hasNext();) {
        if (isUnfinishedWrite(entries.nextFileInfo().fileName()))
            return true;
    }
    return false;
}

QString marker() {
    return QString::fromLatin1(QByteArray("\x00\x08", 2) + "download");
}

/// The local service, on a state folder of its own, so that it holds the newer version back again. It has the
/// explanations of the read book.
class Service {
public:
    explicit Service(const QString& state) {
        service::Explanations shared(state);
        for (int generation = 1; generation <= int(EXPLANATIONS.size()); ++generation) {
            explanations.append(shared.add({.bookId = READ_BOOK,
                                            .title = EXPLANATIONS.at(generation - 1),
                                            .description = "For the durability run",
                                            .sharing = service::Sharing::All,
                                            .author = "teacher",
                                            .authorName = "Mimoza Çela",
                                            .school = "Shkolla"},
                                           explanationFiles(generation)));
        }
        _process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        _process.start(SERVICE_PROGRAM, {"--hold-updates", SAMPLE_DIR, state});
        if (_process.waitForReadyRead(SERVICE_TIMEOUT_MS))
            url = QString::fromUtf8(_process.readLine()).trimmed().split(' ').last();
    }
    ~Service() {
        _process.kill();
        _process.waitForFinished();
    }

    QString url;
    /// The service's ids of the explanations, by generation from 1.
    QList<int> explanations;

private:
    QProcess _process;
};

/// Looks at a device as the next start would find it.
class Inspection {
public:
    /// `Unstarted`: the reader has not run since the kill, so a move that it was killed in counts with its files.
    enum class Moment { Unstarted, Started };

    Inspection(const QString& device, Moment moment, const QList<int>& explanations)
        : _device(device), _moment(moment), _explanations(explanations) {}

    QStringList faults() {
        inspectPackages();
        inspectUserData();
        for (QDirIterator entries(_device, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             entries.hasNext();)
            inspectFile(QDir(_device).relativeFilePath(entries.next()));
        return _faults;
    }

    /// The ids of the books that are complete, with their versions.
    QMap<QString, QString> complete() const { return _complete; }

private:
    void fault(const QString& text) { _faults.append(text); }

    static bool isWholeXml(const QByteArray& scrambled) {
        QXmlStreamReader xml(Encrypt::decodeByteArray(scrambled));
        while (!xml.atEnd())
            xml.readNext();
        return !xml.hasError();
    }

    void inspectFile(const QString& path) {
        const QString name = QFileInfo(path).fileName();
        const QStringList parts = path.split('/');
        const Result<QByteArray> bytes = files::read(_device + '/' + path);
        if (!bytes)
            return fault(path + ": cannot be read");
        const QJsonDocument json = QJsonDocument::fromJson(*bytes);

        if (isUnfinishedWrite(name)) {
            if (_moment == Moment::Started)
                fault(path + ": a temporary file that the start has not removed");
        } else if (path == "config/TAVELO_OPTIONS.json") {
            if (!json.isObject() || json["background"].toString().isEmpty())
                fault(path + ": not whole options");
        } else if (path == "config/instance.lock" || path == "storage/instance..lock") {
            // Only its lock counts, which went with the process.
        } else if (path == "config/secrets.sealed" || path == "config/secrets.key") {
            inspectSecrets();
        } else if (parts.size() == 3 && parts[0] == "storage" && (name == "books.xml" || name == "user.xml")) {
            if (!isWholeXml(*bytes))
                fault(path + ": not a whole XML document");
            if (name == "books.xml")
                inspectBooksFile(*bytes);
        } else if (parts.size() == 5 && parts[0] == "storage" && isDataFolder(parts[3]) &&
                   QStringList{"drawings.dat", "bookmarks.dat", "annotations.dat"}.contains(name)) {
            if (!json.isArray())
                fault(path + ": not a whole JSON list");
        } else if (parts.size() == 5 && parts[0] == "storage" && name == "explanations.dat") {
            if (!json.isObject())
                fault(path + ": not a whole JSON object");
        } else if (parts.size() == 6 && parts[0] == "storage" && isDataFolder(parts[3]) && parts[4] == "files") {
            inspectPhoto(path, *bytes);
        } else if (parts.value(1) == "books") {
            // Folders with two dots in their names are the downloader's own, and a book without its marker is a
            // download that has not ended: no book is read from either.
            if (_complete.contains(parts.value(2)) && !_expected.contains(path))
                fault(path + ": a file that no package has");
        } else {
            fault(path + ": a file that the reader never writes");
        }
    }

    /// Only explanations bring files, and each its own photo.
    void inspectPhoto(const QString& path, const QByteArray& bytes) {
        for (int generation = 1; generation <= int(EXPLANATIONS.size()); ++generation) {
            if (QFileInfo(path).fileName() == photoName(generation)) {
                if (bytes != photoOf(generation))
                    fault(path + ": not the photo that the explanation has");
                return;
            }
        }
        fault(path + ": a file that no explanation has");
    }

    /// A user's data file as the next opening of the book reads it.
    QString installedData(const QString& folder, const QString& name) const {
        return seenAfterMoves(folder + "data", name);
    }

    /// The three data files of a book came with one explanation, or with none, and so did its photo and the id that
    /// the reset will rate.
    void inspectUserData() {
        const QDir storage(_device + "/storage");
        for (const QString& user : storage.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (user == "books")
                continue;
            for (const QString& book : QDir(storage.filePath(user)).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
                const QString folder = "storage/" + user + '/' + book + '/';
                if (_moment == Moment::Started && QFileInfo::exists(_device + '/' + folder + "data..moving"))
                    fault(folder + "data..moving: a move that the start has not finished");
                inspectGenerations(folder);
            }
        }
    }

    void inspectGenerations(const QString& folder) {
        QMap<int, QStringList> cameWith;
        for (const QString name : {"annotations.dat", "drawings.dat", "bookmarks.dat"}) {
            const Result<QByteArray> bytes = files::read(installedData(folder, name));
            const QSet<int> generations =
                bytes ? generationsIn(name, QJsonDocument::fromJson(*bytes).array()) : QSet<int>();
            if (generations.size() > 1)
                fault(folder + "data/" + name + ": holds the marks of two explanations");
            cameWith[generations.isEmpty() ? 0 : *generations.begin()].append(name);
        }
        if (cameWith.size() > 1) {
            QStringList mixed;
            for (const auto& [generation, names] : cameWith.asKeyValueRange())
                mixed.append(names.join(", ") + " of " + (generation ? EXPLANATIONS.at(generation - 1) : "none"));
            return fault(folder + "data: a mixture of " + mixed.join("; "));
        }
        const int generation = cameWith.firstKey();
        if (generation == 0)
            return;
        if (!QFile::exists(installedData(folder, "files/" + photoName(generation))))
            fault(folder + "data: the photo of " + EXPLANATIONS.at(generation - 1) + " is missing");
        const Result<QByteArray> latest = files::read(installedData(folder, "explanations.dat"));
        const QString id = latest ? QJsonDocument::fromJson(*latest)["explanationID"].toVariant().toString() : "none";
        if (id != QString::number(_explanations.value(generation - 1)))
            fault(folder + "data: the files of " + EXPLANATIONS.at(generation - 1) + ", but the explanation " + id +
                  " to rate");
    }

    void inspectSecrets() {
        if (std::exchange(_secretsInspected, true))
            return;
        if (!QFile::exists(_device + "/config/secrets.sealed"))
            return;
        test::RecordingDesktop desktop;
        desktop.keychainOutcome = Desktop::KeychainOutcome::NoKeychain;
        SecretStore store(_device + "/config", desktop);
        bool opened = false;
        store.read(&store, [&](const SecretStore::Items& items) { opened = !items.isEmpty(); });
        if (!opened)
            fault("config/secrets.sealed: cannot be opened with its key");
    }

    void inspectBooksFile(const QByteArray& scrambled) {
        const Result<XmlElement> root = XmlElement::parse(QString::fromUtf8(Encrypt::decodeByteArray(scrambled)));
        if (!root)
            return;
        for (const XmlElement& book : root->children("book")) {
            const QString id = book.attribute("id");
            if (book.attribute("downloaded") == "true" && !_complete.contains(id))
                fault("the shelf calls book " + id + " downloaded, but it is not complete");
        }
    }

    /// The file as the next start sees it.
    QString installed(const QString& id, const QString& path) const {
        return seenAfterMoves("storage/books/" + id, path);
    }

    /// The file at `path` in `destination` once the move into it that a kill cut short has ended, as it does before
    /// anything there is read.
    QString seenAfterMoves(const QString& destination, const QString& path) const {
        const QString moving = _device + '/' + destination + "..moving/" + path;
        if (_moment == Moment::Unstarted && QFile::exists(moving))
            return moving;
        return _device + '/' + destination + '/' + path;
    }

    void inspectPackages() {
        const QDir books(_device + "/storage/books");
        for (const QString& id : books.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (id.endsWith("..moving") && _moment == Moment::Started)
                fault("storage/books/" + id + ": a move that the start has not finished");
            if (id.contains(".."))
                continue;
            const QString prefix = "storage/books/" + id + '/';
            for (const char* kept : {"download.bom", "cover.jpg"})
                _expected.insert(prefix + kept);
            const Result<QByteArray> bom = files::read(installed(id, "download.bom"));
            if (!bom)
                continue;
            if (QString::fromLatin1(*bom) != marker())
                fault(prefix + "download.bom: not the marker");
            const Result<XmlElement> description = XmlElement::readEncrypted(installed(id, "book.xml"));
            if (!description) {
                fault(prefix + "book.xml: a complete book without a readable description");
                continue;
            }
            const XmlElement& version = description->child("version");
            const QString number = version ? version.text() : "1.0.0";
            _complete.insert(id, number);
            inspectPackage(id, number);
        }
    }

    void inspectPackage(const QString& id, const QString& version) {
        const QString package = QString(SAMPLE_DIR) + "/books/" + id + '/' + version;
        if (!QDir(package).exists())
            return fault("book " + id + ": the service has no version " + version);
        for (QDirIterator entries(package, QDir::Files, QDirIterator::Subdirectories); entries.hasNext();) {
            const QString path = QDir(package).relativeFilePath(entries.next());
            _expected.insert("storage/books/" + id + '/' + path);
            const Result<QByteArray> ours = files::read(installed(id, path));
            if (!ours)
                fault("book " + id + " " + version + ": " + path + " is missing");
            else if (*ours != *files::read(package + '/' + path))
                fault("book " + id + " " + version + ": " + path + " differs from the package");
        }
    }

    const QString _device;
    const Moment _moment;
    const QList<int> _explanations;
    QSet<QString> _expected;
    QMap<QString, QString> _complete;
    QStringList _faults;
    bool _secretsInspected = false;
};

struct Child {
    int exitCode = -1;
    bool killed = false;
    QByteArray output;
    qint64 milliseconds = 0;
    /// The copy that was started beside it just before the kill.
    std::shared_ptr<const Child> second;
};

/// Where a kill falls: a delay after the working child has begun a step, and then, perhaps, the end of a second copy.
struct Aim {
    QString step;
    std::chrono::microseconds delay{};
    bool secondStart = false;
};

bool hasBegun(const QString& log, const QString& step) {
    if (step == "start")
        return true;
    const Result<QByteArray> bytes = files::read(log);
    return bytes && ('\n' + *bytes).contains('\n' + step.toUtf8() + '\n');
}

/// Runs one test of the children on `device`. With an aim, it is killed there.
Child runChild(const QString& test, const QString& device, const QString& host, quint32 seed, const QString& log,
               const std::optional<Aim>& aim) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(DEVICE_VARIABLE, device);
    environment.insert(HOST_VARIABLE, host);
    environment.insert(SEED_VARIABLE, QString::number(seed));
    environment.insert(LOG_VARIABLE, log);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    process.start(QCoreApplication::applicationFilePath(),
                  {CHILD_OPTION, "--gtest_filter=Durability." + test, "--gtest_brief=1"});
    Child child;
    if (aim) {
        const int poll = isMove(aim->step) ? MOVE_POLL_MS : POLL_MS;
        QElapsedTimer waited;
        waited.start();
        while (!hasBegun(log, aim->step) && waited.elapsed() < LONGEST_WAIT_MS && !process.waitForFinished(poll))
            ;
        const auto wholeMs = std::chrono::duration_cast<std::chrono::milliseconds>(aim->delay);
        if (!process.waitForFinished(int(wholeMs.count()))) {
            QThread::usleep(ulong((aim->delay - wholeMs).count()));
            if (aim->secondStart && process.state() != QProcess::NotRunning)
                child.second = std::make_shared<Child>(runChild("Second", device, host, seed, log, std::nullopt));
            if (process.state() != QProcess::NotRunning) {
                ::kill(pid_t(process.processId()), SIGKILL);
                child.killed = true;
            }
        }
    }
    process.waitForFinished(CHECK_TIMEOUT_MS);
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
    }
    child.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    child.output = process.readAll();
    child.milliseconds = clock.elapsed();
    return child;
}

QString lastStep(const QString& log) {
    const Result<QByteArray> bytes = files::read(log);
    const QList<QByteArray> lines = (bytes ? *bytes : QByteArray()).trimmed().split('\n');
    return lines.isEmpty() || lines.last().isEmpty() ? "start" : QString::fromUtf8(lines.last());
}

struct Run {
    quint32 seed = 0;
    int kills = 0;
};

/// `kill` 0 stands for the small disks.
int fail(const Run& run, int kill, const QString& what, const QByteArray& output = {}) {
    const QString where = kill > 0 ? QString(", kill %1").arg(kill) : QString();
    std::cerr << output.toStdString() << "\nSeed " << run.seed << where.toStdString() << ": " << what.toStdString()
              << std::endl;
    return EXIT_FAILURE;
}

int killRepeatedly(const Run& run) {
    QTemporaryDir root;
    std::mt19937 random(run.seed);
    QMap<QString, int> killedIn;
    /// Those that left a move, or a temporary file, for the next start.
    int killedInMove = 0;
    int killedInExplanationMove = 0;
    int killedInWrite = 0;
    int secondStarts = 0;
    qint64 longestSecondStart = 0;
    int rounds = 0;
    QElapsedTimer clock;
    clock.start();

    std::unique_ptr<Service> service;
    QString device;
    for (int kill = 1; kill <= run.kills; ++kill) {
        if (!service) {
            ++rounds;
            device = root.filePath(QString("device-%1").arg(rounds));
            service = std::make_unique<Service>(root.filePath(QString("service-%1").arg(rounds)));
            if (service->url.isEmpty())
                return fail(run, kill, "the local service does not start");
        }
        const QString log = root.filePath("steps.log");
        QFile::remove(log);
        const QString step = AIMS.at(std::uniform_int_distribution<size_t>(0, AIMS.size() - 1)(random));
        const auto longest = isMove(step) ? LONGEST_MOVE_DELAY : LONGEST_DELAY;
        const auto delay = std::chrono::microseconds(std::uniform_int_distribution<qint64>(0, longest.count())(random));
        const bool secondStart = std::uniform_int_distribution(1, SECOND_START_ONE_IN)(random) == 1;
        const Child work = runChild("Work", device, service->url, random(), log, Aim{step, delay, secondStart});
        if (work.second) {
            ++secondStarts;
            longestSecondStart = std::max(longestSecondStart, work.second->milliseconds);
            if (work.second->exitCode != 0)
                return fail(run, kill, "a second start in " + lastStep(log) + " does not just end",
                            work.second->output);
        }
        if (!work.killed)
            return fail(run, kill, "the work ended before the kill", work.output);
        ++killedIn[lastStep(log)];
        if (!QDir(device + "/storage/books").entryList({"*..moving"}, QDir::Dirs).isEmpty())
            ++killedInMove;
        if (!QDir(device + "/storage/" + PUPIL + '/' + READ_BOOK).entryList({"data..moving"}, QDir::Dirs).isEmpty())
            ++killedInExplanationMove;
        killedInWrite += int(hasUnfinishedWrite(device));

        if (const QStringList faults =
                Inspection(device, Inspection::Moment::Unstarted, service->explanations).faults();
            !faults.isEmpty())
            return fail(run, kill, "after a kill in " + lastStep(log) + ":\n" + faults.join('\n'));
        const Child check = runChild("Check", device, service->url, random(), log, std::nullopt);
        if (check.exitCode != 0)
            return fail(run, kill, "the start after a kill in " + lastStep(log) + " fails", check.output);
        Inspection started(device, Inspection::Moment::Started, service->explanations);
        if (const QStringList faults = started.faults(); !faults.isEmpty())
            return fail(run, kill, "after the start:\n" + faults.join('\n'));

        // Once the update is in, a new device and a service that holds it back again bring the next round.
        if (started.complete().value(UPDATED_BOOK) == "1.1.0" && started.complete().contains(READ_BOOK))
            service.reset();
    }

    std::cout << run.kills << " kills in " << clock.elapsed() / 1000 << " s, " << rounds << " rounds, seed " << run.seed
              << "; the kills fell in:";
    for (const auto& [step, count] : killedIn.asKeyValueRange())
        std::cout << ' ' << step.toStdString() << ' ' << count;
    std::cout << "; " << killedInMove << " inside the final move of an update, " << killedInExplanationMove
              << " inside that of an explanation, " << killedInWrite << " inside a write; " << secondStarts
              << " second starts ended at once, in " << longestSecondStart << " ms at most" << std::endl;
    return EXIT_SUCCESS;
}

qint64 packageSize(const QString& id, const QString& version) {
    qint64 bytes = 0;
    for (QDirIterator entries(QString(SAMPLE_DIR) + "/books/" + id + '/' + version, QDir::Files,
                              QDirIterator::Subdirectories);
         entries.hasNext();)
        bytes += entries.nextFileInfo().size();
    return bytes;
}

/// In a mount namespace of its own, on a disk of `kilobytes`: the download and a save fail part-way.
int onSmallDisk(const Run& run, qint64 kilobytes) {
    QTemporaryDir root;
    const QString disk = root.filePath("disk");
    QDir().mkpath(disk);
    QProcess mount;
    mount.start("mount", {"-t", "tmpfs", "-o", QString("size=%1k").arg(kilobytes), "tavelo", disk});
    if (!mount.waitForFinished() || mount.exitCode() != 0)
        return fail(run, 0, "cannot mount the small disk", mount.readAllStandardError());
    // So that the temporary folder can go.
    const std::unique_ptr<const QString, void (*)(const QString*)> mounted(
        &disk, [](const QString* path) { QProcess::execute("umount", {*path}); });

    const Service service(root.filePath("service"));
    const QString device = disk + "/device";
    const QString log = root.filePath("steps.log");
    const QString size = QString("on a disk of %1 kB").arg(kilobytes);
    const Child work = runChild("SmallDisk", device, service.url, run.seed, log, std::nullopt);
    if (work.exitCode != 0)
        return fail(run, 0, size + ": " + lastStep(log), work.output);
    std::cout << size.toStdString() << ": " << lastStep(log).toStdString() << std::endl;
    if (const QStringList faults = Inspection(device, Inspection::Moment::Unstarted, service.explanations).faults();
        !faults.isEmpty())
        return fail(run, 0, size + ":\n" + faults.join('\n'));
    // The disk stays full for the next start.
    const Child check = runChild("Check", device, service.url, run.seed, log, std::nullopt);
    if (check.exitCode != 0)
        return fail(run, 0, size + ": the next start fails", check.output);
    if (const QStringList faults = Inspection(device, Inspection::Moment::Started, service.explanations).faults();
        !faults.isEmpty())
        return fail(run, 0, size + ", after the start:\n" + faults.join('\n'));
    return EXIT_SUCCESS;
}

/// Disks that take a part of the book, and one that takes it all but leaves no room for the save.
int onSmallDisks(const Run& run) {
    QProcess probe;
    probe.start("unshare", {"-Urm", "true"});
    if (!probe.waitForFinished() || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0) {
        std::cout << "The small disks are skipped: this machine does not let a user make a mount namespace."
                  << std::endl;
        return EXIT_SUCCESS;
    }
    const qint64 book = packageSize(READ_BOOK, "1.0.0") / 1024;
    for (const double share : {0.3, 0.8, 1.3}) {
        const QStringList arguments = {"-Urm",
                                       QCoreApplication::applicationFilePath(),
                                       QString("--") + SMALL_DISK_OPTION,
                                       QString::number(qint64(share * double(book)) + 512),
                                       "--seed",
                                       QString::number(run.seed)};
        QProcess inside;
        inside.setProcessChannelMode(QProcess::ForwardedChannels);
        inside.start("unshare", arguments);
        if (!inside.waitForFinished(CHECK_TIMEOUT_MS * 3) || inside.exitCode() != 0)
            return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

} // namespace
} // namespace tavelo::durability

int main(int argc, char* argv[]) {
    using namespace tavelo::durability;
    if (argc > 1 && qstrcmp(argv[1], CHILD_OPTION) == 0) {
        testing::InitGoogleTest(&argc, argv);
        qputenv("QT_QPA_PLATFORM", "offscreen");
        const QApplication application(argc, argv);
        return RUN_ALL_TESTS();
    }

    const QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Kills the reader at random moments and checks what it leaves on the disk.");
    parser.addHelpOption();
    const QCommandLineOption seedOption("seed", "Where the random choices start.", "number", "1");
    const QCommandLineOption killsOption("kills", "How many times the reader is killed.", "number", "20");
    const QCommandLineOption smallDiskOption(SMALL_DISK_OPTION, "Only for the program itself.", "kilobytes");
    parser.addOptions({seedOption, killsOption, smallDiskOption});
    parser.process(application);

    tavelo::Encrypt::ENCRYPTION_KEY = tavelo::BuildSettings::configured().encryptionKey;
    const Run run{parser.value(seedOption).toUInt(), parser.value(killsOption).toInt()};
    if (parser.isSet(smallDiskOption))
        return onSmallDisk(run, parser.value(smallDiskOption).toLongLong());
    if (const int killed = killRepeatedly(run); killed != EXIT_SUCCESS)
        return killed;
    return onSmallDisks(run);
}
