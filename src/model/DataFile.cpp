#include "model/DataFile.h"

#include "platform/system/Files.h"
#include "platform/system/Trace.h"

#include <QFileInfo>
#include <QJsonDocument>

#include <deque>
#include <string_view>

namespace tavelo {
namespace {

/// Whether an object of `text`, which is known to be JSON, names a member twice. The parser keeps only the later of
/// the two, so what it gives would be written back without the other.
bool namesAMemberTwice(QByteArrayView text) {
    struct Open {
        bool isObject;
        size_t firstName;
    };
    std::vector<Open> open;
    // The names of the objects that are open, the innermost last.
    std::vector<std::string_view> names;
    std::deque<QByteArray> unescaped;
    bool isAtName = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '{' || c == '[') {
            open.push_back({c == '{', names.size()});
            isAtName = c == '{';
        } else if ((c == '}' || c == ']') && !open.empty()) {
            const auto own = names.begin() + qsizetype(open.back().firstName);
            std::sort(own, names.end());
            if (std::adjacent_find(own, names.end()) != names.end())
                return true;
            names.erase(own, names.end());
            open.pop_back();
            isAtName = false;
        } else if (c == ',') {
            isAtName = !open.empty() && open.back().isObject;
        } else if (c == '"') {
            const qsizetype start = i + 1;
            bool isEscaped = false;
            for (++i; i < text.size() && text[i] != '"'; ++i) {
                if (text[i] == '\\') {
                    isEscaped = true;
                    ++i;
                }
            }
            if (!isAtName || i >= text.size())
                continue;
            isAtName = false;
            std::string_view name(text.data() + start, size_t(i - start));
            // Rare: a name spelled with escapes is the same as its plain spelling.
            if (isEscaped) {
                const QByteArray quoted = '[' + text.sliced(start - 1, i - start + 2).toByteArray() + ']';
                const QByteArray& plain =
                    unescaped.emplace_back(QJsonDocument::fromJson(quoted)[0].toString().toUtf8());
                name = std::string_view(plain.constData(), size_t(plain.size()));
            }
            names.push_back(name);
        }
    }
    return false;
}

} // namespace

QJsonArray DataFile::read() {
    _unwritten.reset();
    const Result<QByteArray> bytes = files::read(_path);
    const QJsonDocument json = bytes ? QJsonDocument::fromJson(*bytes) : QJsonDocument();
    _isDamaged = !json.isArray() && QFileInfo::exists(_path);
    if (json.isArray()) {
        if (namesAMemberTwice(*bytes))
            keepAsideBeforeNextWrite();
        return json.array();
    }

    // The book can be read all the same, and the next save reports it if the trouble lasts.
    traceFailure("Cannot create a data file", write({}));
    return {};
}

void DataFile::keepAsideBeforeNextWrite() {
    qCWarning(trace).noquote() << _path << "holds entries that cannot be read, and is kept aside at the next save";
    _isDamaged = true;
}

Status DataFile::write(const QJsonArray& list) {
    _unwritten = list;
    if (_isDamaged && QFileInfo::exists(_path)) {
        if (Status moved = files::keepAside(_path); !moved)
            return moved;
    }
    _isDamaged = false;
    Status written = files::write(_path, QJsonDocument(list).toJson(QJsonDocument::Compact));
    if (written)
        _unwritten.reset();
    return written;
}

Status DataFile::writeAgain() {
    if (!_unwritten)
        return {};
    const QJsonArray list = *_unwritten;
    return write(list);
}

} // namespace tavelo
